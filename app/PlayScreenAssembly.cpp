#include "app/SceneContext.h"
#include "app/SceneParts.h"
#include "engine/core/Engine.h"
#include "game/sealife/BackgroundCatalogue.h"
#include "game/sealife/BackgroundGameController.h"
#include "game/session/GameState.h"
#include "game/session/LevelCatalogue.h"

#include <algorithm>
#include <string>

namespace reelbay {

bool BuildPlayScreen(SceneContext& context, SceneObject& root, std::string& error) {
    Engine& engine = context.engine;
    GameState& session = *context.session;

    // The level background with its fish pool is rebuilt each time this holder is switched on.
    SceneObject& backGame = engine.CreateObject("BackGame", &root);
    auto& chooser = backGame.AddComponent<BackgroundGameController>();
    chooser.backgrounds = context.backgrounds->BackgroundTemplates();
    // The levels that name their sea play it; the others keep the usual choice.
    chooser.designedBackgrounds.assign(static_cast<size_t>(context.levels->HighestLevel()), -1);
    const auto& names = context.backgrounds->Backgrounds();
    for (const auto& [level, name] : context.levels->NamedBackgrounds()) {
        // A lambda cannot capture a structured binding in the browser build's compiler.
        const std::string& wanted = name;
        const auto found = std::find_if(names.begin(), names.end(), [&wanted](const auto& background) {
            return background.name == wanted;
        });
        if (found == names.end()) {
            error = "levels.json: level " + std::to_string(level) + ": background \"" + name +
                    "\" is not in backgrounds.json";
            return false;
        }
        chooser.designedBackgrounds[static_cast<size_t>(level - 1)] = static_cast<int>(found - names.begin());
    }
    chooser.parentToBack = &backGame;
    backGame.SetActive(false);

    SceneObject& play = engine.CreateObject("Game", &root);
    play.SetActive(false);
    session.backGame = &backGame;
    session.GameObj = &play;
    return BuildAngler(context, play, error);
}

} // namespace reelbay
