#include "app/GameScene.h"

#include "engine/animation/SkeletonAnimator.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Renderer.h"
#include "engine/ui/UiDocument.h"
#include "engine/ui/UiLoadError.h"
#include "game/angler/Bear.h"
#include "game/events/AudioPlaySoundGameEvent.h"
#include "game/events/AudioSetVolumeGameEvent.h"
#include "game/events/GameEvent.h"
#include "game/events/GameObjectLifecycleEventsCallbacks.h"
#include "game/sealife/BackgroundCatalogue.h"
#include "game/sealife/BackgroundGameController.h"
#include "game/sealife/CameraWorldspaceCoordinates.h"
#include "game/sealife/CameraWorldspaceCoordinatesInitializer.h"
#include "game/session/GameState.h"
#include "game/session/SetupFrameRate.h"
#include "game/shop/CharactersShopItems.h"
#include "game/shop/ShopCatalogue.h"
#include "game/shop/SkinsShopItems.h"
#include "game/state/PlayerCoins.h"
#include "game/state/Save.h"
#include "game/state/SoundState.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/framework/Fader.h"
#include "ui/framework/UIStartup.h"
#include "ui/framework/UserInterfacesCallStack.h"
#include "ui/game/GameUI.h"
#include "ui/levelmap/SelectLevelBear.h"
#include "ui/levelmap/SelectLevelHorizontalScrolling.h"
#include "ui/menu/MainMenuUI.h"
#include "ui/shop/DonateUI.h"
#include "ui/shop/ShopUI.h"

#include <cstdlib>

#ifndef REELBAY_SOURCE_DATA_DIR
#define REELBAY_SOURCE_DATA_DIR "data"
#endif

