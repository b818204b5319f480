#include "app/StateReport.h"

#include "app/GameScene.h"
#include "engine/core/Engine.h"
#include "game/angler/Bear.h"
#include "game/angler/FRod.h"
#include "game/session/GameState.h"
#include "game/state/PlayerCoins.h"

namespace reelbay {

nlohmann::ordered_json StateReport(uint64_t frame, Engine& engine, const GameScene& scene) {
    nlohmann::ordered_json state;
    state["frame"] = frame;
    state["uiState"] = ToString(GameState::uiState);
    state["currentLevel"] = GameState::currentLevel;
    state["maxLevel"] = GameState::maxLevel;
    state["gameTime"] = GameState::gameTime;
    state["maxGameTime"] = GameState::maxGameTime;
    state["isRunningTime"] = GameState::isRunningTime;
    state["isPaused"] = GameState::isPaused;
    state["fishesCurrent"] = GameState::fishesCurrent;
    state["fishesMax"] = GameState::fishesMax;
    state["activeFishes"] = GameState::activeFishes;
    state["coins"] = scene.Coins().Coins();
    state["timeScale"] = engine.GetTime().TimeScale();
    state["bearState"] = ToString(Bear::bearState);
    state["rodState"] = ToString(FRod::rodState);
    return state;
}

} // namespace reelbay
