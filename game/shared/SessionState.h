#pragma once

#include "engine/core/ComponentRef.h"
#include "engine/core/Engine.h"
#include "game/shared/UIStates.h"

namespace reelbay {

class GameState;
class Save;

// The session's values that most of the play screen reads and writes: which screen is live,
// the level with its timer and fish counters, pause and the button guard. One per running
// game, in its engine's context (the scene emplaces it before anything wakes).
struct SessionState {
    // The game's controller: the first GameState that wakes; later ones destroy themselves.
    ComponentRef<GameState> gameState;
    // The save record's owner: the first Save created.
    ComponentRef<Save> save;

    UIStates uiState = UIStates::MainMenu;
    int currentLevel = 0;
    int maxLevel = 0;
    float gameTime = 0.0f;
    float maxGameTime = 0.0f;
    bool isRunningTime = false;
    int fishesCurrent = 0;
    int fishesMax = 0;
    int activeFishes = 0;
    bool isPaused = false;
    bool isAnyButtonPressed = false;
    // Time the clock lost to junk: how often in this run of the game, and the last amount, so
    // the HUD can show each one.
    int timePenalties = 0;
    float lastTimePenalty = 0.0f;
};

// The session of the game running on `engine`.
inline SessionState& SessionOf(const Engine& engine) {
    return engine.Context().Get<SessionState>();
}

} // namespace reelbay
