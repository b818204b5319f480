/*
 * Builds the whole user interface of the scene in code: one document loaded from the windows
 * layout, a component for each window and panel, and the callbacks that join buttons to them.
 * Small local builders give buttons, bars and tabs the same look and sound, and names tie each
 * component to its element in the layout. The shop's and coin window's pictures are scene objects
 * drawn behind the document. Last, the windows are handed to the game session and the startup
 * component, and a separate notice document is prepared for when the scene wakes. The session,
 * sounds, characters and services in the context must be filled in first.
 */
#include "app/SceneContext.h"
#include "app/SceneParts.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/core/Engine.h"
#include "engine/core/Renderer.h"
#include "engine/ui/UiDocument.h"
#include "engine/ui/UiLoadError.h"
#include "game/angler/FRod.h"
#include "game/audio/SoundBank.h"
#include "game/effects/BoatRipple.h"
#include "game/events/AudioPlaySoundGameEvent.h"
#include "game/events/GameEventListener.h"
#include "game/events/GameObjectLifecycleEventsCallbacks.h"
#include "game/sealife/SwitchBackground.h"
#include "game/session/GameState.h"
#include "game/session/LevelIntro.h"
#include "game/shop/CharactersShopItems.h"
#include "game/shop/SkinsShopItems.h"
#include "game/shop/SwitchBearSkeletonDataAsset.h"
#include "game/state/LanguageSetting.h"
#include "game/state/PlayerCoins.h"
#include "ui/SessionWindows.h"
#include "ui/album/AlbumUI.h"
#include "ui/album/NewCatchBadge.h"
#include "ui/framework/DocumentTexts.h"
#include "ui/framework/Fader.h"
#include "ui/framework/SaveFailedNotice.h"
#include "ui/framework/ScreenTopAnchor.h"
#include "ui/framework/UIStartup.h"
#include "ui/game/GamePartUIComponent.h"
#include "ui/game/GameProgressBarUIComponent.h"
#include "ui/game/GameResultBearUIAnimation.h"
#include "ui/game/GameResultButtonUIComponent.h"
#include "ui/game/GameUI.h"
#include "ui/game/LevelIntroUIComponent.h"
#include "ui/game/PausePartUIComponent.h"
#include "ui/game/ResultPartUIComponent.h"
#include "ui/game/WinStarsUIComponent.h"
#include "ui/levelmap/ResetStarsSkeletonAnimation.h"
#include "ui/menu/LeaveGameUI.h"
#include "ui/menu/MainMenuButtonUIComponent.h"
#include "ui/menu/MainMenuUI.h"
#include "ui/menu/MoneyBarUIComponent.h"
#include "ui/menu/SettingsUI.h"
#include "ui/menu/StarTotalUIComponent.h"
#include "ui/menu/UiElements.h"
#include "ui/shop/DonateButtonUIComponent.h"
#include "ui/shop/DonateItemUIComponent.h"
#include "ui/shop/DonateUI.h"
#include "ui/shop/ShopArrowButtonUIComponent.h"
#include "ui/shop/ShopBuyButtonUIComponent.h"
#include "ui/shop/ShopPreviewBearSlide.h"
#include "ui/shop/ShopTabItemUIComponent.h"
#include "ui/shop/ShopTabLayoutUIComponent.h"
#include "ui/shop/ShopUI.h"

#include <array>

namespace reelbay {

namespace {

// The backdrop recipes behind the shop and the coin window live as long as the assets.
class WindowBackdrops : public DataAsset {
public:
    // SwitchBackground is given the addresses of these elements, so the vector must not grow or
    // shrink once they have been handed over.
    std::vector<Template> recipes;
};

// Used for both the show and the hide delay of every window set up through `window`, so changing
// it shifts all of them together.
constexpr float kWindowDelay = 0.25f;
constexpr float kPressDuration = 0.08f;
constexpr const char* kPressed = "pressed";
constexpr const char* kHidden = "hidden";
// The windows are drawn just before the "UI" layer: the backdrop and the characters they
// show through their open areas sit at the top of the layer below.
constexpr int kBehindWindows = 1000;

// Layout y (pixels from the top of a 720 x 1280 screen) to world y; on a taller screen
// ScreenTopAnchor moves what hangs from the top.
float WorldY(const Engine& engine, float layoutY) {
    // Layout y = 0 gives the top edge at plus the half-height, 640 gives 0 and 1280 gives minus
    // the half-height; 320 lands halfway up the upper half.
    return engine.GetCamera().HalfHeight() * (1.0f - 2.0f * layoutY / 1280.0f);
}

// The notice that saving fails, over every window: its document is made when the scene wakes,
// after the consent window's (documents draw in creation order).
bool BuildSaveNotice(SceneContext& context, SceneObject& root, std::string& error) {
    Engine& engine = context.engine;
    // The callback below needs the layout after this function has returned. Holding the unique_ptr
    // inside a shared_ptr keeps the lambda copyable, and loading the file here lets a broken one
    // still fail the build.
    auto layout = std::make_shared<std::unique_ptr<UiLayout>>();
    try {
        *layout = UiLayout::LoadFile(context.dataRoot / "ui" / "notice.layout.json");
    } catch (const UiLoadError& e) {
        error = e.what();
        return false;
    }
    if (!CheckTextKeys(context, **layout, "notice.layout.json", error))
        return false;
    auto& host =
        engine.CreateObject("SaveNoticeHost", &root).AddComponent<GameObjectLifecycleEventsCallbacks>();
    // Takes copies of the holder and the language pointer but not of `context`, which need not
    // live until the scene wakes. The engine and the root are held by reference and must still
    // exist then.
    host.onAwake.Add([&engine, &root, layout, language = context.language] {
        SceneObject& object = engine.CreateObject("SaveNotice", &root);
        object.SetActive(false); // woken once wired
        // Empties the holder, so a second run of the callback would have no layout left to give.
        UiDocument& document = object.AddComponent<UiDocument>(std::move(*layout));
        AddDocumentTexts(object, document, *language);
        auto& notice = object.AddComponent<SaveFailedNotice>();
        // The element is looked up through the document, which owns the layout by now; the holder
        // can no longer be searched.
        notice.notice = UiElements::Find(&document.RootVisualElement(), "SaveNotice", "SaveFailedNotice");
        object.SetActive(true);
    });
    return true;
}

} // namespace

// Shared with the consent window's set-up. The component keeps plain addresses of the document and
// the language setting, so both must outlive it. The reference it returns lets a caller hang
// further work on `retext`, for labels that are written by code.
DocumentTexts& AddDocumentTexts(SceneObject& object, UiDocument& document, const LanguageSetting& language) {
    auto& texts = object.AddComponent<DocumentTexts>();
    texts.uiDocument = &document;
    texts.language = &language;
    texts.gameEvent = language.languageChangedEvent;
    return texts;
}

// Returns false with a message in `error`. The caller has to pass `error` in empty, because the
// last line treats any text in it as a failure. A layout that cannot be loaded or checked stops
// the build before anything is created, but a missing window element is reported only at the end,
// with the objects already standing under `root`.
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
    if (!CheckTextKeys(context, *layout, "windows.layout.json", error))
        return false;

