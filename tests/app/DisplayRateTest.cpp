// The window and the browser advance their GameSession by display frames: a display of any
// rate plays exactly the frames the headless runner plays.
#include "app/GameScene.h"
#include "app/GameSession.h"
#include "engine/base/Log.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

using namespace reelbay;

namespace {

constexpr uint64_t kSeed = 7;
constexpr int kLevel = 3;
constexpr double kSeconds = 12.0;

// Level 3 played by the bot, stepped by `play`, reported after it.
template <typename Play>
std::string PlayedState(Play play) {
    const auto playerDir =
        std::filesystem::temp_directory_path() / ("reelbay-display-rate-" + std::to_string(::getpid()));
    std::filesystem::remove_all(playerDir);
    std::filesystem::create_directories(playerDir);
    GameSession session(GameScene::DefaultDataRoot(), playerDir);
    std::string error;
    EXPECT_TRUE(session.Load(error)) << error;
    GameSession::Options options;
    options.seed = kSeed;
    options.level = kLevel;
    options.autoplay = BotSkill::Expert;
    EXPECT_TRUE(session.Start(std::move(options), nullptr, error)) << error;
    play(session, error);
    EXPECT_EQ(error, "");
    const std::string state = session.State().dump();
    std::filesystem::remove_all(playerDir);
    return state;
}

// Display frames of the given lengths, over and over, each advancing the session.
std::string PlayedOnDisplay(const std::vector<double>& frameSeconds) {
    return PlayedState([&](GameSession& session, std::string& error) {
        double elapsed = 0.0;
        for (size_t i = 0; elapsed < kSeconds - 1e-9; ++i) {
            const double dt = frameSeconds[i % frameSeconds.size()];
            elapsed += dt;
            ASSERT_TRUE(session.Advance(dt, error)) << error;
        }
    });
}

TEST(DisplayRate, EveryDisplayPlaysTheGameTheHeadlessRunnerPlays) {
    Log::SetConsoleQuiet(true);
    const std::string headless = PlayedState([](GameSession& session, std::string& error) {
        ASSERT_TRUE(session.Runner().Run(static_cast<uint64_t>(kSeconds * 60), error)) << error;
    });
    ASSERT_NE(headless.find("\"uiState\":\"Game\""), std::string::npos) << "the level is playing";
    struct Case {
        const char* what;
        std::vector<double> frameSeconds;
    };
    const Case cases[] = {
        {"30 Hz", {1.0 / 30}},
        {"60 Hz", {1.0 / 60}},
        {"120 Hz", {1.0 / 120}},
        {"144 Hz", {1.0 / 144}},
        {"an irregular display", {0.004, 0.031, 0.016, 0.009, 0.040}}, // 0.1 s a round
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlayedOnDisplay(c.frameSeconds), headless) << c.what;
}

} // namespace
