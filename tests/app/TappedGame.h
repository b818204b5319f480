#pragma once
// The whole game, played by tapping what the state lines' "taps" offer, as the scripts and the
// window test do: the move, the press and the release all arrive before one frame, as a finger
// or a mouse click gives them.
#include "app/GameScene.h"
#include "app/TapTargets.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "game/session/GameState.h"
#include "game/shared/SessionState.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace reelbay {

struct TappedGame : ::testing::Test {
    Engine engine;
    std::unique_ptr<GameScene> scene;
    bool canQuit = true;              // false: the game as the browser builds it
    std::optional<CalendarDay> today; // the date as --today gives it; none: the clock's

    void SetUp() override {
        Log::SetConsoleQuiet(true);
        // Levels 1 and 2 are won: their stars take taps, the map bear stands at 3.
        engine.Store().SetInt(GameState::kMaxLevelKey, 3);
        engine.Store().SetInt(GameState::kCurrentLevelKey, 3);
        Build();
    }
    // Builds the game on whatever the engine's store holds.
    void Build() {
        scene = std::make_unique<GameScene>(engine, GameScene::DefaultDataRoot());
        scene->SetCanQuit(canQuit);
        scene->SetToday(today);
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

    nlohmann::ordered_json Taps() { return TapTargets(engine); }
    // `target` of the taps once it shows and has stopped moving (windows slide in).
    nlohmann::json SettledAt(const std::string& target) {
        nlohmann::json last;
        const bool settled = StepUntil([&] {
            nlohmann::ordered_json taps = Taps();
            const bool same = taps.contains(target) && taps[target] == last;
            last = taps.contains(target) ? nlohmann::json(taps[target]) : nlohmann::json();
            return same;
        });
        EXPECT_TRUE(settled) << target << " never showed";
        return last;
    }
    // Taps `target` once it shows and has stopped moving.
    void Tap(const std::string& target) {
        const nlohmann::json at = SettledAt(target);
        if (at.is_null())
            return;
        const Camera& camera = engine.GetCamera();
        const Vec2 screen{at[0].get<float>() * static_cast<float>(camera.PixelWidth()) / 720.0f,
                          (1280.0f - at[1].get<float>()) * static_cast<float>(camera.PixelHeight()) /
                              1280.0f};
        Input& input = engine.GetInput();
        input.QueuePointerMove(screen);
        input.QueuePointerDown(screen);
        input.QueuePointerUp(screen);
        engine.Step();
    }
    void PressKey(Key key) {
        engine.GetInput().QueueKeyDown(key);
        engine.Step();
        engine.GetInput().QueueKeyUp(key);
        engine.Step();
    }
    bool Shows(UIStates state) {
        return StepUntil([this, state] { return SessionOf(engine).uiState == state; });
    }
    void LevelStarts(int level) {
        EXPECT_TRUE(StepUntil([this, level] {
            return SessionOf(engine).uiState == UIStates::Game && SessionOf(engine).currentLevel == level;
        })) << "level "
            << level << " did not start";
    }
};

} // namespace reelbay