    SceneObject& ui = engine.CreateObject("UI", &root);
    UiDocument& document = ui.AddComponent<UiDocument>(std::move(layout));
    const LanguageSetting* language = context.language;
    DocumentTexts& documentTexts = AddDocumentTexts(ui, document, *language);

    SoundClipPtr click = context.sounds->Get("ui_click");
    SoundClipPtr tabClick = context.sounds->Get("ui_tab");
    SoundClipPtr refuse = context.sounds->Get("ui_refuse");
    AudioPlaySoundGameEvent* playSound = context.playSound;
    // The event and the clip are captured by value, because the callback lives in the button's
    // list long after this function is done. If either is null the button still works and is
    // merely silent.
    auto withClickSound = [&](CallbackList<>& list, const SoundClipPtr& clip) {
        list.Add([playSound, clip] {
            if (playSound && clip)
                playSound->Raise(clip);
        });
    };

    // Every button of the game looks and presses the same way; they differ in names only.
    auto menuButton = [&](SceneObject& owner, const std::string& name) -> MainMenuButtonUIComponent& {
        // The component goes on the owner's scene object, so one object carries many of them and
        // only `containerName` tells them apart. The name also gives the face: "ShopButton" looks
        // for "ShopButtonFace", so a rename in the layout has to cover both.
        auto& button = owner.AddComponent<MainMenuButtonUIComponent>();
        button.containerName = name;
        button.backgroundName = name + "Face";
        button.iconName = "";
        button.pointerDownStyleClass = kPressed;
        button.showAnimationStyleClass = kHidden;
        button.pointerDownAnimationDuration = kPressDuration;
        // Sound has a callback list of its own, apart from onClick. What the button does is added
        // by each window further down.
        withClickSound(button.onClickSound, click);
        return button;
    };
    auto moneyBar = [&](SceneObject& owner) -> MoneyBarUIComponent& {
        // The main menu, the shop and the coin window each get their own component with these same
        // element names, so a rename here has to suit all three places in the layout. What a press
        // on the coin button does is not set here; the main menu and the shop add that themselves.
        auto& bar = owner.AddComponent<MoneyBarUIComponent>();
        bar.containerName = "MoneyBar";
        bar.barLabelName = "MoneyBarLabel";
        bar.starIconName = "MoneyBarCoin";
        bar.donateButton = &menuButton(owner, "MoneyBarDonate");
        bar.starIconPointerDownStyleClass = "spin";
        bar.starIconPointerDownAnimationDuration = 0.5f;
        bar.barLabelIncreaseStyleClass = "rising";
        bar.barLabelDecreaseStyleClass = "falling";
        bar.barLabelAnimationDuration = 0.6f;
        bar.showAnimationStyleClass = kHidden;
        return bar;
    };
    // Gives a window what all of them need: the document, its container, the delays and the shared
    // call stack. It is generic because the window classes differ in their members.
    auto window = [&](auto& w, const char* container) {
        w.uiDocument = &document;
        w.containerName = container;
        w.showDelay = kWindowDelay;
        w.hideDelay = kWindowDelay;
        w.activeUserInterfacesCallStack = context.callStack;
        // Decided at compile time, so a window class without a gameState member simply skips the
        // assignment and still compiles.
        if constexpr (requires { w.gameState; })
            w.gameState = &session;
        // Only the first missing container is kept, and building goes on. A layout without "Shop"
        // gives: windows.layout.json: no element named "Shop" for ShopUI.
        if (!document.Layout().Q(container) && error.empty())
            error = std::string("windows.layout.json: no element named \"") + container + "\" for " +
                    w.Object().Name();
    };

