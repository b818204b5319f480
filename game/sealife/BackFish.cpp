/*
 * Replaces the fish pool when a background is chosen: the pool found under the shared name is
 * destroyed, then a new one is instantiated from this background's template, put under the play
 * root and given that name, by which the next call finds it.
 */
#include "game/sealife/BackFish.h"

#include "engine/base/Assert.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "game/session/GameState.h"
#include "game/shared/SessionState.h"

namespace reelbay {

void BackFish::Awake() {
    Require(fishPool, "fishPool");
}

void BackFish::InstantiateFishesPool() {
    SessionState& session = SessionOf(GetEngine());
    Engine& engine = GetEngine();
    if (SceneObject* previous = engine.Find(kFishesPoolName))
        previous->Destroy();
    // The old pool is already on its way out at this point, so a background without a pool leaves
    // the level with none.
    if (!fishPool) {
        Log::Error("BackFish: background \"{}\" has no fishPool", Object().Name());
        return;
    }
    SceneObject& pool = engine.Instantiate(*fishPool, {0.0f, 0.0f, 0.0f}, Quaternion::Identity());
    SceneObject* playRoot = session.gameState ? session.gameState->GameObj.Get() : nullptr;
    // The session controller wakes first and requires its play root.
    REELBAY_ASSERT(playRoot, "BackFish: no play scene root (GameState.GameObj) for the fish pool");
    if (playRoot)
        pool.SetParent(playRoot);
    pool.SetName(kFishesPoolName);
}

} // namespace reelbay
