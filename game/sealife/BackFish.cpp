#include "game/sealife/BackFish.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "game/session/GameState.h"
#include "game/session/SessionState.h"

namespace reelbay {

void BackFish::Awake() {
    Require(fishPool, "fishPool");
}

void BackFish::InstantiateFishesPool() {
    SessionState& session = SessionOf(GetEngine());
    Engine& engine = GetEngine();
    if (SceneObject* previous = engine.Find(kFishesPoolName))
        previous->Destroy();
    if (!fishPool) {
        Log::Error("BackFish: background \"{}\" has no fishPool", Object().Name());
        return;
    }
    SceneObject& pool = engine.Instantiate(*fishPool, {0.0f, 0.0f, 0.0f}, Quaternion::Identity());
    SceneObject* playRoot = session.gameState ? session.gameState->GameObj.Get() : nullptr;
    if (playRoot)
        pool.SetParent(playRoot);
    else
        Log::Error("BackFish: no play scene root (GameState.gameState.GameObj) for the pool of \"{}\"",
                   Object().Name());
    pool.SetName(kFishesPoolName);
}

} // namespace reelbay
