#include "app/SceneContext.h"
#include "app/SceneParts.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/core/Engine.h"
#include "game/angler/Bear.h"
#include "game/session/GameState.h"

namespace reelbay {

bool BuildAngler(SceneContext& context, SceneObject& play, std::string& /*error*/) {
    Engine& engine = context.engine;
    GameState& session = *context.session;

    SceneObject& bearObject = engine.CreateObject("Bear", &play);
    bearObject.AddComponent<SkeletonAnimator>();
    auto& bear = bearObject.AddComponent<Bear>();
    bear.charactersShopItems = context.characters;
    SceneObject& rope = engine.CreateObject("Rope", &play);
    SceneObject& hook = engine.CreateObject("Hook", &play);
    hook.SetTag("Hook");

    session.gameBear = &bear;
    session.gameRope = &rope;
    session.gameHook = &hook;
    return true;
}

} // namespace reelbay
