/*
 * Builds a small bear, rod, rope and hook scene in code, so that tests can step it frame by frame
 * without game assets. The constructor first fills the engine with the game states, then makes the
 * skeleton, bounds and sound channels, then the shop, and last the scene objects, which are wired
 * to what the earlier steps made. The play root stays off until a test calls StartPlay. From then
 * on tests drive the scene with taps and steps, and read it back through the angler's state, the
 * bear's animation and one shared list of sounds.
 */
#pragma once

#include "engine/animation/SkeletonAnimator.h"
#include "engine/animation/SkeletonData.h"
#include "engine/core/Collider.h"
#include "engine/core/Engine.h"
#include "engine/core/Renderer.h"
#include "engine/core/SceneObject.h"
#include "game/GameStates.h"
#include "game/angler/AnglerState.h"
#include "game/angler/Bear.h"
#include "game/angler/FRod.h"
#include "game/events/AudioPlaySoundGameEvent.h"
#include "game/events/GameEvent.h"
#include "game/events/IEventListener.h"
#include "game/sealife/Fish.h"
#include "game/session/GameState.h"
#include "game/shared/CameraWorldspaceCoordinates.h"
#include "game/shared/SessionState.h"
#include "game/shop/Character.h"
#include "game/shop/CharactersShopItems.h"
#include "game/shop/Skin.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace reelbay::test {

// Writes down the clips raised on a sound channel ("" for a plain raise), or "stop".
class ChannelLog : public IEventListener {
public:
    // Several logs may write to one list, which then keeps the order of sounds across channels.
    // The channel and the list are borrowed and must outlive the log's use of them.
    ChannelLog(GameEvent& channel, std::vector<std::string>& out, std::string plainName = "")
        : event(&channel), log(&out), plain(std::move(plainName)) {
        channel.RegisterListener(this);
    }
    void OnEventRaised() override {
        // The callback carries no arguments, so the clip is read from the event itself. A loop
        // channel playing "downLong" is logged as "loop:downLong", and a channel without clips as
        // its plain name.
        if (auto* sound = dynamic_cast<AudioPlaySoundGameEvent*>(event)) {
            const auto& clip = sound->AudioClip();
            log->push_back(plain + (clip ? clip->Name() : "<none>"));
        } else {
            log->push_back(plain);
        }
    }

private:
    GameEvent* event;
    std::vector<std::string>* log;
    std::string plain;
};

// The bear's state, the rod's state and the bear's animation after one frame.
using Frame = std::tuple<bearStates, FRodStates, std::string>;

// A bear with its rod, rope and hook as the game wires them, on a 720 x 1280 screen with the
// camera's half height 5 (W = 2.8125, H = 5). The bear stands at the origin and its rod tip
// bone at (0.5, 0.5), so the tip is inside the water band and can be tapped level with.
// Animation lengths: toFish 0.5 s, idle 1 s, pulls 0.5 s, catch 1 s, crab 0.5 s, skat 1.5 s,
// the five fished-up creatures 0.5 s, whale 0.5 s, happy 1 s.
class AnglerWorld : public ::testing::Test {
protected:
    // Follows from the half height and the screen's shape: 5 * 720 / 1280 = 2.8125.
    static constexpr float kW = 2.8125f;
    static constexpr float kH = 5.0f;

    // The order is fixed: BuildShop uses the skeleton from BuildData, and BuildAngler uses the
    // bounds, the channels and the shop list. Swapping them would wire in null pointers.
    AnglerWorld() {
        EmplaceGameStates(engine);
        BuildData();
        BuildShop();
        BuildAngler();
    }

    void BuildData() {
        skeleton = &engine.Assets().Create<SkeletonData>("bear_test");
        std::string animations;
        const std::vector<std::pair<std::string, float>> lengths = {
            {"toFish", 0.5f}, {"idle", 1.0f},      {"pull_1", 0.5f},  {"pull_2", 0.5f},
            {"pull_3", 0.5f}, {"catch", 1.0f},     {"shoe", 0.5f},    {"can1", 0.5f},
            {"can2", 0.5f},   {"jellyfish", 0.5f}, {"octopus", 0.5f}, {"crab", 0.5f},
            {"skat", 1.5f},   {"whale", 0.5f},     {"happy", 1.0f},   {"shark", 0.5f}};
        // Joins the entries with commas and puts none before the first, as JSON requires. The
        // first entry reads "toFish":{"duration":0.500000}.
        for (const auto& [name, seconds] : lengths)
            animations += (animations.empty() ? "" : ",") + ("\"" + name + "\":{\"duration\":") +
                          std::to_string(seconds) + "}";
        // The "anchor" bone gives the rod tip at (0.5, 0.5), which tests rely on when they place
        // creatures to its left or right.
        const std::string text = R"({"bones":[{"name":"root"},
            {"name":"anchor","parent":"root","x":0.5,"y":0.5},
            {"name":"fish_bone","parent":"root","x":-0.25,"y":0.75}],
            "animations":{)" + animations +
                                 "}}";
        std::string error;
        EXPECT_TRUE(skeleton->LoadFromJson(text, "bear_test.json", &error)) << error;