    // These six windows are all created before any of them is wired, because they point at one
    // another: the main menu alone needs the settings, shop, coin and leave windows.
    SceneObject& mainMenuObject = engine.CreateObject("MainMenuUI", &ui);
    auto& mainMenu = mainMenuObject.AddComponent<MainMenuUI>();
    SceneObject& gameObject = engine.CreateObject("GameUI", &ui);
    auto& game = gameObject.AddComponent<GameUI>();
    SceneObject& shopObject = engine.CreateObject("ShopUI", &ui);
    auto& shopWindow = shopObject.AddComponent<ShopUI>();
    SceneObject& donateObject = engine.CreateObject("DonateUI", &ui);
    auto& donate = donateObject.AddComponent<DonateUI>();
    SceneObject& leaveObject = engine.CreateObject("LeaveGameUI", &ui);
    auto& leave = leaveObject.AddComponent<LeaveGameUI>();
    SceneObject& settingsObject = engine.CreateObject("SettingsUI", &ui);
    auto& settings = settingsObject.AddComponent<SettingsUI>();
    window(mainMenu, "MainMenu");
    window(game, "Game");
    window(shopWindow, "Shop");
    window(donate, "Donate");
    window(leave, "LeaveGame");
    window(settings, "Settings");

    // The main menu.
    mainMenu.exitButton = &menuButton(mainMenuObject, "ExitButton");
    mainMenu.moneyBar = &moneyBar(mainMenuObject);
    mainMenu.soundButton = &menuButton(mainMenuObject, "SoundButton");
    mainMenu.soundButton->iconName = "SoundButtonIcon"; // the speaker turns muted with the sound
    mainMenu.shopButton = &menuButton(mainMenuObject, "ShopButton");
    mainMenu.playerCoins = context.coins;
    mainMenu.soundState = context.sound;
    mainMenu.musicState = context.music;
    mainMenu.settingsButton = &menuButton(mainMenuObject, "SettingsButton");
    mainMenu.settingsUI = &settings;
    mainMenu.shopUI = &shopWindow;
    mainMenu.donateUI = &donate;
    mainMenu.leaveGameUI = &leave;
    mainMenu.canQuit = context.canQuit;
    mainMenu.analytics = context.analytics;
    mainMenu.mainMenuSoundButtonSoundEnabledStyleClass = "sound-on";
    mainMenu.mainMenuSoundButtonSoundDisabledStyleClass = "sound-off";
    // `mainMenu` is itself a reference, so the capture binds to the component and not to a local
    // of this function. It stays valid after the return for as long as the component exists; the
    // handlers below rely on the same rule.
    mainMenu.exitButton->onClick.Add([&mainMenu] { mainMenu.OnExitButtonClick(); });
    mainMenu.soundButton->onClick.Add([&mainMenu] { mainMenu.OnSoundButtonClick(); });
    mainMenu.shopButton->onClick.Add([&mainMenu] { mainMenu.OnShopButtonClick(); });
    mainMenu.settingsButton->onClick.Add([&mainMenu] { mainMenu.OnSettingsButtonClick(); });

    // The settings card.
    settings.musicButton = &menuButton(settingsObject, "SettingsMusicButton");
    settings.soundsButton = &menuButton(settingsObject, "SettingsSoundsButton");
    settings.motionButton = &menuButton(settingsObject, "SettingsMotionButton");
    settings.languageButton = &menuButton(settingsObject, "SettingsLanguageButton");
    settings.doneButton = &menuButton(settingsObject, "SettingsDoneButton");
    settings.musicState = context.music;
    settings.soundState = context.sound;
    settings.motionSetting = context.motion;
    settings.languageSetting = context.language;
    settings.backgroundName = "SettingsBackground";
    settings.frameName = "SettingsFrame";
    settings.musicLabelName = "SettingsMusicButtonLabel";
    settings.soundsLabelName = "SettingsSoundsButtonLabel";
    settings.motionLabelName = "SettingsMotionButtonLabel";
    settings.languageLabelName = "SettingsLanguageButtonLabel";
    // Each switch has two text keys, one for each state, so its label depends on the setting as
    // well as on the language.
    settings.musicOnKey = "settings.musicOn";
    settings.musicOffKey = "settings.musicOff";
    settings.soundsOnKey = "settings.soundsOn";
    settings.soundsOffKey = "settings.soundsOff";
    settings.motionReducedKey = "settings.motionOn";
    settings.motionFullKey = "settings.motionOff";
    settings.languageKey = "settings.language";
    settings.offStyleClass = "off";
    settings.showAnimationStyleClass = kHidden;
    settings.musicButton->onClick.Add([&settings] { settings.OnMusicButtonClick(); });
    settings.soundsButton->onClick.Add([&settings] { settings.OnSoundsButtonClick(); });
    settings.motionButton->onClick.Add([&settings] { settings.OnMotionButtonClick(); });
    settings.languageButton->onClick.Add([&settings] { settings.OnLanguageButtonClick(); });
    // A language change has to choose these labels again from the on and off keys, and `retext` is
    // where such work is hooked in.
    documentTexts.retext.Add([&settings] { settings.UpdateSwitches(); });
    settings.doneButton->onClick.Add([&settings] { settings.OnDoneButtonClick(); });
    mainMenu.moneyBar->donateButton->onClick.Add([&mainMenu] { mainMenu.OnMoneyBarDonateButtonClick(); });
    auto& starTotal = mainMenuObject.AddComponent<StarTotalUIComponent>();
    // Components that do not go through `window` are given the document by hand, as here.
    starTotal.uiDocument = &document;
    starTotal.levelStars = context.levelStars;
    starTotal.language = language;
    documentTexts.retext.Add([&starTotal] { starTotal.Retext(); });
    starTotal.totalLabelName = "StarsBarLabel";
    starTotal.inviteName = "StarsInvite";
    starTotal.inviteLabelName = "StarsInviteLabel";

