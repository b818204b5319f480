#include "app/SceneContext.h"
#include "app/SceneParts.h"
#include "engine/core/Engine.h"
#include "game/sealife/BackgroundCatalogue.h"
#include "game/sealife/BackgroundGameController.h"
#include "game/session/GameState.h"

namespace reelbay {

bool BuildPlayScreen(SceneContext& context, SceneObject& root, std::string& error) {
    Engine& engine = context.engine;
    GameState& session = *context.session;

    // The level background with its fish pool is rebuilt each time this holder is switched on.
    SceneObject& backGame = engine.CreateObject("BackGame", &root);
    auto& chooser = backGame.AddComponent<BackgroundGameController>();
    chooser.backgrounds = context.backgrounds->BackgroundTemplates();
    chooser.parentToBack = &backGame;
    backGame.SetActive(false);

    SceneObject& play = engine.CreateObject("Game", &root);
    play.SetActive(false);
    session.backGame = &backGame;
    session.GameObj = &play;
    return BuildAngler(context, play, error);
}

} // namespace reelbay
