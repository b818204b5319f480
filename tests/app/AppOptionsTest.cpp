#include "app/AppOptions.h"

#include "app/HeadlessRunner.h"

#include <cstdlib>
#include <gtest/gtest.h>

using namespace reelbay;

namespace {
ParseResult Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "reelbay");
    return ParseCommandLine(static_cast<int>(args.size()), args.data());
}
} // namespace

TEST(CommandLine, ReadsTheOptions) {
    auto r = Parse({"--headless", "--frames", "30", "--seed", "7", "--tap", "5:100,200.5", "--tap", "9:0,0",
                    "--data-dir", "/tmp/x"});
    ASSERT_TRUE(r.options);
    EXPECT_TRUE(r.options->headless);
    EXPECT_EQ(r.options->frames, 30u);
    EXPECT_EQ(r.options->seed, 7u);
    ASSERT_EQ(r.options->taps.size(), 2u);
    EXPECT_EQ(r.options->taps[0].frame, 5u);
    EXPECT_FLOAT_EQ(r.options->taps[0].y, 200.5f);
    EXPECT_EQ(ResolveDataDir(*r.options), "/tmp/x");
}

TEST(CommandLine, BadValuesAreRefusedWithExitCode2) {
    const std::vector<std::vector<const char*>> bad = {
        {"--frames", "abc"},    {"--frames", "0"},   {"--tap", "1:2"},     {"--tap", "x:1,2"},
        {"--tap", "3:1,2junk"}, {"--tap", "3:-1,2"}, {"--no-such-option"},
    };
    testing::internal::CaptureStderr();
    for (const auto& args : bad) {
        auto r = Parse(args);
        EXPECT_FALSE(r.options) << args[0];
        EXPECT_EQ(r.exitCode, 2) << args[0];
    }
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("'1:2'"), std::string::npos) << "the message names the bad value";
}

TEST(CommandLine, DataDirFollowsXdgThenHome) {
    AppOptions o;
    ::setenv("XDG_DATA_HOME", "/xdg", 1);
    EXPECT_EQ(ResolveDataDir(o), "/xdg/reelbay");
    ::setenv("XDG_DATA_HOME", "", 1);
    ::setenv("HOME", "/home/p", 1);
    EXPECT_EQ(ResolveDataDir(o), "/home/p/.local/share/reelbay");
}

TEST(HeadlessRunner, TapsGoDownAtTheirFrameAndUpOneFrameLater) {
    Engine engine;
    struct Watch : Component {
        std::vector<std::string> seen;
        void Update() override {
            auto& in = GetInput();
            if (in.PointerPressedThisFrame())
                seen.push_back("down@" + std::to_string(GetTime().FrameCount()));
            if (in.PointerReleasedThisFrame())
                seen.push_back("up@" + std::to_string(GetTime().FrameCount()));
        }
    };
    auto& watch = engine.CreateObject("watch").AddComponent<Watch>();
    HeadlessRunner runner(engine);
    runner.AddTap({3, 10, 10});
    runner.Run(10);
    EXPECT_EQ(watch.seen, (std::vector<std::string>{"down@3", "up@4"}));
    EXPECT_EQ(runner.Result().frames, 10u);
    EXPECT_EQ(runner.Result().taps, 1u);
    EXPECT_NE(runner.SummaryLine().find("10 frames"), std::string::npos);
}