    // The fish album, from the map's book button (a scene without the album's data has none).
    if (context.album) {
        // Everything about the album stays inside this branch, including the main menu's button
        // for it. Without album data mainMenu.albumUI and mainMenu.albumButton are left unset, so
        // code that uses them has to allow for that.
        SceneObject& albumObject = engine.CreateObject("AlbumUI", &ui);
        auto& album = albumObject.AddComponent<AlbumUI>();
        window(album, "Album");
        // The button lives on the main menu's object although it is wired here, since it belongs
        // to that window's elements. The album's own back button goes on the album's object.
        mainMenu.albumButton = &menuButton(mainMenuObject, "AlbumButton");
        mainMenu.albumButtonDotName = "AlbumButtonDot";
        mainMenu.albumUI = &album;
        mainMenu.albumButton->onClick.Add([&mainMenu] { mainMenu.OnAlbumButtonClick(); });
        album.backButton = &menuButton(albumObject, "AlbumBackButton");
        album.album = context.album;
        album.catalogue = context.albumCatalogue;
        album.language = language;
        album.bodyName = "AlbumBody";
        album.gridName = "AlbumGrid";
        album.seasName = "AlbumSeas";
        album.foundLabelName = "AlbumFound";
        album.showAnimationStyleClass = kHidden;
        album.unseenStyleClass = "unseen";
        album.seaDoneStyleClass = "done";
        album.backButton->onClick.Add([&album] { album.OnBackButtonClick(); });
        auto& badge = albumObject.AddComponent<NewCatchBadge>();
        badge.uiDocument = &document;
        badge.badgeName = "NewCatchBadge";
        badge.album = context.album;
    }

    // The question before the game closes.
    leave.stayButton = &menuButton(leaveObject, "LeaveGameStayButton");
    leave.leaveButton = &menuButton(leaveObject, "LeaveGameQuitButton");
    leave.backgroundName = "LeaveGameBackground";
    leave.frameName = "LeaveGameFrame";
    leave.showAnimationStyleClass = kHidden;
    leave.stayButton->onClick.Add([&leave] { leave.OnStayButtonClick(); });
    leave.leaveButton->onClick.Add([&leave] { leave.OnLeaveButtonClick(); });

    // The game window: HUD, pause and result panels.
    auto& gamePart = gameObject.AddComponent<GamePartUIComponent>();
    gamePart.language = language;
    // The panel's labels are written by code, so it needs its own call when the language changes.
    documentTexts.retext.Add([&gamePart] { gamePart.Retext(); });
    gamePart.containerName = "GamePart";
    gamePart.pauseAndTimeBarName = "PauseAndTimeBar";
    gamePart.seaStarAndProgressBarName = "SeaStarAndProgressBar";
    gamePart.showAnimationStyleClass = kHidden;
    gamePart.levelLabelName = "LevelLabel";
    gamePart.timeLabelName = "TimeLabel";
    gamePart.fishCountLabelName = "FishCountLabel";
    gamePart.timePenaltyLabelName = "TimePenaltyLabel";
    gamePart.timeLowStyleClass = "time-low";
    gamePart.fishCountPopStyleClass = "pop";
    // Each fill is as wide as its bar inside the border and padding.
    auto bar = [&](const char* name, float innerWidth) {
        // The moving part takes its name from the bar, so "TimeBar" looks for "TimeBarLine". The
        // full width is passed in as a number and not measured from the layout.
        auto& b = gameObject.AddComponent<GameProgressBarUIComponent>();
        b.containerName = name;
        b.lineName = std::string(name) + "Line";
        b.progressBarDirection = GameProgressBarUIComponent::ProgressBarDirection::FromLeftToRight;
        b.lineFullWidthInPixels = innerWidth;
        return &b;
    };
    // 104 and 84 are the inner widths in layout pixels. A change to either bar's width, border or
    // padding in the layout has to be followed here, or a full bar will fall short or stick out.
    gamePart.timeBar = bar("TimeBar", 104.0f);
    gamePart.progressBar = bar("ProgressBar", 84.0f);
    gamePart.pauseButton = &menuButton(gameObject, "PauseButton");

    auto& pausePart = gameObject.AddComponent<PausePartUIComponent>();
    pausePart.containerName = "PausePart";
    pausePart.backgroundName = "PauseBackground";
    pausePart.frameName = "PauseFrame";
    pausePart.showAnimationStyleClass = kHidden;
    pausePart.menuButton = &menuButton(gameObject, "PauseMenuButton");
    pausePart.resumeButton = &menuButton(gameObject, "ResumeButton");
    pausePart.settingsButton = &menuButton(gameObject, "PauseSettingsButton");
    // This opens the same settings window as the main menu does, but through OpenOverTop, and
    // without passing through GameUI like the panel's other two buttons.
    pausePart.settingsButton->onClick.Add([&settings] { settings.OpenOverTop(); });

