// Taps as a finger or a mouse click gives them: the move, the press and the release all
// arrive before one frame. They must work on every screen, whatever came before.
#include "app/GameScene.h"
#include "app/TapTargets.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "game/session/GameState.h"
#include "game/session/SessionState.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

using namespace reelbay;

namespace {

struct QuickTaps : ::testing::Test {
    Engine engine;
    std::unique_ptr<GameScene> scene;

    void SetUp() override {
        Log::SetConsoleQuiet(true);
        // Levels 1 and 2 are won: their stars take taps, the map bear stands at 3.
        engine.Store().SetInt(GameState::kMaxLevelKey, 3);
        engine.Store().SetInt(GameState::kCurrentLevelKey, 3);
        scene = std::make_unique<GameScene>(engine, GameScene::DefaultDataRoot());
        std::string error;
        ASSERT_TRUE(scene->Build(error)) << error;
    }

    // Steps until `done`, at most ten seconds; false when it never held.
    template <typename Done>
    bool StepUntil(Done done) {
        for (int i = 0; i < 600; ++i) {
            if (done())
                return true;
            engine.Step();
        }
        return done();
    }

    // Taps `target` of TapTargets once it shows and has stopped moving (windows slide in).
    void Tap(const std::string& target) {
        nlohmann::json last;
        ASSERT_TRUE(StepUntil([&] {
            nlohmann::ordered_json taps = TapTargets(engine);
            const bool settled = taps.contains(target) && taps[target] == last;
            last = taps.contains(target) ? nlohmann::json(taps[target]) : nlohmann::json();
            return settled;
        })) << target
            << " never showed";
        const Camera& camera = engine.GetCamera();
        const Vec2 screen{last[0].get<float>() * static_cast<float>(camera.PixelWidth()) / 720.0f,
                          (1280.0f - last[1].get<float>()) * static_cast<float>(camera.PixelHeight()) /
                              1280.0f};
        Input& input = engine.GetInput();
        input.QueuePointerMove(screen);
        input.QueuePointerDown(screen);
        input.QueuePointerUp(screen);
        engine.Step();
    }
    bool Shows(UIStates state) {
        return StepUntil([this, state] { return SessionOf(engine).uiState == state; });
    }
    // Plays on from the map: the bear's level, back by `leave`, a star, back again, the bear.
    template <typename Leave>
    void MapTakesTapsAfter(Leave leave) {
        Tap("mapBear");
        LevelStarts(3);
        leave();
        ASSERT_TRUE(Shows(UIStates::SelectLevel));
        Tap("star1");
        LevelStarts(1);
        leave();
        ASSERT_TRUE(Shows(UIStates::SelectLevel));
        Tap("mapBear");
        LevelStarts(3);
    }
    void LevelStarts(int level) {
        EXPECT_TRUE(StepUntil([this, level] {
            return SessionOf(engine).uiState == UIStates::Game && SessionOf(engine).currentLevel == level;
        })) << "level "
            << level << " did not start";
    }
};

TEST_F(QuickTaps, TheMapTakesThemAfterPauseAndHome) {
    MapTakesTapsAfter([this] {
        Tap("PauseButtonFace");
        ASSERT_TRUE(Shows(UIStates::Pause));
        Tap("PauseMenuButtonFace");
    });
}

TEST_F(QuickTaps, TheMapTakesThemAfterALossAndHome) {
    MapTakesTapsAfter([this] {
        SessionOf(engine).gameTime = SessionOf(engine).maxGameTime - 0.5f;
        ASSERT_TRUE(Shows(UIStates::Lose));
        Tap("LoseMenuButtonFace");
    });
}

} // namespace
