#pragma once

#include "app/GameScene.h"
#include "app/SceneParts.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "game/angler/Bear.h"
#include "game/audio/SoundBank.h"
#include "game/events/AudioPlaySoundGameEvent.h"
#include "game/events/AudioSetVolumeGameEvent.h"
#include "game/events/GameEvent.h"
#include "game/session/GameState.h"
#include "game/shop/CharactersShopItems.h"
#include "game/shop/SkinsShopItems.h"
#include "game/state/DailyGift.h"
#include "game/state/MotionSetting.h"
#include "game/state/PlayerCoins.h"
#include "game/state/SoundState.h"
#include "ui/framework/UserInterfacesCallStack.h"
#include "ui/levelmap/LevelMap.h"
#include "ui/levelmap/SelectLevelHorizontalScrolling.h"

#include <gtest/gtest.h>
#include <string>

namespace reelbay::testing {

// The game's windows built by the game's own assembly (BuildWindows) on the game's layout,
// around a session whose object stays off (the tests set the session's values themselves)
// and a map that is only its scroller. The shop has no items and the sound bank no clips
// unless a test adds them before Build.
class WindowsScene {
public:
    explicit WindowsScene(Engine& target)
        : engine(target), context{target, GameScene::DefaultDataRoot(), {}} {
        DataAssetRegistry& assets = engine.Assets();
        context.sounds = &sounds;
        context.playSound = &assets.Create<AudioPlaySoundGameEvent>("AudioPlaySoundGameEvent");
        context.music2Volume = &assets.Create<AudioSetVolumeGameEvent>("AudioSetMusic2VolumeGameEvent");
        context.loopVolume = &assets.Create<AudioSetVolumeGameEvent>("AudioSetVolumeLoopGameEvent");
        context.coinsChanged = &assets.Create<GameEvent>("PlayerCoinsUpdateGameEvent");
        context.callStack = &assets.Create<UserInterfacesCallStack>("UserInterfacesCallStack");
        context.coins = &assets.Create<PlayerCoins>("PlayerCoins");
        context.coins->store = &engine.Store();
        context.coins->playerCoinsStoreKey = "PlayerCoins";
        context.coins->playerCoinsUpdateEvent = context.coinsChanged;
        context.sound = &assets.Create<SoundState>("SoundState");
        context.sound->store = &engine.Store();
        context.sound->storeKey = "SoundState";
        context.music = &assets.Create<SoundState>("MusicState");
        context.music->store = &engine.Store();
        context.music->storeKey = "MusicOn";
        context.motion = &assets.Create<MotionSetting>("MotionSetting");
        context.motion->store = &engine.Store();
        context.motion->storeKey = "ReducedMotion";
        context.dailyGift = &assets.Create<DailyGift>("DailyGift");
        context.dailyGift->store = &engine.Store();
        context.dailyGift->playerCoins = context.coins;
        context.dailyGift->today = [this] { return today; };
        std::string error;
        EXPECT_TRUE(LoadLanguages(context, error)) << error;

        items = &engine.CreateObject("ShopItems");
        items->SetActive(false); // the sources restore their items when they wake
        context.characters = &items->AddComponent<CharactersShopItems>();
        items->AddComponent<SkinsShopItems>().charactersShopItems = context.characters;

        SceneObject& sessionObject = engine.CreateObject("GameController");
        sessionObject.SetActive(false);
        context.session = &sessionObject.AddComponent<GameState>();
        context.session->playerCoins = context.coins;
        context.session->audioSetVolumeLoopGameEvent = context.loopVolume;
        context.session->audioSetMusic2VolumeGameEvent = context.music2Volume;
        context.session->charactersShopItems = context.characters;
        // The map under the windows: only its scroller, which the session blocks and frees.
        SceneObject& map = engine.CreateObject("MapPicture");
        map.SetActive(false); // woken once wired
        auto& levelMap = map.AddComponent<LevelMap>();
        levelMap.selectLevelHorizontalScrolling = &map.AddComponent<SelectLevelHorizontalScrolling>();
        context.session->levelMap = &levelMap;
        map.SetActive(true);
        // The bears a selection in the shop dresses again: the player's (asleep) and the map's.
        SceneObject& bear = engine.CreateObject("Bear");
        bear.SetActive(false);
        context.session->gameBear = &bear.AddComponent<Bear>();
        context.session->selectLevelBear = &engine.CreateObject("MapBear");
    }

    // Builds the windows as one template, as the game does, so every component is wired
    // before any wakes; their start-up runs in the first frame.
    void Build() {
        items->SetActive(true);
        bool built = false;
        std::string error;
        Template scene("Scene", [&](SceneObject& root) { built = BuildWindows(context, root, error); });
        engine.Instantiate(scene, {}, Quaternion::Identity());
        ASSERT_TRUE(built) << error;
    }

    template <typename T>
    T& Window(const std::string& objectName) const {
        SceneObject* object = engine.Find(objectName);
        EXPECT_NE(object, nullptr) << objectName;
        return *object->GetComponent<T>();
    }

    Engine& engine;
    // The date the daily gift sees.
    CalendarDay today = *CalendarDay::Parse("2026-03-02");
    SoundBank sounds;
    SceneContext context;
    SceneObject* items = nullptr;
};

} // namespace reelbay::testing