    auto& resultPart = gameObject.AddComponent<ResultPartUIComponent>();
    resultPart.containerName = "ResultPart";
    resultPart.backgroundName = "ResultBackground";
    resultPart.loseFrameName = "LoseFrame";
    resultPart.winFrameName = "WinFrame";
    resultPart.winCoinsLabelName = "WinCoinsLabel";
    resultPart.playerCoins = context.coins;
    resultPart.moneyBarName = "ResultMoneyBar";
    resultPart.moneyBarLabelName = "ResultMoneyBarLabel";
    resultPart.moneyBarCoinName = "ResultMoneyBarCoin";
    resultPart.winCoinsIconName = "WinCoinsIcon";
    resultPart.coinsLayerName = "ResultCoinsLayer";
    resultPart.moneyCoinSpinStyleClass = "spin";
    resultPart.showAnimationStyleClass = kHidden;
    resultPart.shopButton = &menuButton(gameObject, "ResultShopButton");
    resultPart.loseMenuButton = &menuButton(gameObject, "LoseMenuButton");
    resultPart.loseRetryButton = &menuButton(gameObject, "LoseRetryButton");
    resultPart.winMenuButton = &menuButton(gameObject, "WinMenuButton");
    auto resultButton = [&](const char* name) {
        // A different component from the one `menuButton` adds, and it is given no separate face:
        // only the container is named. The press style, its duration and the click sound are the
        // same.
        auto& b = gameObject.AddComponent<GameResultButtonUIComponent>();
        b.containerName = name;
        b.pointerDownStyleClass = kPressed;
        b.pointerDownAnimationDuration = kPressDuration;
        withClickSound(b.onClickSound, click);
        return &b;
    };
    resultPart.winNextLevelButton = resultButton("WinNextLevelButton");
    resultPart.winWatchAdButton = resultButton("WinWatchAdButton");
    resultPart.audioPlaySoundGameEvent = context.playSound;
    resultPart.audioSetMusic2VolumeGameEvent = context.music2Volume;
    resultPart.charactersShopItems = context.characters;
    // Comes from BuildAdsAndAnalytics, which must have run by now; the pointer is copied and does
    // not follow a later change in the context.
    resultPart.adReadiness = context.ads;
    auto& winStars = gameObject.AddComponent<WinStarsUIComponent>();
    winStars.starNames = {"WinStar1", "WinStar2", "WinStar3"};
    winStars.earnedStyleClass = "earned";
    winStars.levelStars = context.levelStars;
    winStars.language = language;
    winStars.audioPlaySoundGameEvent = context.playSound;
    // Matches `starNames` by position, so the second sound belongs to "WinStar2". Keep both lists
    // in the same order.
    winStars.starSounds = {context.sounds->Get("ui_star_1"), context.sounds->Get("ui_star_2"),
                           context.sounds->Get("ui_star_3")};
    winStars.titleLabelName = "WinTitle";
    winStars.finaleStyleClass = "finale";
    winStars.finaleTotalName = "FinaleTotal";
    winStars.finaleTotalLabelName = "FinaleTotalLabel";
    resultPart.winStars = &winStars;

    // The level's goal as it starts, and the first play's hints.
    auto& intro = gameObject.AddComponent<LevelIntroUIComponent>();
    // The intro sits on the game window's object but is not handed to GameUI with the three
    // panels, so it gets the document, the language and the retext call directly.
    intro.uiDocument = &document;
    intro.levelIntro = context.levelIntro.Get();
    intro.language = language;
    documentTexts.retext.Add([&intro] { intro.Retext(); });
    intro.goalCardName = "GoalCard";
    intro.goalLevelLabelName = "GoalCardLevel";
    intro.goalFishLabelName = "GoalCardFishLabel";
    intro.goalTimeLabelName = "GoalCardTimeLabel";
    intro.handName = "TapHand";
    intro.tapLineName = "TapLine";
    intro.hiddenStyleClass = kHidden;

    // The character on the result panel stands whole above the card.
    SceneObject& resultBear = engine.CreateObject("ResultBear", &ui);
    // Layout y 525 comes out as 1 - 1050/1280, about 0.18 of the half-height above the middle of
    // the view.
    resultBear.SetLocalPosition({0.0f, WorldY(engine, 525.0f), 0.0f});
    resultBear.SetLocalScale({1.4f, 1.4f, 1.0f});
    auto& resultAnimator = resultBear.AddComponent<SkeletonAnimator>();
    resultAnimator.SetSortingLayer("Foreground");
    // At 1020 the character is drawn over the other pictures in this layer: the backdrop at 1000,
    // the coin window's stars at 1005 and the shop's preview bear at 1010.
    resultAnimator.SetSortingOrder(kBehindWindows + 20);
    resultBear.AddComponent<BoatRipple>().hull = &resultAnimator;
    auto& resultAnimation = resultBear.AddComponent<GameResultBearUIAnimation>();
    resultAnimation.targetSkeletonAnimation = &resultAnimator;
    // A scene without a rod is allowed; `playAngler` then keeps its default value. With one, it
    // names the rod's object, the rope and the hook.
    if (FRod* rod = context.rod.Get())
        resultAnimation.playAngler = {&rod->Object(), rod->rope.Get(), rod->hook.Get()};
    // Starts switched off, so the character is not drawn until something activates it.
    resultBear.SetActive(false);
    resultPart.gameResultBearUIAnimation = &resultAnimation;

    game.gamePart = &gamePart;
    game.pausePart = &pausePart;
    game.resultPart = &resultPart;
    game.shopUI = &shopWindow;
    game.uiPartsTransitionDelay = 0.25f;
    // The panels' clicks go to GameUI and not to the panels themselves, as most of them lead from
    // one panel or window to another.
    gamePart.pauseButton->onClick.Add([&game] { game.OnPauseButtonClick(); });
    pausePart.resumeButton->onClick.Add([&game] { game.OnResumeButtonClick(); });
    pausePart.menuButton->onClick.Add([&game] { game.OnPauseMenuButtonClick(); });
    resultPart.loseMenuButton->onClick.Add([&game] { game.OnResultLoseMenuButtonClick(); });
    resultPart.winMenuButton->onClick.Add([&game] { game.OnResultWinMenuButtonClick(); });
    resultPart.loseRetryButton->onClick.Add([&game] { game.OnRetryButtonClick(); });
    resultPart.winNextLevelButton->onClick.Add([&game] { game.OnResultWinNextLevelButtonClick(); });
    resultPart.winWatchAdButton->onClick.Add([&game] { game.OnResultWinWatchAdButtonClick(); });
    resultPart.shopButton->onClick.Add([&game] { game.OnShopButtonClick(); });

