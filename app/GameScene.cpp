/*
 * Turns the data folder into a running scene. The constructor puts the designer data among the
 * engine's assets; Build then loads that data, creates the shared assets and instantiates one
 * template whose parts find each other through SceneContext. The order matters: CreateAssets reads
 * the level catalogue and the star chests that LoadData leaves in the context, and BuildSession
 * hands out the assets that CreateAssets made. A load or a part that fails ends Build with false.
 * In a built scene StartLevel fades, then has the session reset and load the level.
 */
#include "app/GameScene.h"

#include "app/SceneParts.h"
#include "engine/animation/SkeletonData.h"
#include "engine/animation/SkeletonLibrary.h"
#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Renderer.h"
#include "engine/effects/Effects.h"
#include "game/GameStates.h"
#include "game/audio/SoundBank.h"
#include "game/events/AudioPlaySoundGameEvent.h"
#include "game/events/AudioSetVolumeGameEvent.h"
#include "game/events/GameEvent.h"
#include "game/events/GameObjectLifecycleEventsCallbacks.h"
#include "game/sealife/BackgroundCatalogue.h"
#include "game/sealife/CameraWorldspaceCoordinatesInitializer.h"
#include "game/session/GameState.h"
#include "game/session/LevelCatalogue.h"
#include "game/session/LevelIntro.h"
#include "game/session/SetupFrameRate.h"
#include "game/shared/CameraWorldspaceCoordinates.h"
#include "game/shop/Character.h"
#include "game/shop/CharactersShopItems.h"
#include "game/shop/RewardedAdCoins.h"
#include "game/shop/ShopCatalogue.h"
#include "game/shop/Skin.h"
#include "game/shop/SkinsShopItems.h"
#include "game/shop/StarChests.h"
#include "game/state/DailyGift.h"
#include "game/state/LanguageSetting.h"
#include "game/state/LevelStars.h"
#include "game/state/MotionSetting.h"
#include "game/state/PlayerCoins.h"
#include "game/state/Save.h"
#include "game/state/SoundState.h"
#include "game/state/StarRules.h"
#include "services/ServicesState.h"
#include "ui/framework/Fader.h"
#include "ui/framework/UserInterfacesCallStack.h"

