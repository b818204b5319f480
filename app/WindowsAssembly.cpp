#include "app/SceneContext.h"
#include "app/SceneParts.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiDocument.h"
#include "engine/ui/UiLoadError.h"
#include "game/session/GameState.h"
#include "ui/framework/UIStartup.h"
#include "ui/game/GameUI.h"
#include "ui/menu/MainMenuUI.h"
#include "ui/shop/DonateUI.h"
#include "ui/shop/ShopUI.h"

namespace reelbay {

bool BuildWindows(SceneContext& context, SceneObject& root, std::string& error) {
    Engine& engine = context.engine;
    GameState& session = *context.session;
    std::unique_ptr<UiLayout> layout;
    try {
        layout = UiLayout::LoadFile(context.dataRoot / "ui" / "windows.layout.json");
    } catch (const UiLoadError& e) {
        error = e.what();
        return false;
    }

    SceneObject& ui = engine.CreateObject("UI", &root);
    UiDocument& document = ui.AddComponent<UiDocument>(std::move(layout));
    auto wire = [&](auto& window, const char* container) {
        window.uiDocument = &document;
        window.containerName = container;
        window.showDelay = 0.25f;
        window.hideDelay = 0.25f;
        window.activeUserInterfacesCallStack = context.callStack;
        window.gameState = &session;
        if (!document.Layout().Q(container) && error.empty())
            error = std::string("windows.layout.json: no element named \"") + container + "\" for " +
                    window.Object().Name();
    };
    auto& mainMenu = engine.CreateObject("MainMenuUI", &ui).AddComponent<MainMenuUI>();
    wire(mainMenu, "MainMenu");
    auto& game = engine.CreateObject("GameUI", &ui).AddComponent<GameUI>();
    wire(game, "Game");
    auto& shopWindow = engine.CreateObject("ShopUI", &ui).AddComponent<ShopUI>();
    wire(shopWindow, "Shop");
    auto& donate = engine.CreateObject("DonateUI", &ui).AddComponent<DonateUI>();
    wire(donate, "Donate");
    session.mainMenuUI = &mainMenu;
    session.gameUI = &game;
    session.shopUI = &shopWindow;

    auto& startup = engine.CreateObject("UIStartup", &ui).AddComponent<UIStartup>();
    startup.activeUserInterfacesCallStack = context.callStack;
    startup.mainMenuUI = &mainMenu;
    startup.shopUI = &shopWindow;
    startup.donateUI = &donate;
    startup.gameUI = &game;
    return error.empty();
}

} // namespace reelbay