    // The shop's preview: a "camera" object holding the preview bear where the window leaves
    // its picture area open, and the backdrop behind both.
    auto& backdrops = engine.Assets().Create<WindowBackdrops>("WindowBackdrops");
    // The full view in world units, twice the half sizes. It is read once, so the backdrop and the
    // distances below keep the size the camera had at build time.
    const Vec2 screen{engine.GetCamera().HalfWidth() * 2.0f, engine.GetCamera().HalfHeight() * 2.0f};
    // The recipe only describes a backdrop and may run after this function has returned, which is
    // why it captures `screen` by value.
    backdrops.recipes.emplace_back("ShopBackdrop", [screen](SceneObject& backdrop) {
        auto& sprite = backdrop.AddComponent<SpriteRenderer>();
        sprite.image = "ui_shop_backdrop";
        sprite.size = screen;
        sprite.edgeBleed = SpriteRenderer::kTallScreenBleed;
        sprite.SetSortingLayer("Foreground");
        // The lowest order used here, so that the stars and characters are drawn in front of it.
        sprite.SetSortingOrder(kBehindWindows);
    });
    SceneObject& backdropHolder = engine.CreateObject("ShopBackdrops", &ui);
    auto& switchBackground = backdropHolder.AddComponent<SwitchBackground>();
    // Takes addresses inside the vector. Another recipe has to be added above this loop; growing
    // the vector afterwards could move the elements and leave these pointers dangling.
    for (const Template& recipe : backdrops.recipes)
        switchBackground.backgroundPrefabs.push_back(&recipe);

    // The bear hangs under this object, so switching the one object on or off shows or hides the
    // picture. The shop and the coin window both receive it.
    SceneObject& previewCamera = engine.CreateObject("ShopPreviewCamera", &ui);
    previewCamera.AddComponent<ScreenTopAnchor>(); // the preview area hangs from the top
    previewCamera.AddComponent<ScreenTopAnchor>(); // the preview area hangs from the top
    SceneObject& previewBear = engine.CreateObject("ShopPreviewBear", &previewCamera);
    // Used both as the bear's position and as the slide's resting place, so that the two cannot
    // drift apart. Layout y 640 is the middle of the screen, world y 0.
    const Vec3 previewRest{0.0f, WorldY(engine, 640.0f), 0.0f};
    previewBear.SetLocalPosition(previewRest);
    previewBear.SetLocalScale({1.8f, 1.8f, 1.0f});
    auto& previewAnimator = previewBear.AddComponent<SkeletonAnimator>();
    previewAnimator.SetSortingLayer("Foreground");
    previewAnimator.SetSortingOrder(kBehindWindows + 10);
    auto& previewSwitch = previewBear.AddComponent<SwitchBearSkeletonDataAsset>();
    // The switch and the slide form a chain: the slide works through the switch, and the switch
    // through this animator. The tabs below are given the first two.
    previewSwitch.targetSkeletonAnimation = &previewAnimator;
    auto& previewSlide = previewBear.AddComponent<ShopPreviewBearSlide>();
    previewSlide.switchBearAnimation = &previewSwitch;
    previewSlide.restPosition = previewRest;
    // The screen's edge is 0.5 of the width from the middle, so the bear's centre ends up 0.3 of a
    // screen width beyond it.
    previewSlide.slideDistance = screen.x * 0.8f; // from the middle to well past the edge
    // Switched off until a window that uses the preview needs it.
    previewCamera.SetActive(false);