namespace reelbay {

// The result can be null, which bindSkeleton in LoadData takes as a missing skeleton, so a caller
// has to check it.
SkeletonData* SceneContext::Skeleton(std::string_view name) const {
    return engine.Assets().Find<SkeletonData>(std::string(name));
}

std::filesystem::path GameScene::DefaultDataRoot() {
    return DataFolder();
}

namespace {

// The designer data that the scene's components point into: the backgrounds' templates, the
// shop's items, the level rules, the sounds. It is one of the engine's assets, and an engine
// removes its objects before its assets, so the data outlives every component whoever owns
// this scene.
class DesignerData : public DataAsset {
public:
    ShopCatalogue shop;
    BackgroundCatalogue backgrounds;
    LevelCatalogue levels;
    StarRules starRules;
    SoundBank sounds;
};

} // namespace

// The pointers taken here lead into one DesignerData asset that holds nothing from the disk yet.
// LoadData fills its members in place, so the pointers stay good and need no second wiring after
// the load.
GameScene::GameScene(Engine& target, std::filesystem::path root) : context{target, std::move(root), {}} {
    // Every scene starts its game from the initial values.
    EmplaceGameStates(target);
    target.Context().Emplace<ServicesState>();
    auto& data = target.Assets().Create<DesignerData>("DesignerData");
    levels = &data.levels;
    starRules = &data.starRules;
    context.shop = &data.shop;
    context.backgrounds = &data.backgrounds;
    context.levels = &data.levels;
    context.starRules = &data.starRules;
    context.sounds = &data.sounds;
}

GameScene::~GameScene() = default;

// Dereferences a pointer that BuildSession sets, so it may be called only once Build has
// succeeded. The same goes for Characters.
GameState& GameScene::Session() const {
    return *context.session;
}

CharactersShopItems& GameScene::Characters() const {
    return *context.characters;
}

// Reads the files in the order they depend on each other and returns at the first that fails, with
// `error` filled by that loader. The chests come last because they need the highest level and the
// shop's characters. The second half then turns the names stored in the characters and skins into
// pointers.
bool GameScene::LoadData(std::string& error) {
    Engine& engine = context.engine;
    const auto& data = context.dataRoot;
    // The folders are compared as written paths, so shared skeletons read under another spelling
    // of the same folder do not match, and the folder is read again.
    if (sharedSkeletons && sharedSkeletons->Folder() == data / "skeletons")
        sharedSkeletons->CopyInto(engine.Assets());
    else if (!SkeletonLibrary::LoadFolder(data / "skeletons", engine.Assets(), &error, skeletonReading))
        return false;
    if (!Effects::Of(engine).LoadLibrary(data / "effects", &error))
        return false;
    SoundBank& sounds = *context.sounds;
    if (!sounds.LoadFolder(data / "sounds", &error))
        return false;
    if (!context.shop->LoadFromFile(data / "shop" / "characters.json", engine, &error))
        return false;
    if (!context.backgrounds->LoadFromFile(data / "levels" / "backgrounds.json", &error))
        return false;
    if (!levels->LoadFromFile(data / "levels" / "levels.json", &error))
        return false;
    levels->GiveStarShares(*starRules);
    auto& chests = engine.Assets().Create<StarChests>("StarChests");
    // The second argument is the largest number of stars the levels can give: with 20 levels,
    // twenty times kMostStars. The levels must therefore be loaded before this line.
    if (!chests.LoadFromFile(data / "shop" / "chests.json", StarRules::kMostStars * levels->HighestLevel(),
                             context.shop->Characters(), &error))
        return false;
    context.starChests = &chests;

    // The catalogue names its skeletons and sounds. A skeleton that is missing, or lacks an
    // animation the game starts on it, would leave the bear invisible or frozen: refused. A
    // skeleton still unread is not read for that: its folder was checked where it came from.
    const bool checkAnimations = skeletonReading == SkeletonLibrary::Reading::AllAtStart;
    // Goes false at the first bad skeleton and keeps later ones from overwriting `error`, so the
    // message names the first problem found. The loop still runs to its end, and the result is
    // returned after it.
    bool bound = true;
    // Looks a skeleton up by name and returns it, null included, while noting any failure in
    // `bound` and `error`. The animation names are only looked at during the call, so views of the
    // character's own strings are enough.
    auto bindSkeleton = [&](const std::string& name, std::initializer_list<std::string_view> animations) {
        SkeletonData* skeleton = context.Skeleton(name);
        const std::string file = (context.dataRoot / "skeletons" / (name + ".json")).string();
        // An empty name is allowed to find nothing: the pointer stays null and the load goes on.
        // Only a name that was given and has no skeleton is an error.
        if (!skeleton && !name.empty() && bound) {
            error = "characters.json: no skeleton \"" + name + "\" in " +
                    (context.dataRoot / "skeletons").string();
            bound = false;
        }
        for (std::string_view animation : animations)
            if (skeleton && bound && checkAnimations && !skeleton->FindAnimation(animation)) {
                error = file + ": has no animation \"" + std::string(animation) + "\", which the game plays";
                bound = false;
            }
        return skeleton;
    };
    for (Character* character : context.shop->Characters()) {
        character->skeletonDataAsset = bindSkeleton(character->skeletonDataName, {"idle"});
        character->userInterfaceSkeletonDataAsset = bindSkeleton(
            character->userInterfaceSkeletonDataName,
            {character->userInterfaceWinAnimationName, character->userInterfaceLoseAnimationName});
        character->jellyfishAudio = sounds.Get(character->jellyfishAudioName);
        character->sharkAudio = sounds.Get(character->sharkAudioName);
        character->selectAudio = sounds.Get(character->selectAudioName);
        character->loseAudio = sounds.Get(character->loseAudioName);
        character->winAudio = sounds.Get(character->winAudioName);
        for (Skin* skin : character->skins)
            skin->skeletonDataAsset = bindSkeleton(skin->skeletonDataName, {"idle"});
    }
    return bound;
}

// The engine's registry owns what is created here and the context keeps plain pointers. Parts that
// should work together must be given the same pointer from the context; a second asset of the same
// type would be a separate event or setting.
void GameScene::CreateAssets() {
    DataAssetRegistry& assets = context.engine.Assets();
    SceneContext& c = context;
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

    c.coins = &assets.Create<PlayerCoins>("PlayerCoins");
    c.coins->playerCoinsStoreKey = "PlayerCoins";
    c.coins->saveWhenCoinsChanged = true;
    c.coins->playerCoinsUpdateEvent = c.coinsChanged;
    // Keeps the address of the store in use at this moment, as the other assets below do. A store
    // given to the engine after Build would not reach them.
    c.coins->store = &c.engine.Store();

    // The music and the sounds are switched apart; a save from before that kept one switch
    // under "SoundState", which both start from.
    auto soundSetting = [&c, &assets](const char* name, const char* key) {
        SoundState& setting = assets.Create<SoundState>(name);
        setting.storeKey = key;
        setting.fallbackStoreKey = "SoundState";
        setting.defaultValueWhenNoSaveFound = true;
        setting.saveWhenStateChanged = true;
        // Both settings raise the same event, so its listeners run whichever of the two switches
        // changed.
        setting.soundStateUpdateEvent = c.soundChanged;
        setting.store = &c.engine.Store();
        return &setting;
    };
    c.sound = soundSetting("SoundState", "SoundsOn");
    c.music = soundSetting("MusicState", "MusicOn");

    c.motion = &assets.Create<MotionSetting>("MotionSetting");
    c.motion->storeKey = "ReducedMotion";
    c.motion->store = &c.engine.Store();
    c.motion->tweens = &Effects::Of(c.engine).tweens;

    c.dailyGift = &assets.Create<DailyGift>("DailyGift");
    c.dailyGift->store = &c.engine.Store();
    c.dailyGift->playerCoins = c.coins;
    c.rewardedAdCoins = &assets.Create<RewardedAdCoins>("RewardedAdCoins");
    c.rewardedAdCoins->store = &c.engine.Store();
    c.rewardedAdCoins->playerCoins = c.coins;
    // A fixed day is copied into the function, so a later SetToday changes nothing in a built
    // scene. The daily gift and the ad coins get the same function and so pass into a new day
    // together. With no day set, both keep the `today` they were created with.
    if (today) {
        c.dailyGift->today = [day = *today] { return day; };
        c.rewardedAdCoins->today = c.dailyGift->today;
    }

    c.levelStars = &assets.Create<LevelStars>("LevelStars");
    c.levelStars->store = &c.engine.Store();
    c.levelStars->rules = c.starRules;
    // Copied once from the loaded catalogue, so it would not follow a catalogue that is loaded
    // again later.
    c.levelStars->levelCount = c.levels->HighestLevel();

    // The chests were created and filled by LoadData; what is added here are the links to the
    // player's side, which did not exist at that time.
    c.starChests->store = &c.engine.Store();
    c.starChests->levelStars = c.levelStars;
    c.starChests->playerCoins = c.coins;
}

bool GameScene::Build(std::string& error) {
    if (!LoadData(error))
        return false;
    // Set before any part is built, because parts pick their layer by name, as the fade's cover
    // does with "Fader".
    context.engine.SetSortingLayers({"Background", "Default", "Foreground", "UI", "Fader"});
    CreateAssets();
    if (!LoadLanguages(context, error))
        return false;
    if (!BuildSeaLife(context, error) || !LoadAlbum(context, error))
        return false;

    // The template's function has no return value, so the outcome leaves it through this captured
    // variable. It is meaningful only after Instantiate has run the function.
    bool built = true;
    // Built as one template, so every component is configured before any Awake runs, as
    // when a scene loads; creation order is Awake order.
    Template scene("Scene", [&](SceneObject& root) {
        // BuildSession and BuildCatchRecorder run even when this step fails, since neither reports
        // a failure. The chain after them starts from `built`, so the first false skips the
        // remaining parts and leaves its message in `error`.
        built = BuildAdsAndAnalytics(context, root, error);
        BuildSession(root);
        BuildCatchRecorder(context, root);
        built = built && BuildAudio(context, root, error) && BuildMap(context, root, error) &&
                BuildPlayScreen(context, root, error) && BuildWindows(context, root, error);
        // A scene that stopped half-wired never wakes.
        if (!built)
            root.SetActive(false);
    });
    context.engine.Instantiate(scene, {}, Quaternion::Identity());
    return built;
}

// Runs after BuildAdsAndAnalytics and before the audio, the map, the play screen and the windows.
// Those later parts can thus be wired to the session, the shop items and the fade, whose pointers
// are put into the context here.
void GameScene::BuildSession(SceneObject& root) {
    Engine& engine = context.engine;
    SceneContext& c = context;
    // The saved coins and sound setting come back first, before anything reads them.
    auto& restore =
        engine.CreateObject("PlayerStateRestore", &root).AddComponent<GameObjectLifecycleEventsCallbacks>();
    // Capturing the reference `c` captures the context it refers to, not the local name, so the
    // callback stays valid after this method returns. The context belongs to the scene, which is
    // why each connection is kept in `connections`: it is destroyed before the context and takes
    // the callbacks along.
    connections.emplace_back(restore.onAwake.Add([&c] { c.coins->RestoreFromStore(); }));
    connections.emplace_back(restore.onAwake.Add([&c] { c.sound->RestoreFromStore(); }));
    connections.emplace_back(restore.onAwake.Add([&c] { c.music->RestoreFromStore(); }));
    connections.emplace_back(restore.onAwake.Add([&c] { c.motion->RestoreFromStore(); }));
    connections.emplace_back(restore.onAwake.Add([&c] { c.language->RestoreFromStore(); }));
    connections.emplace_back(restore.onAwake.Add([&c] { c.levelStars->RestoreFromStore(); }));
    connections.emplace_back(restore.onAwake.Add([&c] { c.starChests->RestoreFromStore(); }));

    SceneObject& shopObject = engine.CreateObject("ShopItems", &root);
    c.characters = &shopObject.AddComponent<CharactersShopItems>();
    c.characters->characters = c.shop->Characters();
    shopObject.AddComponent<SkinsShopItems>().charactersShopItems = c.characters;

    engine.CreateObject("Save", &root).AddComponent<Save>();

    auto& bounds =
        engine.CreateObject("CameraBounds", &root).AddComponent<CameraWorldspaceCoordinatesInitializer>();
    bounds.targetCamera = &engine.GetCamera();
    bounds.cameraWorldspaceCoordinates = c.cameraBounds;

    SceneObject& controller = engine.CreateObject("GameController", &root);
    controller.AddComponent<SetupFrameRate>();
    GameState& session = controller.AddComponent<GameState>();
    c.session = &session;
    session.charactersShopItems = c.characters;
    session.playerCoins = c.coins;
    // Copies the pointer as it stands now, so whatever sets the context's analytics has to run
    // before BuildSession.
    session.analytics = c.analytics;
    session.levels = c.levels;
    session.levelStars = c.levelStars;
    c.levelIntro = &controller.AddComponent<LevelIntro>();
    session.levelIntro = c.levelIntro;
    session.playMusic1GameEvent = c.playMusic1;
    session.playMusic2GameEvent = c.playMusic2;
    session.audioSetMusic1VolumeGameEvent = c.music1Volume;
    session.audioSetMusic2VolumeGameEvent = c.music2Volume;
    session.audioSetVolumeLoopGameEvent = c.loopVolume;
    session.audioStopLoopGameEvent = c.stopLoop;

    SceneObject& faderObject = engine.CreateObject("Fader", &root);
    auto& cover = faderObject.AddComponent<SpriteRenderer>();
    cover.image = "fade";
    cover.color = {0.02f, 0.13f, 0.25f, 0.0f};
    // Twice the half extents covers the whole camera view: halves of 3.6 and 6.4 give a cover of
    // 7.2 by 12.8. The size is taken once, when the scene is built.
    cover.size = {engine.GetCamera().HalfWidth() * 2.0f, engine.GetCamera().HalfHeight() * 2.0f};
    cover.edgeBleed = SpriteRenderer::kTallScreenBleed; // a taller screen fades whole
    cover.SetSortingLayer("Fader");
    c.fader = &faderObject.AddComponent<Fader>();
    c.fader->targetSpriteRenderer = &cover;
    // The cover begins with an alpha of 0 on an inactive object, so nothing of it shows until a
    // fade is asked for.
    faderObject.SetActive(false);
}

// The caller keeps `level` within the catalogue's range, as GameSession::Start does for its
// option. Build must have succeeded, since the fade and the session are used at once.
void GameScene::StartLevel(int level) {
    SessionState& session = SessionOf(context.engine);
    // The flag spans the time from the request to the fade's callback. If level 3 is asked for
    // while level 2 is still fading, the call returns here and currentLevel stays 2.
    if (*levelStarting) {
        Log::Warn("GameScene: level {} asked for while level {} is still starting; ignored", level,
                  session.currentLevel);
        return;
    }
    *levelStarting = true;
    session.isAnyButtonPressed = true;
    // Set before the fade begins, so a request refused meanwhile can name the starting level in
    // its log line.
    session.currentLevel = level;
    // The session pointer and the shared flag are captured by value. The flag is cleared first, so
    // from then on a new request is accepted; the bear and rod are reset before LoadLevel, so the
    // level begins with both in their starting state.
    context.fader->StartAnimation([session = context.session, starting = levelStarting] {
        *starting = false;
        session->resetBearAndRod();
        session->LoadLevel();
    });
}

} // namespace reelbay