namespace reelbay {

// The shared event channels of the scene.
struct GameScene::Channels {
    GameEvent* playMusic1 = nullptr;
    GameEvent* playMusic2 = nullptr;
    AudioSetVolumeGameEvent* music1Volume = nullptr;
    AudioSetVolumeGameEvent* music2Volume = nullptr;
    AudioSetVolumeGameEvent* loopVolume = nullptr;
    GameEvent* stopLoop = nullptr;
    AudioPlaySoundGameEvent* playSound = nullptr;
    AudioPlaySoundGameEvent* playLoopSound = nullptr;
    GameEvent* coinsChanged = nullptr;
    GameEvent* soundChanged = nullptr;
    UserInterfacesCallStack* callStack = nullptr;
    CameraWorldspaceCoordinates* cameraBounds = nullptr;
    std::unique_ptr<UiLayout> windowsLayout;
};

std::filesystem::path GameScene::DefaultDataRoot() {
    if (const char* env = std::getenv("REELBAY_DATA"); env && *env)
        return env;
    return REELBAY_SOURCE_DATA_DIR;
}

GameScene::GameScene(Engine& target, std::filesystem::path root)
    : engine(target), dataRoot(std::move(root)), shop(std::make_unique<ShopCatalogue>()),
      backgrounds(std::make_unique<BackgroundCatalogue>()), channels(std::make_unique<Channels>()) {}

GameScene::~GameScene() = default;

void GameScene::CreateAssets() {
    DataAssetRegistry& assets = engine.Assets();
    Channels& c = *channels;
    c.playMusic1 = &assets.Create<GameEvent>("PlayMusic1GameEvent");
    c.playMusic2 = &assets.Create<GameEvent>("PlayMusic2GameEvent");
    c.music1Volume = &assets.Create<AudioSetVolumeGameEvent>("AudioSetMusic1VolumeGameEvent");
    c.music2Volume = &assets.Create<AudioSetVolumeGameEvent>("AudioSetMusic2VolumeGameEvent");
    c.loopVolume = &assets.Create<AudioSetVolumeGameEvent>("AudioSetVolumeLoopGameEvent");
    c.stopLoop = &assets.Create<GameEvent>("AudioStopLoopGameEvent");
    c.playSound = &assets.Create<AudioPlaySoundGameEvent>("AudioPlaySoundGameEvent");
    c.playLoopSound = &assets.Create<AudioPlaySoundGameEvent>("AudioPlayLoopSoundGameEvent");
    c.coinsChanged = &assets.Create<GameEvent>("PlayerCoinsUpdateGameEvent");
    c.soundChanged = &assets.Create<GameEvent>("SoundStateUpdateGameEvent");
    c.callStack = &assets.Create<UserInterfacesCallStack>("UserInterfacesCallStack");
    c.cameraBounds = &assets.Create<CameraWorldspaceCoordinates>("CameraWorldspaceCoordinates");

    coins = &assets.Create<PlayerCoins>("PlayerCoins");
    coins->playerCoinsStoreKey = "PlayerCoins";
    coins->saveWhenCoinsChanged = true;
    coins->playerCoinsUpdateEvent = c.coinsChanged;
    coins->store = &engine.Store();

    sound = &assets.Create<SoundState>("SoundState");
    sound->storeKey = "SoundState";
    sound->defaultValueWhenNoSaveFound = true;
    sound->saveWhenStateChanged = true;
    sound->soundStateUpdateEvent = c.soundChanged;
    sound->store = &engine.Store();
}

bool GameScene::Build(std::string& error) {
    if (!shop->LoadFromFile(dataRoot / "shop" / "characters.json", engine, &error))
        return false;
    if (!backgrounds->LoadFromFile(dataRoot / "levels" / "backgrounds.json", &error))
        return false;
    try {
        channels->windowsLayout = UiLayout::LoadFile(dataRoot / "ui" / "windows.layout.json");
    } catch (const UiLoadError& e) {
        error = e.what();
        return false;
    }
    engine.SetSortingLayers({"Background", "Default", "Foreground", "Fader"});
    CreateAssets();

    bool built = true;
    // Built as one template, so every component is configured before any Awake runs, as
    // when a scene loads; creation order is Awake order.
    Template scene("Scene", [&](SceneObject& root) {
        BuildServices(root);
        BuildMap(root);
        BuildPlayScreen(root);
        built = BuildWindows(root, error);
    });
    engine.Instantiate(scene, {}, Quaternion::Identity());
    return built;
}

void GameScene::BuildServices(SceneObject& root) {
    Channels& c = *channels;
    // The saved coins and sound setting come back first, before anything reads them.
    auto& restore =
        engine.CreateObject("PlayerStateRestore", &root).AddComponent<GameObjectLifecycleEventsCallbacks>();
    restore.onAwake.Add([this] { coins->RestoreFromStore(); });
    restore.onAwake.Add([this] { sound->RestoreFromStore(); });

    SceneObject& shopObject = engine.CreateObject("ShopItems", &root);
    characters = &shopObject.AddComponent<CharactersShopItems>();
    characters->characters = shop->Characters();
    shopObject.AddComponent<SkinsShopItems>().charactersShopItems = characters;

    engine.CreateObject("Save", &root).AddComponent<Save>();
    engine.CreateObject("Analytics", &root).AddComponent<AnalyticsController>();

    auto& bounds =
        engine.CreateObject("CameraBounds", &root).AddComponent<CameraWorldspaceCoordinatesInitializer>();
    bounds.targetCamera = &engine.GetCamera();
    bounds.cameraWorldspaceCoordinates = c.cameraBounds;

    SceneObject& controller = engine.CreateObject("GameController", &root);
    controller.AddComponent<SetupFrameRate>();
    session = &controller.AddComponent<GameState>();
    session->activeUserInterfacesCallStack = c.callStack;
    session->charactersShopItems = characters;
    session->playerCoins = coins;
    session->playMusic1GameEvent = c.playMusic1;
    session->playMusic2GameEvent = c.playMusic2;
    session->audioSetMusic1VolumeGameEvent = c.music1Volume;
    session->audioSetMusic2VolumeGameEvent = c.music2Volume;
    session->audioSetVolumeLoopGameEvent = c.loopVolume;
    session->audioStopLoopGameEvent = c.stopLoop;

    SceneObject& faderObject = engine.CreateObject("Fader", &root);
    auto& cover = faderObject.AddComponent<SpriteRenderer>();
    cover.image = "fade";
    cover.color = {0.02f, 0.13f, 0.25f, 0.0f};
    cover.size = {engine.GetCamera().HalfWidth() * 2.0f, engine.GetCamera().HalfHeight() * 2.0f};
    cover.SetSortingLayer("Fader");
    fader = &faderObject.AddComponent<Fader>();
    fader->targetSpriteRenderer = &cover;
    faderObject.SetActive(false);
    session->fader = fader;
}

void GameScene::BuildMap(SceneObject& root) {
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

    session->backSelectLevel = &back;
    session->bgPicture = &picture;
    session->selectLevelObj = &map;
    session->selectLevelBear = &mapBear;
    session->selectLevelHorizontalScrolling = &map.AddComponent<SelectLevelHorizontalScrolling>();
}

void GameScene::BuildPlayScreen(SceneObject& root) {
    SceneObject& backGame = engine.CreateObject("BackGame", &root);
    auto& chooser = backGame.AddComponent<BackgroundGameController>();
    chooser.backgrounds = backgrounds->BackgroundTemplates();
    chooser.parentToBack = &backGame;
    backGame.SetActive(false);

    SceneObject& play = engine.CreateObject("Game", &root);
    SceneObject& bearObject = engine.CreateObject("Bear", &play);
    bearObject.AddComponent<SkeletonAnimator>();
    auto& bear = bearObject.AddComponent<Bear>();
    bear.charactersShopItems = characters;
    SceneObject& rope = engine.CreateObject("Rope", &play);
    SceneObject& hook = engine.CreateObject("Hook", &play);
    hook.SetTag("Hook");
    play.SetActive(false);

    session->backGame = &backGame;
    session->GameObj = &play;
    session->gameBear = &bear;
    session->gameRope = &rope;
    session->gameHook = &hook;
}

bool GameScene::BuildWindows(SceneObject& root, std::string& error) {
    Channels& c = *channels;
    SceneObject& ui = engine.CreateObject("UI", &root);
    UiDocument& document = ui.AddComponent<UiDocument>(std::move(c.windowsLayout));
    UiLayout& layout = document.Layout();

    auto wire = [&](auto& window, const char* container) {
        window.uiDocument = &document;
        window.containerName = container;
        window.showDelay = 0.25f;
        window.hideDelay = 0.25f;
        window.activeUserInterfacesCallStack = c.callStack;
        window.gameState = session;
        if (!layout.Q(container) && error.empty())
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
    session->mainMenuUI = &mainMenu;
    session->gameUI = &game;
    session->shopUI = &shopWindow;

    auto& startup = engine.CreateObject("UIStartup", &ui).AddComponent<UIStartup>();
    startup.activeUserInterfacesCallStack = c.callStack;
    startup.mainMenuUI = &mainMenu;
    startup.shopUI = &shopWindow;
    startup.donateUI = &donate;
    startup.gameUI = &game;
    return error.empty();
}

void GameScene::StartLevel(int level) {
    GameState::isAnyButtonPressed = true;
    GameState::currentLevel = level;
    fader->StartAnimation([this] {
        session->resetBearAndRod();
        session->LoadLevel();
    });
}

} // namespace reelbay
