#include "app/StateReport.h"

#include "app/GameScene.h"
#include "app/TapTargets.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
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
    state["fishType"] = FRod::fishType;
    state["hasFish"] = FRod::hasFish;
    state["isHook"] = FRod::isHook;
    state["angle"] = FRod::angle;
    state["hookPosition"] = {FRod::hookPosition.x, FRod::hookPosition.y};
    state["anchorPosition"] = {FRod::anchorPosition.x, FRod::anchorPosition.y};
    state["bearPosition"] = {Bear::bearPosition.x, Bear::bearPosition.y, Bear::bearPosition.z};
    if (GameState::gameState && GameState::gameState->gameRope)
        state["ropeLength"] = GameState::gameState->gameRope->LocalScale().y;
    state["taps"] = TapTargets(engine);
    return state;
}

} // namespace reelbay
