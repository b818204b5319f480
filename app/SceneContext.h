#pragma once

#include "engine/core/ComponentRef.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace reelbay {

class AdReadiness;
class AlbumCatalogue;
class AudioPlaySoundGameEvent;
class AudioSetVolumeGameEvent;
class BackgroundCatalogue;
class CameraWorldspaceCoordinates;
class CharactersShopItems;
class DailyGift;
class Engine;
class FRod;
class FishAlbum;
class Fader;
class GameEvent;
class GameState;
class LevelCatalogue;
class MotionSetting;
class LanguageSetting;
class LevelIntro;
class LevelStars;
class PlayerCoins;
class RewardedAdCoins;
class RewardedAds;
class SessionAnalytics;
class SceneObject;
class ShopCatalogue;
class SkeletonData;
class SoundBank;
class SoundState;
class StarChests;
class StarRules;
class SpriteRenderer;
class UiLayout;
class UserInterfacesCallStack;

// What the parts of the scene assembly share: the engine, the loaded designer data, the
// shared assets and event channels, and the components other parts wire to. GameScene fills
// it in order; each part reads what exists before it.
struct SceneContext {
    Engine& engine;
    // The game's designer data (data/).
    std::filesystem::path dataRoot;
    // The player's folder (saves, logs, local service records); empty in tests.
    std::filesystem::path dataDir;
    // Whether the game can close itself; a page in a browser cannot, so it offers no exit.
    bool canQuit = true;
    // The system's locale ("de_DE.UTF-8", a browser's "pt-BR"), which picks the first language.
    std::string systemLocale = {};

    // Designer data.
    ShopCatalogue* shop = nullptr;
    BackgroundCatalogue* backgrounds = nullptr;
    const LevelCatalogue* levels = nullptr;
    const StarRules* starRules = nullptr;
    SoundBank* sounds = nullptr;
    const AlbumCatalogue* albumCatalogue = nullptr;

    // Shared assets.
    PlayerCoins* coins = nullptr;
    SoundState* sound = nullptr; // the sounds
    SoundState* music = nullptr;
    DailyGift* dailyGift = nullptr;
    RewardedAdCoins* rewardedAdCoins = nullptr;
    MotionSetting* motion = nullptr;
    LanguageSetting* language = nullptr;
    LevelStars* levelStars = nullptr;
    StarChests* starChests = nullptr;
    UserInterfacesCallStack* callStack = nullptr;
    CameraWorldspaceCoordinates* cameraBounds = nullptr;
    FishAlbum* album = nullptr;

    // Event channels.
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

    // The services, as the game sees them.
    SessionAnalytics* analytics = nullptr;
    const AdReadiness* ads = nullptr;
    RewardedAds* rewardedAds = nullptr;

    // Components built so far.
    ComponentRef<GameState> session = {};
    ComponentRef<LevelIntro> levelIntro = {};
    ComponentRef<CharactersShopItems> characters = {};
    ComponentRef<Fader> fader = {};
    // The angler's rod and the hook's sprite.
    ComponentRef<FRod> rod = {};
    ComponentRef<SpriteRenderer> hookSprite = {};

    // A skeleton of data/skeletons by file name (without ".json"); null when there is none.
    SkeletonData* Skeleton(std::string_view name) const;
};

} // namespace reelbay
