/*
 * Checks the way from text to a running game: ParseCommandLine and ResolveDataDir for the options,
 * InputScript for scripted input, and HeadlessRunner for playing a script into an Engine frame by
 * frame. Many failures are checked by their message as well as by their result, so rewording an
 * error in the code can break tests here. The parser tests need no engine; the runner tests build
 * a new one for each run, and only the last test adds a GameScene.
 */
#include "app/AppOptions.h"

#include "app/GameScene.h"
#include "app/HeadlessRunner.h"
#include "app/InputScript.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "game/session/GameState.h"
#include "game/shared/SessionState.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

using namespace reelbay;

namespace {
// The script's level range, as the game's levels.json gives it.
constexpr int kHighestLevel = 50;

// Puts a program name in front, since argv[0] is not an option. The vector is taken by value, so
// the caller's list stays as it was for the failure messages below.
ParseResult Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "reelbay");
    return ParseCommandLine(static_cast<int>(args.size()), args.data());
}
} // namespace

TEST(CommandLine, ReadsTheOptions) {
    auto r = Parse({"--headless", "--frames", "30", "--seed", "7", "--input", "run.txt", "--state-every",
                    "10", "--data-dir", "/tmp/x"});
    ASSERT_TRUE(r.options);
    EXPECT_TRUE(r.options->headless);
    EXPECT_EQ(r.options->frames, 30u);
    EXPECT_EQ(r.options->seed, 7u);
    EXPECT_TRUE(r.options->seedGiven);
    EXPECT_EQ(r.options->stateEvery, 10u);
    EXPECT_EQ(*r.options->inputFile, "run.txt");
    EXPECT_EQ(ResolveDataDir(*r.options), "/tmp/x");
    EXPECT_FALSE(r.options->timeLeft);
    auto timed = Parse({"--level", "2", "--time-left", "2.5"});
    ASSERT_TRUE(timed.options);
    EXPECT_EQ(timed.options->timeLeft, 2.5f);
    EXPECT_FALSE(timed.options->today) << "the daily gift counts by the clock";
    auto dated = Parse({"--today", "2026-02-28"});
    ASSERT_TRUE(dated.options);
    EXPECT_EQ(dated.options->today, CalendarDay::Parse("2026-02-28"));
}

