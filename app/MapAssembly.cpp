#include "app/SceneContext.h"
#include "app/SceneParts.h"
#include "engine/core/Engine.h"
#include "engine/core/Renderer.h"
#include "game/session/GameState.h"
#include "ui/levelmap/SelectLevelBear.h"
#include "ui/levelmap/SelectLevelHorizontalScrolling.h"

namespace reelbay {

bool BuildMap(SceneContext& context, SceneObject& root, std::string& /*error*/) {
    Engine& engine = context.engine;
    GameState& session = *context.session;

    SceneObject& back = engine.CreateObject("BackSelectLevel", &root);
    auto& backSprite = back.AddComponent<SpriteRenderer>();
    backSprite.image = "map_sea";
    backSprite.pivot = {0.0f, 0.5f};
    backSprite.size = {engine.GetCamera().HalfWidth() * 2.0f, engine.GetCamera().HalfHeight() * 2.0f};
    backSprite.SetSortingLayer("Background");

    SceneObject& map = engine.CreateObject("SelectLevel", &root);
    SceneObject& picture = engine.CreateObject("MapPicture", &map);
    SceneObject& mapBear = engine.CreateObject("SelectLevelBear", &map);
    mapBear.AddComponent<SelectLevelBear>();

    session.backSelectLevel = &back;
    session.bgPicture = &picture;
    session.selectLevelObj = &map;
    session.selectLevelBear = &mapBear;
    session.selectLevelHorizontalScrolling = &map.AddComponent<SelectLevelHorizontalScrolling>();
    return true;
}

} // namespace reelbay
