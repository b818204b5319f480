// The window steps the game with FixedStepClock: a display of any rate plays exactly the
// frames the headless runner plays.
#include "app/AutoplayBot.h"
#include "app/GameScene.h"
#include "app/HeadlessRunner.h"
#include "app/StateReport.h"
#include "engine/base/Log.h"
#include "engine/core/FixedStepClock.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace reelbay;

namespace {

constexpr uint64_t kSeed = 7;
constexpr int kLevel = 3;
constexpr double kSeconds = 12.0;

// Level 3 played by the bot, stepped by `play`, reported after it.
template <typename Play>
std::string PlayedState(Play play) {
    Engine engine(kSeed);
    GameScene scene(engine, GameScene::DefaultDataRoot());
    std::string error;
    EXPECT_TRUE(scene.Build(error)) << error;
    AutoplayBot bot(engine, *scene.Context().rod);
    HeadlessRunner runner(engine, &scene);
    InputScript script;
    ScriptEvent start;
    start.frame = 1;
    start.kind = ScriptEvent::Kind::Level;
    start.level = kLevel;
    script.events.push_back(start);
    runner.SetScript(script);
    runner.SetBeforeFrame([&bot] { bot.BeforeFrame(); });
    play(runner, error);
    EXPECT_EQ(error, "");
    std::string state = StateReport(engine.GetTime().FrameCount(), engine, scene).dump();
    return state;
}

// The window's loop without the window: display frames of the given lengths, over and over,
// each stepping what the clock says is due.
std::string PlayedOnDisplay(const std::vector<double>& frameSeconds) {
    return PlayedState([&](HeadlessRunner& runner, std::string& error) {
        FixedStepClock clock;
        double elapsed = 0.0;
        for (size_t i = 0; elapsed < kSeconds - 1e-9; ++i) {
            const double dt = frameSeconds[i % frameSeconds.size()];
            elapsed += dt;
            for (int steps = clock.Advance(dt); steps > 0; --steps)
                ASSERT_TRUE(runner.StepFrame(error)) << error;
        }
    });
}

TEST(DisplayRate, EveryDisplayPlaysTheGameTheHeadlessRunnerPlays) {
    Log::SetConsoleQuiet(true);
    const std::string headless = PlayedState([](HeadlessRunner& runner, std::string& error) {
        ASSERT_TRUE(runner.Run(static_cast<uint64_t>(kSeconds * 60), error)) << error;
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