// Without --seed every start plays its own sea, from a seed short enough to type back.
TEST(CommandLine, WithoutASeedEachStartDrawsItsOwn) {
    // Repeats among the eight are allowed: the test fails only when all the draws agree. The bound
    // keeps a seed to nine digits.
    std::set<uint64_t> seeds;
    for (int i = 0; i < 8; ++i) {
        auto r = Parse({"--headless"});
        ASSERT_TRUE(r.options);
        EXPECT_FALSE(r.options->seedGiven);
        EXPECT_LT(r.options->seed, 1'000'000'000u);
        seeds.insert(r.options->seed);
    }
    EXPECT_GT(seeds.size(), 1u) << "eight starts, one sea";
}

// The balance report plays the skills given, each once in their order; a chart without them
// plays all three, and everything else the expert.
TEST(CommandLine, BotSkillsForTheBalanceAndTheChart) {
    using S = BotSkill;
    // Each case pairs arguments with the skills expected from BalanceSkills, in order.
    // "casual,expert" followed by a second "casual" gives Casual, Expert: lists and repeated
    // options add up, and the repeat is dropped. A chart with no skill named expects four, Random
    // first.
    struct Case {
        std::vector<const char*> args;
        std::vector<BotSkill> skills;
    } cases[] = {
        {{"--balance"}, {S::Expert}},
        {{"--autoplay", "--bot-skill", "novice"}, {S::Novice}},
        {{"--balance", "--bot-skill", "casual,expert", "--bot-skill", "casual"}, {S::Casual, S::Expert}},
        {{"--balance-chart", "chart.svg"}, {S::Random, S::Novice, S::Casual, S::Expert}},
        {{"--autoplay", "--bot-skill", "random"}, {S::Random}},
        {{"--balance-chart", "chart.PNG", "--bot-skill", "expert"}, {S::Expert}},
    };
    for (const Case& c : cases) {
        auto r = Parse(c.args);
        ASSERT_TRUE(r.options) << c.args[0];
        EXPECT_EQ(BalanceSkills(*r.options), c.skills) << c.args.back();
    }
}

TEST(CommandLine, BadValuesAreRefusedWithExitCode2) {
    // Several limits are tried one step outside: 18446744073709551616 is 2^64, one more than
    // uint64_t holds, and the number below it is accepted at the end of the test. The heights
    // follow from the width: 720 * 16 / 9 = 1280 and 720 * 21 / 9 = 1680, so 1279 and 1681 are
    // refused. Without --frames a headless run ends at frame 600, which makes a screenshot at 601
    // too late.
    const std::vector<std::vector<const char*>> bad = {
        {"--frames", "abc"},
        {"--frames", "0"},
        {"--state-every", "0"},
        {"--seed", "-"},
        {"--no-such-option"},
        {"--time-left", "-1"},
        // Numbers read as something else than they say, and empty names.
        {"--seed", "-1"},
        {"--seed", "18446744073709551616"},
        {"--frames", "0x10"},
        {"--frames", "1e3"},
        {"--level", "+3"},
        {"--seeds", "0x2"},
        {"--data-dir", ""},
        {"--input", ""},
        // The bot's skill and the chart.
        {"--balance", "--bot-skill", "hard"},
        {"--balance", "--bot-skill", "Casual"},
        {"--balance", "--bot-skill", ""},
        {"--bot-skill", "casual"},
        {"--autoplay", "--bot-skill", "casual,novice"},
        {"--balance-chart", "chart.jpg"},
        {"--balance-chart", "chart"},
        {"--balance-chart", ""},
        // A NaN passes every range check; a level of 0 is the map, not a level; a screenshot
        // after the last frame would never be taken.
        {"--time-left", "nan"},
        {"--time-left", "inf"},
        {"--level", "0"},
        {"--today", "2026-02-30"},
        {"--today", "tomorrow"},
        {"--headless", "--frames", "10", "--screenshot", "11:late.png"},
        {"--headless", "--screenshot", "601:late.png"},
        // The screen: 720 across, 16:9 to 21:9, headless only.
        {"--headless", "--screen", "720x1279"},
        {"--headless", "--screen", "720x1681"},
        {"--headless", "--screen", "1080x1920"},
        {"--headless", "--screen", "720x"},
        {"--headless", "--screen", "720x1560px"},
        {"--screen", "720x1560"},
    };
    // One capture spans all the cases, so a search below shows that some case printed the message,
    // not which one. GetCapturedStderr ends the capture and hands over the text.
    testing::internal::CaptureStderr();
    for (const auto& args : bad) {
        auto r = Parse(args);
        EXPECT_FALSE(r.options) << args[0];
        EXPECT_EQ(r.exitCode, 2) << args[0];
    }
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("--frames"), std::string::npos) << "the message names the option";
    EXPECT_NE(err.find("--data-dir: the name is empty"), std::string::npos) << err;
    EXPECT_NE(err.find("--bot-skill \"hard\": expected novice, casual or expert"), std::string::npos) << err;
    EXPECT_NE(err.find("--autoplay plays one skill"), std::string::npos) << err;
    EXPECT_NE(err.find("--balance-chart \"chart.jpg\": expected a name ending in .svg or .png"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("--time-left: expected seconds from 0 to 3600, got \"nan\""), std::string::npos)
        << err;
    EXPECT_NE(err.find("--today: expected a date as YYYY-MM-DD, got \"2026-02-30\""), std::string::npos)
        << err;
    EXPECT_NE(err.find("--level: expected a level from 1 to the highest level, got \"0\" (try --help)\n"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("--screenshot \"11:late.png\": frame 11 is after the last frame, 10"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("--screenshot \"601:late.png\": frame 601 is after the last frame, 600"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("--screen \"1080x1920\": expected 720xHEIGHT with a height from 1280 to 1680"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("--screen: a window takes its size from the window"), std::string::npos) << err;
    EXPECT_EQ(Parse({"--headless", "--screen", "720x1560"}).options->screenHeight, 1560);
    EXPECT_EQ(Parse({"--headless"}).options->screenHeight, 1280);
    // The window runs until it is closed: any frame may come.
    EXPECT_TRUE(Parse({"--screenshot", "601:late.png"}).options);

    // The largest seed is still a seed.
    auto largest = Parse({"--seed", "18446744073709551615"});
    ASSERT_TRUE(largest.options);
    EXPECT_EQ(largest.options->seed, 18446744073709551615u);
}

TEST(InputScriptTest, AFolderOrAFifoIsNotAScript) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("reelbay-script-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // mkfifo fails on a name that exists, so the folder has to be removed at the end, or a later
    // run with the same process id would stop here.
    ASSERT_EQ(::mkfifo((folder / "fifo.txt").c_str(), 0600), 0);
    std::string error;
    EXPECT_FALSE(InputScript::Load(folder, kHighestLevel, error));
    EXPECT_NE(error.find("is a folder"), std::string::npos) << error;
    // Opening a FIFO for reading normally blocks until something opens it for writing. Nothing
    // does here, so a Load that opened it that way would hang the test instead of failing it.
    EXPECT_FALSE(InputScript::Load(folder / "fifo.txt", kHighestLevel, error)); // must not wait for a writer
    EXPECT_NE(error.find("is a FIFO"), std::string::npos) << error;
    std::filesystem::remove_all(folder);
}

TEST(CommandLine, DataDirFollowsXdgThenHome) {
    AppOptions o;
    ::setenv("XDG_DATA_HOME", "/xdg", 1);
    EXPECT_EQ(ResolveDataDir(o), "/xdg/reelbay");
    ::setenv("XDG_DATA_HOME", "", 1);
    ::setenv("HOME", "/home/p", 1);
    // An empty XDG_DATA_HOME counts as unset; taken as it stands it would give "/reelbay", at the
    // root of the disk.
    EXPECT_EQ(ResolveDataDir(o), "/home/p/.local/share/reelbay");
}

TEST(InputScriptTest, ParsesEveryEventKindInFrameOrder) {
    std::string error;
    // The frames are written as 20, 5, 5, 7, 9, 6 and must come out as 5, 5, 6, 7, 9, 20. The two
    // at frame 5 must keep their written order, or the release would come before its press. The
    // comment, the empty line and the carriage return must leave no trace.
    auto script = InputScript::Parse("# a run\n"
                                     "20 call PauseGame\n"
                                     "5 press 100 200.5\n"
                                     "\n"
                                     "5 release 100 200.5\r\n"
                                     "7 key Escape\n"
                                     "9 level 3\n"
                                     "6 move 0 1280\n",
                                     "run.txt", kHighestLevel, error);
    ASSERT_TRUE(script) << error;
    std::vector<ScriptEvent::Kind> kinds;
    for (const auto& e : script->events)
        kinds.push_back(e.kind);
    using K = ScriptEvent::Kind;
    EXPECT_EQ(kinds, (std::vector<K>{K::Press, K::Release, K::Move, K::Key, K::Level, K::Call}));
    EXPECT_FLOAT_EQ(script->events[0].y, 200.5f);
    EXPECT_EQ(script->events[4].level, 3);
    EXPECT_EQ(script->events[5].name, "PauseGame");
}

TEST(InputScriptTest, BadLinesNameTheFileLineAndProblem) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"x press 1 2", "run.txt:1: the frame must be a whole number from 1"},
        {"0 press 1 2", "run.txt:1: the frame must be a whole number from 1"},
        {"3 jump", "run.txt:1: expected press, move, release, key, level or call"},
        {"3 press 1", "run.txt:1: expected X Y inside the screen, 720 across and at most 1680 high"},
        {"3 press 800 2", "run.txt:1: expected X Y inside the screen, 720 across and at most 1680 high"},
        {"\n3 key Banana", "run.txt:2: unknown key name"},
        {"3 level 51", "run.txt:1: expected a level from 1 to 50"},
        {"3 call", "run.txt:1: expected an operation name"},
        {"3 press 1 2 3", "run.txt:1: unexpected \"3\""},
        // Invisible in the quoted line, so named.
        {"\xEF\xBB\xBF"
         "1 level 1",
         "run.txt:1: starts with a UTF-8 byte order mark (bytes EF BB BF)"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.text, "run.txt", kHighestLevel, error)) << c.text;
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << error;
    }
    std::string error;
    EXPECT_FALSE(InputScript::Load("/no/such/file.txt", kHighestLevel, error));
    EXPECT_NE(error.find("/no/such/file.txt"), std::string::npos);

    // The line is quoted short and with its control characters escaped: a megabyte line or an
    // ESC sequence must not reach the terminal as it is.
    EXPECT_FALSE(InputScript::Parse("3 jump " + std::string(1 << 20, 'x'), "run.txt", kHighestLevel, error));
    // The line is 7 + 1048576 = 1048583 bytes long: "3 jump " and 1 << 20 letters. The message
    // must give that full size and still stay under 300 characters.
    EXPECT_LT(error.size(), 300u);
    EXPECT_NE(error.find("1048583 bytes"), std::string::npos) << error;
    EXPECT_FALSE(InputScript::Parse("3 key \x1b[31mred\x07", "run.txt", kHighestLevel, error));
    // Two checks, as either alone would let a mistake through: the raw ESC must be gone, and its
    // escaped form must be there rather than dropped.
    EXPECT_EQ(error.find('\x1b'), std::string::npos) << error;
    EXPECT_NE(error.find("\\x1b[31mred\\x07"), std::string::npos) << error;
}

TEST(HeadlessRunner, ScriptedPointerAndKeysArriveAtTheirFrames) {
    Engine engine;
    // Writes down what a component sees in Update, with the frame number, so the test checks when
    // input reaches the game and not only that it does.
    struct Watch : Component {
        std::vector<std::string> seen;
        void Update() override {
            auto& in = GetInput();
            auto frame = std::to_string(GetTime().FrameCount());
            if (in.PointerPressedThisFrame())
                seen.push_back("down@" + frame +
                               " y=" + std::to_string(static_cast<int>(in.PointerPosition().y)));
            if (in.PointerReleasedThisFrame())
                seen.push_back("up@" + frame);
            if (in.KeyPressedThisFrame(Key::Escape))
                seen.push_back("esc@" + frame);
            if (in.KeyReleasedThisFrame(Key::Escape))
                seen.push_back("esc-up@" + frame);
        }
    };
    auto& watch = engine.CreateObject("watch").AddComponent<Watch>();
    std::string error;
    auto script =
        InputScript::Parse("3 press 10 1000\n4 release 10 1000\n6 key Escape\n", "t", kHighestLevel, error);
    ASSERT_TRUE(script);
    HeadlessRunner runner(engine);
    runner.SetScript(*script);
    std::vector<uint64_t> reports;
    // A report is due at every fourth frame and at the last one, so 10 frames give 4, 8 and 10.
    runner.SetStateReport(4, [&](uint64_t frame) { reports.push_back(frame); });
    ASSERT_TRUE(runner.Run(10, error)) << error;
    // The script measures y from the top and PointerPosition from the bottom: 1280 - 1000 = 280.
    // The key line has no release of its own; the key goes up one frame later, at 7.
    EXPECT_EQ(watch.seen, (std::vector<std::string>{"down@3 y=280", "up@4", "esc@6", "esc-up@7"}));
    EXPECT_EQ(reports, (std::vector<uint64_t>{4, 8, 10}));
    EXPECT_EQ(runner.Result().events, 3u);
}

TEST(HeadlessRunner, LevelAndCallNeedAGameScene) {
    Engine engine;
    std::string error;
    // The script itself is valid, as level 1 is in range; only Run can find that the runner was
    // given no scene.
    auto script = InputScript::Parse("2 level 1\n", "t", kHighestLevel, error);
    HeadlessRunner runner(engine);
    runner.SetScript(*script);
    EXPECT_FALSE(runner.Run(5, error));
    EXPECT_NE(error.find("frame 2"), std::string::npos);
}

// A script that asks for many levels in one frame plays one level: the first, as a second tap on
// the map is ignored while the fade runs. Before, each built a sea of its own that never went.
TEST(HeadlessRunner, ManyLevelStartsInOneFrameBuildOneSea) {
    // Each call builds its own engine with the same seed, so object counts from different calls
    // can be compared. The scene is declared after the engine it refers to, and so is destroyed
    // first.
    auto objectsAfter = [](int levelEvents) {
        Log::SetConsoleQuiet(true);
        Engine engine(3);
        GameScene scene(engine, GameScene::DefaultDataRoot());
        std::string error;
        EXPECT_TRUE(scene.Build(error)) << error;
        std::string text;
        // The events all fall in frame 1 and ask for levels 1 to 50 in turn: i = 0 gives 1, 49
        // gives 50, and 50 gives 1 again. Level 1 comes first whatever the count, which the check
        // on currentLevel relies on.
        for (int i = 0; i < levelEvents; ++i)
            text += "1 level " + std::to_string(i % 50 + 1) + "\n";
        auto script = InputScript::Parse(text, "t", kHighestLevel, error);
        HeadlessRunner runner(engine, &scene);
        runner.SetScript(*script);
        EXPECT_TRUE(runner.Run(300, error)) << error;
        EXPECT_EQ(SessionOf(engine).currentLevel, 1) << "the first start counts";
        const size_t objects = engine.ObjectCount();
        return objects;
    };
    // The count after a single start is the yardstick; a sea built by an ignored start would raise
    // the other counts above it.
    const size_t one = objectsAfter(1);
    EXPECT_EQ(objectsAfter(3), one);
    EXPECT_EQ(objectsAfter(1000), one);
}
