/*
 * Takes a snapshot of the running game for tools: session, angler, coins, stars and current tap
 * points go into one JSON object, and a separate count tells how many free fish are in view. The
 * report calls that count itself and asks TapTargets for the tap points. Nothing is cached, so
 * each call walks the scene's objects again.
 */
#include "app/StateReport.h"

#include "app/GameScene.h"
#include "app/TapTargets.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "game/angler/AnglerState.h"
#include "game/angler/Bear.h"
#include "game/angler/FRod.h"
#include "game/sealife/Fish.h"
#include "game/session/GameState.h"
#include "game/shared/SessionState.h"
#include "game/state/LanguageSetting.h"
#include "game/state/LevelStars.h"
#include "game/state/PlayerCoins.h"

#include <cmath>

namespace reelbay {

// The ordered JSON type keeps keys in the order they are assigned, so moving a line here also
// moves its field in the printed report.
nlohmann::ordered_json StateReport(uint64_t frame, Engine& engine, const GameScene& scene) {
    SessionState& session = SessionOf(engine);
    const AnglerState& angler = AnglerOf(engine);
    nlohmann::ordered_json state;
    state["frame"] = frame;
    state["seed"] = engine.Seed();
    state["uiState"] = ToString(session.uiState);
    state["currentLevel"] = session.currentLevel;
    state["maxLevel"] = session.maxLevel;
    state["gameTime"] = session.gameTime;
    state["maxGameTime"] = session.maxGameTime;
    state["isRunningTime"] = session.isRunningTime;
    state["isPaused"] = session.isPaused;
    state["fishesCurrent"] = session.fishesCurrent;
    state["fishesMax"] = session.fishesMax;
    state["activeFishes"] = session.activeFishes;
    state["fishOnScreen"] = FishOnScreen(engine);
    state["coins"] = scene.Coins().Coins();
    state["stars"] = scene.Context().levelStars->Total();
    state["language"] = scene.Context().language->Texts().Code();
    state["timeScale"] = engine.GetTime().TimeScale();
    state["bearState"] = ToString(angler.bearState);
    state["rodState"] = ToString(angler.rodState);
    state["fishType"] = angler.fishType;
    state["hasFish"] = angler.hasFish;
    state["isHook"] = angler.isHook;
    state["angle"] = angler.angle;
    state["hookPosition"] = {angler.hookPosition.x, angler.hookPosition.y};
    state["anchorPosition"] = {angler.anchorPosition.x, angler.anchorPosition.y};
    state["bearPosition"] = {angler.bearPosition.x, angler.bearPosition.y, angler.bearPosition.z};
    // The key is left out when there is no session state or no rope, so readers must not count on
    // ropeLength being present.
    if (session.gameState && session.gameState->gameRope)
        state["ropeLength"] = session.gameState->gameRope->LocalScale().y;
    state["taps"] = TapTargets(engine);
    return state;
}

int FishOnScreen(const Engine& engine) {
    const Camera& camera = engine.GetCamera();
    // The half sizes are compared with world positions directly, which takes the view as centred
    // on the world's origin. The edges count as inside: with a half-width of 3, a fish at x = -3
    // is counted and one at x = 3.1 is not.
    const float w = camera.HalfWidth(), h = camera.HalfHeight();
    int count = 0;
    for (const auto& object : engine.Objects()) {
        const Fish* fish = object->GetComponent<Fish>();
        // The null test has to come first, since most kinds of scene object carry no Fish.
        if (!fish || !fish->IsActiveAndEnabled() || fish->isCatched)
            continue;
        const Vec3 p = object->Position();
        if (std::fabs(p.x) <= w && std::fabs(p.y) <= h)
            ++count;
    }
    return count;
}

} // namespace reelbay
