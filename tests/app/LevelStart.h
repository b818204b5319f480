#pragma once
// Starting a level and tapping the water as a player does, for tests that play the real scene.
#include "app/GameScene.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "game/shared/SessionState.h"

#include <gtest/gtest.h>

namespace reelbay {

// Starts `level` as the map does and steps until the fade has cleared over the level.
inline void PlayLevel(Engine& engine, GameScene& scene, int level) {
    scene.StartLevel(level);
    for (int i = 0;
         i < 300 && (engine.Find("Fader")->ActiveSelf() || SessionOf(engine).uiState != UIStates::Game); ++i)
        engine.Step();
    ASSERT_EQ(SessionOf(engine).uiState, UIStates::Game);
}

// A tap at a world point, as a finger gives it: pressed in one frame, released in the next.
inline void TapWorld(Engine& engine, Vec3 world) {
    const Vec3 screen = engine.GetCamera().WorldToScreen(world);
    engine.GetInput().QueuePointerDown({screen.x, screen.y});
    engine.Step();
    engine.GetInput().QueuePointerUp({screen.x, screen.y});
    engine.Step();
}

} // namespace reelbay