    // The shop.
    shopWindow.backButton = &menuButton(shopObject, "BackButton");
    // Must be set before the tabs are built, because `tab` copies this pointer into each of them.
    // Both tabs therefore share one coin counter.
    shopWindow.moneyBar = &moneyBar(shopObject);
    shopWindow.donateUI = &donate;
    shopWindow.playerCoins = context.coins;
    shopWindow.shopRenderTextureCamera = &previewCamera;
    shopWindow.previewBearAnim = &previewBear;
    shopWindow.previewBearSwitchAnim = &previewSwitch;
    shopWindow.switchBackground = &switchBackground;
    shopWindow.shopWindowContainerName = "ShopWindow";
    shopWindow.shopWindowShowAnimationStyleClass = kHidden;
    // The skins are looked up on the same scene object as the characters, so context.characters
    // has to be set here; it is dereferenced without a check.
    auto* skinsSource = context.characters->Object().GetComponent<SkinsShopItems>();
    // Called once for the characters and once for the skins. Both tabs put their controls on the
    // shop's object under the same element names, "PrevButton", "BuyButton" and so on; what sets
    // them apart is the tab's container and its data source.
    auto tab = [&](const char* name, ShopItemsDataSource* source) {
        auto& t = shopObject.AddComponent<ShopTabLayoutUIComponent>();
        t.containerName = name;
        auto arrow = [&](const char* arrowName) {
            // The arrows follow the naming rule of the menu buttons, "PrevButton" with
            // "PrevButtonFace", but are a component type of their own and so cannot come from
            // `menuButton`.
            auto& a = shopObject.AddComponent<ShopArrowButtonUIComponent>();
            a.containerName = arrowName;
            a.backgroundName = std::string(arrowName) + "Face";
            a.pointerDownStyleClass = kPressed;
            a.pointerDownAnimationDuration = kPressDuration;
            withClickSound(a.onClickSound, click);
            return &a;
        };
        t.previousItemButton = arrow("PrevButton");
        t.nextItemButton = arrow("NextButton");
        auto& buy = shopObject.AddComponent<ShopBuyButtonUIComponent>();
        buy.containerName = "BuyButton";
        buy.backgroundName = "BuyButtonFace";
        buy.labelName = "BuyButtonLabel";
        buy.iconName = "BuyButtonIcon";
        buy.pointerDownStyleClass = kPressed;
        buy.pointerDownAnimationDuration = kPressDuration;
        buy.unaffordableStyleClass = "unaffordable";
        withClickSound(buy.onClickSound, click);
        // A refusal has its own callback list, next to the one for the ordinary click, so the two
        // sounds are chosen by the button and not by the tab.
        withClickSound(buy.onRefuseSound, refuse);
        t.shopBuyButton = &buy;
        t.selectButton = &menuButton(shopObject, "SelectButton");
        // Selecting and being selected are two separate buttons. Only the first is given a click
        // action below; this one gets none.
        t.selectedButton = &menuButton(shopObject, "SelectedButton");
        t.moneyBar = shopWindow.moneyBar;
        t.playerCoins = context.coins;
        t.shopItemsDataSource = source;
        t.gameState = &session;
        t.language = language;
        // Both tabs drive the same preview bear, so the tab that acted last decides what it shows.
        t.switchBearAnimation = &previewSwitch;
        t.previewBearSlide = &previewSlide;
        t.coinsLayerName = "ShopCoinsLayer";
        t.itemNameLabelName = "ItemName";
        t.pageDotsName = "PageDots";
        t.pageDotStyleClass = "page-dot";
        t.pageDotActiveStyleClass = "active";
        // `t` refers to the component on the shop's object, so the handlers stay valid after this
        // builder returns, and each tab's arrows move only that tab.
        t.previousItemButton->onClick.Add([&t] { t.SwitchToPreviousPurchaseItem(); });
        t.nextItemButton->onClick.Add([&t] { t.SwitchToNextPurchaseItem(); });
        buy.onClick.Add([&t] { t.TryToBuyCurrentPurchaseItem(); });
        t.selectButton->onClick.Add([&t] { t.TryToSelectCurrentPurchaseItem(); });
        return &t;
    };
    shopWindow.charactersTab = tab("CharactersTab", context.characters.Get());
    shopWindow.skinsTab = tab("SkinsTab", skinsSource);
    auto tabItem = [&](const char* name) {
        auto& item = shopObject.AddComponent<ShopTabItemUIComponent>();
        item.containerName = name;
        item.backgroundName = std::string(name) + "Face";
        item.activeStyleClass = "active";
        item.activeAnimationDuration = 0.1f;
        // Tabs sound different from buttons: they play "ui_tab" where the buttons play "ui_click".
        withClickSound(item.onClickSound, tabClick);
        return &item;
    };
    shopWindow.charactersTabItem = tabItem("CharactersTabItem");
    shopWindow.skinsTabItem = tabItem("SkinsTabItem");
    shopWindow.backButton->onClick.Add([&shopWindow] { shopWindow.OnBackButtonClick(); });
    shopWindow.moneyBar->donateButton->onClick.Add(
        [&shopWindow] { shopWindow.OnMoneyBarDonateButtonClick(); });
    shopWindow.charactersTabItem->onClick.Add([&shopWindow] { shopWindow.OnCharactersTabItemClick(); });
    shopWindow.skinsTabItem->onClick.Add([&shopWindow] { shopWindow.OnSkinsTabItemClick(); });

