#include "app/SceneContext.h"
#include "app/SceneParts.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/core/Collider.h"
#include "engine/core/Engine.h"
#include "engine/core/Renderer.h"
#include "game/ContactCategories.h"
#include "game/angler/Bear.h"
#include "game/angler/FRod.h"
#include "game/audio/SoundBank.h"
#include "game/effects/AnglerEffects.h"
#include "game/effects/BoatRipple.h"
#include "game/effects/FollowUiElement.h"
#include "game/effects/WaterEffects.h"
#include "game/session/GameState.h"

namespace reelbay {

namespace {
// Where things sit, as multiples of the view's half height H.
constexpr float kBoatY = 0.42f; // the waterline, just above the band the player taps
// Where the star counter starts, of W and H; it follows the HUD's fish count from then on.
constexpr float kStarCounterX = 0.72f;
constexpr float kStarCounterY = 0.86f;
// Rope units a second before the 1.15 factor: a throw from the rod tip to the bottom of the
// band (about 8 units, 30 rope units) sinks in about a second and a half.
constexpr float kFishingSpeed = 17.5f;
} // namespace

bool BuildAngler(SceneContext& context, SceneObject& play, std::string& /*error*/) {
    Engine& engine = context.engine;
    GameState& session = *context.session;
    SoundBank& sounds = *context.sounds;
    const float w = engine.GetCamera().HalfWidth();
    const float h = engine.GetCamera().HalfHeight();

    // The bear and its rod share one object: the rod reads its tip off the bear's skeleton
    // through this object's place and scale.
    SceneObject& bearObject = engine.CreateObject("Bear", &play);
    bearObject.SetPosition({0, kBoatY * h, 1});
    auto& animator = bearObject.AddComponent<SkeletonAnimator>();
    animator.startingAnimation = "idle";
    animator.SetSortingLayer("Default");
    animator.SetSortingOrder(1);
    auto& bear = bearObject.AddComponent<Bear>();
    auto& rod = bearObject.AddComponent<FRod>();

    // The rope hangs from its top; one unit of y-scale is 1 / 3.75 world units. What the
    // player sees of it is the fishing line the effects draw.
    SceneObject& rope = engine.CreateObject("Rope", &play);
    rope.SetLocalScale({1, 0, 0});
    SceneObject& endNode = engine.CreateObject("RopeEnd", &rope);
    endNode.SetLocalPosition({0, -1.0f / FRod::kRopeUnitsPerWorldUnit, 0});

    SceneObject& hook = engine.CreateObject("Hook", &play);
    hook.SetTag("Hook");
    auto& hookSprite = hook.AddComponent<SpriteRenderer>();
    hookSprite.image = "angler_hook";
    hookSprite.size = {0.16f, 0.24f};
    hookSprite.pivot = {0.5f, 1.0f}; // hangs from its eye
    hookSprite.SetSortingLayer("Default");
    hookSprite.SetSortingOrder(2);
    auto& hookCollider = hook.AddComponent<BoxCollider>();
    hookCollider.size = {0.16f, 0.24f};
    hookCollider.offset = {0, -0.12f};
    ContactCategories::MakeHook(hookCollider);
    // Off until the hook goes down: a level's creatures must not meet it in the frame the play
    // screen appears, before the rod has taken it to the rod tip.
    hookCollider.SetEnabled(false);

    SceneObject& starCounter = engine.CreateObject("StarPosition", &play);
    starCounter.SetPosition({kStarCounterX * w, kStarCounterY * h, 0});
    starCounter.AddComponent<FollowUiElement>().elementName = "FishCountLabel";

    SceneObject& lineObject = engine.CreateObject("FishingLine", &play);
    auto& line = lineObject.AddComponent<SpriteRenderer>();
    line.image = "angler_rope";
    line.size = {0.04f, 1.0f};
    line.pivot = {0.5f, 1.0f};
    line.SetSortingLayer("Default");
    line.SetSortingOrder(0);
    line.SetEnabled(false);

    SceneObject& pop = engine.CreateObject("PlusOne", &play);
    auto& plusOne = pop.AddComponent<SpriteRenderer>();
    plusOne.image = "effects_plus_one";
    plusOne.size = {0.72f, 0.54f};
    plusOne.SetSortingLayer("Foreground");
    plusOne.SetEnabled(false);

    auto& effects = bearObject.AddComponent<AnglerEffects>();
    effects.bear = &animator;
    effects.rope = &rope;
    effects.hook = &hook;
    effects.line = &line;
    effects.plusOne = &plusOne;
    auto& water = bearObject.AddComponent<WaterEffects>();
    water.hook = &hook;
    water.waterY = kBoatY * h;
    bearObject.AddComponent<BoatRipple>().hull = &animator;

    bear.cameraWorldspaceCoordinates = context.cameraBounds;
    bear.charactersShopItems = context.characters;
    bear.audioPlaySoundGameEvent = context.playSound;
    bear.audioPlayLoopSoundGameEvent = context.playLoopSound;
    bear.audioStopLoopGameEvent = context.stopLoop;
    bear.can = sounds.Get("angler_can");
    bear.skat = sounds.Get("angler_skat");
    bear.downLong = sounds.Get("angler_down_long");
    bear.controller = &session;
    bear.hook = &hookSprite;

    rod.cameraWorldspaceCoordinates = context.cameraBounds;
    rod.audioPlayLoopSoundGameEvent = context.playLoopSound;
    rod.audioStopLoopGameEvent = context.stopLoop;
    rod.downLong = bear.downLong;
    rod.upLong = sounds.Get("angler_up_long");
    rod.skeletonAnimation = &animator;
    rod.hook = &hook;
    rod.rope = &rope;
    rod.endNode = &endNode;
    rod.collider = &hookCollider;
    rod.spriteRenderer = &hookSprite;
    rod.StarPosition = &starCounter;
    rod.fishingSpeed = kFishingSpeed;
    rod.controller = &session;
    rod.hooksOffset = {{0, 0}}; // one boat

    session.gameBear = &bear;
    session.gameRope = &rope;
    session.gameHook = &hook;
    context.rod = &rod;
    context.hookSprite = &hookSprite;
    return true;
}

} // namespace reelbay