        bounds = &engine.Assets().Create<CameraWorldspaceCoordinates>("CameraWorldspaceCoordinates");
        bounds->SetBottomLeft({-kW, -kH, 0});
        bounds->SetRightTop({kW, kH, 0});
        playSound = &engine.Assets().Create<AudioPlaySoundGameEvent>("AudioPlaySoundGameEvent");
        playLoop = &engine.Assets().Create<AudioPlaySoundGameEvent>("AudioPlayLoopSoundGameEvent");
        stopLoop = &engine.Assets().Create<GameEvent>("AudioStopLoopGameEvent");
        // All three logs share one list, so a test can check that a "stop" came before the next
        // clip. The prefix tells a looped clip from one played once.
        logs.push_back(std::make_unique<ChannelLog>(*playSound, sounds));
        logs.push_back(std::make_unique<ChannelLog>(*playLoop, sounds, "loop:"));
        logs.push_back(std::make_unique<ChannelLog>(*stopLoop, sounds, "stop"));
    }

    void BuildShop() {
        character = &engine.Assets().Create<Character>("TestBear");
        skin = &engine.Assets().Create<Skin>("TestBearClassic");
        // Both items start as selected when nothing is saved, so no test has to buy or choose
        // them. Their keys come from the asset names, which keeps their saves apart.
        for (ShopItem* item : {static_cast<ShopItem*>(character), static_cast<ShopItem*>(skin)}) {
            item->defaultValueWhenNoSaveFound = ShopItemState::Selected;
            item->shopItemStoreKey = "Shop" + item->AssetName();
            item->store = &engine.Store();
        }
        character->skins = {skin};
        skin->skeletonDataAsset = skeleton;
        character->boatSpeed = 0.0f; // still water unless a test wants drift
        character->jellyfishAudio = Clip("yuck");
        character->sharkAudio = Clip("whoa");
        character->selectAudio = Clip("yay");
        SceneObject& shop = engine.CreateObject("ShopItems");
        // Off while the component is added and its list filled, so the character is already there
        // when the object is switched on.
        shop.SetActive(false);
        characters = &shop.AddComponent<CharactersShopItems>();
        characters->characters = {character};
        shop.SetActive(true);
        skin->RestoreFromStore();
    }

    void BuildAngler() {
        SceneObject& controllerObject = engine.CreateObject("GameController");
        controllerObject.SetActive(false); // only its values and setUI are used here
        session = &controllerObject.AddComponent<GameState>();

        play = &engine.CreateObject("Game");
        // Keeps the bear and the rod from running while their fields are still being set below.
        // StartPlay switches the root on.
        play->SetActive(false);
        SceneObject& bearObject = engine.CreateObject("Bear", play);
        animator = &bearObject.AddComponent<SkeletonAnimator>();
        animator->startingAnimation = "idle";
        bear = &bearObject.AddComponent<Bear>();
        rod = &bearObject.AddComponent<FRod>();

        rope = &engine.CreateObject("Rope", play);
        // The y scale is the length of the line in rope units, so 0 means the line is in.
        // RopeLength reads this value.
        rope->SetLocalScale({1, 0, 0});
        endNode = &engine.CreateObject("RopeEnd", rope);
        // As a child of the rope, the node is moved by the rope's scale. At length 2 it hangs 2 /
        // kRopeUnitsPerWorldUnit world units from the rope's origin.
        endNode->SetLocalPosition({0, -1.0f / FRod::kRopeUnitsPerWorldUnit, 0});
        hook = &engine.CreateObject("Hook", play);
        hook->SetTag("Hook");
        hookCollider = &hook->AddComponent<BoxCollider>();
        hookCollider->size = {0.2f, 0.2f};
        hookSprite = &hook->AddComponent<SpriteRenderer>();
        // Has no parent, unlike the rope and the hook, so switching the play root on or off
        // doesn't affect it.
        star = &engine.CreateObject("StarCounter");
        star->SetPosition({-2, 4, 0});

        bear->cameraWorldspaceCoordinates = bounds;
        bear->charactersShopItems = characters;
        bear->audioPlaySoundGameEvent = playSound;
        bear->audioPlayLoopSoundGameEvent = playLoop;
        bear->audioStopLoopGameEvent = stopLoop;
        bear->can = Clip("can");
        bear->skat = Clip("skat");
        bear->downLong = Clip("downLong");
        bear->controller = session;
        bear->hook = hookSprite;

        rod->cameraWorldspaceCoordinates = bounds;
        rod->audioPlayLoopSoundGameEvent = playLoop;
        rod->audioStopLoopGameEvent = stopLoop;
        // Shares the bear's clip, so the bear's fields have to be set first.
        rod->downLong = bear->downLong;
        rod->upLong = Clip("upLong");
        rod->skeletonAnimation = animator;
        rod->hook = hook;
        rod->rope = rope;
        rod->endNode = endNode;
        rod->collider = hookCollider;
        rod->spriteRenderer = hookSprite;
        rod->StarPosition = star;
        rod->fishingSpeed = 10.0f; // 11.5 rope units a second
        rod->controller = session;
        rod->hooksOffset = {{0, 0}};
    }

    SoundClipPtr Clip(const std::string& name) { return std::make_shared<SoundClip>(name, 0.5f); }

    // Activates the play root and settles for a frame, in play.
    void StartPlay() {
        // Set before the root is switched on, so that the first frame already runs as play.
        SessionOf(engine).uiState = UIStates::Game;
        play->SetActive(true);
        engine.Step();
    }

    // The screen point of a world point (camera centred, 128 pixels a unit).
    static Vec2 Screen(float x, float y) { return {360.0f + x * 128.0f, 640.0f + y * 128.0f}; }

    void Tap(float worldX, float worldY) {
        const Vec2 p = Screen(worldX, worldY);
        // Press and release are both queued before the single step, so a tap costs a test exactly
        // one frame.
        engine.GetInput().QueuePointerDown(p);
        engine.GetInput().QueuePointerUp(p);
        engine.Step();
    }

    // Steps until `done` holds, at most `limit` frames; the number of frames stepped.
    template <typename Done>
    int StepUntil(Done done, int limit = 1200) {
        int frames = 0;
        // The condition is tested before the first step, so one that already holds returns 0.
        // Running out of frames isn't reported as a failure: the caller has to check the state
        // itself. At 60 frames a second the default limit is 20 seconds.
        while (!done() && frames < limit) {
            engine.Step();
            ++frames;
        }
        return frames;
    }

    std::string BearAnimation() const { return animator->AnimationState().CurrentAnimationName(); }
    float RopeLength() const { return rope->LocalScale().y; }

    Frame Now() const { return {AnglerOf(engine).bearState, AnglerOf(engine).rodState, BearAnimation()}; }

    // Steps `frames` frames and returns the distinct consecutive states seen after each.
    std::vector<Frame> Trace(int frames) {
        std::vector<Frame> seen;
        for (int i = 0; i < frames; ++i) {
            engine.Step();
            // Drops repeats of the latest entry only, so A, A, B, A is returned as A, B, A. The
            // state before the first step isn't recorded.
            if (seen.empty() || seen.back() != Now())
                seen.push_back(Now());
        }
        return seen;
    }

    // A small fish of kind 3 holding still where it is put, with only the reel's sound.
    Fish& PlaceFish(float x, float y) {
        SceneObject& object = engine.CreateObject("Fish");
        // Off until the position, collider and fields are set, so the fish never runs half wired.
        object.SetActive(false);
        object.SetPosition({x, y, 0});
        object.AddComponent<BoxCollider>().size = {0.3f, 0.3f};
        Fish& fish = object.AddComponent<Fish>();
        fish.fishType = Fish::SceneFishType::Small3;
        fish.cameraWorldspaceCoordinates = bounds;
        // Equal zero limits leave no range to pick a speed from, which holds the fish still.
        fish.horMinSpeed = fish.horMaxSpeed = 0.0f;
        fish.vertMinSpeed = fish.vertMaxSpeed = 0.0f;
        fish.audioPlayLoopSoundGameEvent = playLoop;
        fish.upLong = rod->upLong;
        object.SetActive(true);
        return fish;
    }

    // Declared first and so destroyed last. It owns the assets and scene objects that the raw
    // pointers below refer to.
    Engine engine;
    SkeletonData* skeleton = nullptr;
    CameraWorldspaceCoordinates* bounds = nullptr;
    AudioPlaySoundGameEvent* playSound = nullptr;
    AudioPlaySoundGameEvent* playLoop = nullptr;
    GameEvent* stopLoop = nullptr;
    // Declared before the logs that write to it, so it is destroyed after them. Tests clear it
    // between cases to check one catch at a time.
    std::vector<std::string> sounds;
    std::vector<std::unique_ptr<ChannelLog>> logs;
    Character* character = nullptr;
    Skin* skin = nullptr;
    CharactersShopItems* characters = nullptr;
    GameState* session = nullptr;
    SceneObject* play = nullptr;
    SkeletonAnimator* animator = nullptr;
    Bear* bear = nullptr;
    FRod* rod = nullptr;
    SceneObject* rope = nullptr;
    SceneObject* endNode = nullptr;
    SceneObject* hook = nullptr;
    BoxCollider* hookCollider = nullptr;
    SpriteRenderer* hookSprite = nullptr;
    SceneObject* star = nullptr;
};

// Marked inline because the header is included by more than one source: without it each would
// define the function, and linking them together would fail.
inline std::ostream& operator<<(std::ostream& out, const Frame& f) {
    return out << ToString(std::get<0>(f)) << "/" << ToString(std::get<1>(f)) << "/" << std::get<2>(f);
}

} // namespace reelbay::test