    // The coin window, with its four star pictures.
    donate.backButton = &menuButton(donateObject, "BackButton");
    donate.moneyBar = &moneyBar(donateObject);
    auto& giftItem = donateObject.AddComponent<DonateItemUIComponent>();
    giftItem.containerName = "DailyGiftItem";
    giftItem.textName = "DailyGiftText";
    // A button of the coin window, named "<name>" with "<name>Face" and "<name>Label" in it.
    auto donateButton = [&](const std::string& name, const SoundClipPtr& sound) -> DonateButtonUIComponent& {
        // Unlike `menuButton` this also names a label, because the coin window has text keys of
        // its own for these buttons. The sound is a parameter, since the gift rings with coins and
        // the ad button just clicks.
        auto& button = donateObject.AddComponent<DonateButtonUIComponent>();
        button.containerName = name;
        button.backgroundName = name + "Face";
        button.labelName = name + "Label";
        button.pointerDownStyleClass = kPressed;
        button.pointerDownAnimationDuration = kPressDuration;
        withClickSound(button.onClickSound, sound);
        return button;
    };
    auto& giftButton = donateButton("DailyGiftButton", context.sounds->Get("ui_coins"));
    // The gift's button is known in two places, to the item here and to the window as
    // dailyGiftItemButton. Both have to point at the same component.
    giftItem.donateButton = &giftButton;
    auto& adButton = donateButton("RewardedAdButton", click);
    donate.rewardedAdButton = &adButton;
    // Set by BuildAdsAndAnalytics, like the result panel's adReadiness; both pointers lead to the
    // one AdsPlugin.
    donate.rewardedAds = context.rewardedAds;
    donate.rewardedAdCoins = context.rewardedAdCoins;
    donate.rewardedAdLabelKey = "coins.rewardedAd";
    donate.dailyGiftItem = &giftItem;
    donate.dailyGiftItemButton = &giftButton;
    donate.dailyGift = context.dailyGift;
    donate.playerCoins = context.coins;
    // The preview object, the bear and the backdrop switch are the very ones the shop uses.
    // Whatever state one window leaves them in is what the other one finds.
    donate.shopRenderTextureCamera = &previewCamera;
    donate.previewBearAnim = &previewBear;
    donate.switchBackground = &switchBackground;
    donate.shopUI = &shopWindow;
    donate.language = language;
    donate.dailyGiftTextKey = "coins.dailyGift";
    donate.dailyGiftReadyLabelKey = "coins.collect";
    // The button's label has one key for a gift that is ready and one for a gift already taken,
    // with a style class for the latter.
    donate.dailyGiftCollectedLabelKey = "coins.nextTomorrow";
    donate.dailyGiftCollectedStyleClass = "collected";
    donate.donateWindowContainerName = "DonateWindow";
    donate.shopWindowShowAnimationStyleClass = kHidden;
    const SkeletonData* starSkeleton = context.Skeleton("ui_star");
    std::array<SceneObject*, 4> starCameras{};
    std::array<ResetStarsSkeletonAnimation*, 4> stars{};
    // Each star gets a parent object of its own, so the window can switch the four pictures on and
    // off separately.
    for (size_t i = 0; i < 4; ++i) {
        SceneObject& camera = engine.CreateObject("DonateStarCamera" + std::to_string(i + 1), &ui);
        camera.AddComponent<ScreenTopAnchor>();
        camera.AddComponent<ScreenTopAnchor>();
        SceneObject& star = engine.CreateObject("DonateStar" + std::to_string(i + 1), &camera);
        // The factors -1.5, -0.5, 0.5 and 1.5 times 0.22 put the stars at -0.33, -0.11, 0.11 and
        // 0.33 of the screen's width, evenly spaced around the middle. Layout y 330 lies about
        // 0.48 of the half-height above the centre.
        star.SetLocalPosition(
            {(static_cast<float>(i) - 1.5f) * screen.x * 0.22f, WorldY(engine, 330.0f), 0.0f});
        auto& animator = star.AddComponent<SkeletonAnimator>();
        animator.skeletonData = starSkeleton;
        animator.startingAnimation = "twinkle";
        animator.SetSortingLayer("Foreground");
        // Order 1005 is just in front of the backdrop and behind the preview bear.
        animator.SetSortingOrder(kBehindWindows + 5);
        auto& reset = star.AddComponent<ResetStarsSkeletonAnimation>();
        reset.targetSkeletonAnimation = &animator;
        // Switching off the parent keeps the star from showing until the window turns it on.
        camera.SetActive(false);
        starCameras[i] = &camera;
        stars[i] = &reset;
    }
    // The window has four separate fields instead of an array, so the loop's results are handed
    // over one by one. Keep the numbers of the parents and the animations in step.
    donate.donateRenderTextureCamera1 = starCameras[0];
    donate.donateRenderTextureCamera2 = starCameras[1];
    donate.donateRenderTextureCamera3 = starCameras[2];
    donate.donateRenderTextureCamera4 = starCameras[3];
    donate.resetStarsAnim1 = stars[0];
    donate.resetStarsAnim2 = stars[1];
    donate.resetStarsAnim3 = stars[2];
    donate.resetStarsAnim4 = stars[3];
    donate.backButton->onClick.Add([&donate] { donate.OnBackButtonClick(); });
    giftButton.onClick.Add([&donate] { donate.OnDailyGiftButtonClick(); });
    adButton.onClick.Add([&donate] { donate.OnRewardedAdButtonClick(); });
    // The coin window's counter follows the balance as the gift adds to it.
    auto& coinsListener = donateObject.AddComponent<GameEventListener>();
    // The event comes from the context, so the counter follows a change of balance that raises it,
    // whatever caused the change.
    coinsListener.gameEvent = context.coinsChanged;
    // Copied out of the context so that the callback does not depend on it later. The coins object
    // is held as a plain pointer and has to outlive the listener.
    PlayerCoins* coins = context.coins;
    ComponentRef<MoneyBarUIComponent> donateBar = donate.moneyBar;
    coinsListener.response.Add([coins, donateBar] { donateBar->UpdateLabel(*coins); });

    auto& screens = ui.AddComponent<SessionWindows>();
    screens.mainMenuUI = &mainMenu;
    screens.gameUI = &game;
    screens.shopUI = &shopWindow;
    screens.activeUserInterfacesCallStack = context.callStack;
    screens.fader = context.fader;
    // The link back from the game session to its windows. SessionWindows is filled in completely
    // before the session gets its address.
    session.screens = &screens;

    // Made once every window it names exists and is wired. It shares the call stack that `window`
    // and SessionWindows were given, so they all work on the same record of open windows.
    auto& startup = engine.CreateObject("UIStartup", &ui).AddComponent<UIStartup>();
    startup.activeUserInterfacesCallStack = context.callStack;
    startup.mainMenuUI = &mainMenu;
    startup.shopUI = &shopWindow;
    startup.donateUI = &donate;
    startup.gameUI = &game;
    startup.leaveGameUI = &leave;
    startup.settingsUI = &settings;
    // If `window` noted a missing element, the result is false with that message and the save
    // notice is not built at all. Otherwise the notice decides the outcome.
    return error.empty() && BuildSaveNotice(context, root, error);
}

} // namespace reelbay
