/*
 * Runs the bear and its boat from the shared angler state. Each frame Update lets Dispatch act on
 * bearState, then drifts the boat and publishes its position. Most states start a timed sequence
 * that plays an animation, waits for it or for the rod, and then writes the next bear and rod
 * states, which is how a throw, a pull and a landing follow each other. Other objects steer the
 * bear through the static requests, which write the same shared state and take effect when
 * Dispatch next runs.
 */
#include "game/angler/Bear.h"

#include "engine/animation/SkeletonAnimator.h"
#include "engine/animation/WaitForAnimation.h"
#include "engine/base/Random.h"
#include "engine/core/Renderer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/angler/AnglerState.h"
#include "game/angler/FRod.h"
#include "game/events/AudioPlaySoundGameEvent.h"
#include "game/events/GameEvent.h"
#include "game/shared/AnglerHost.h"
#include "game/shared/CameraWorldspaceCoordinates.h"
#include "game/shared/SceneSecondaryFishType.h"
#include "game/shared/SeaState.h"
#include "game/shop/Character.h"
#include "game/shop/CharactersShopItems.h"
#include "game/shop/Skin.h"

#include <algorithm>

namespace reelbay {

namespace {
using Kind = SceneSecondaryFishType;
} // namespace

void Bear::Awake() {
    Require(cameraWorldspaceCoordinates, "cameraWorldspaceCoordinates");
    Require(charactersShopItems, "charactersShopItems");
}

void Bear::OnEnable() {
    AnglerState& angler = AnglerStateStore::Writable(GetEngine());
    // The skeleton must be found before UpdateBearSkin, which does nothing without one.
    angler.bearAnimation = Object().GetComponent<SkeletonAnimator>();
    setHorizontalRandDir(boatDirection);
    UpdateBearSkin();
}

void Bear::UpdateBearSkin() {
    AnglerState& angler = AnglerStateStore::Writable(GetEngine());
    if (!angler.bearAnimation)
        return;
    // Tracks are cleared before the data changes, so nothing started on the old skeleton keeps
    // playing on the new one. With no selected character or skin, the data is set to null.
    angler.bearAnimation->AnimationState().ClearTracks();
    const Character* character = SelectedCharacter();
    const Skin* skin = character ? character->SelectedSkin() : nullptr;
    angler.bearAnimation->SetSkeletonData(skin ? skin->SkeletonDataAsset() : nullptr);
    angler.bearAnimation->Initialize(true);
}

const Character* Bear::SelectedCharacter() const {
    return charactersShopItems ? charactersShopItems->SelectedCharacter() : nullptr;
}

// Leaves the new entry in angler.animation, where the sequences wait for it, so a wait for an
// animation has to follow the Set that starts it. Without a skeleton the entry becomes null.
void Bear::Set(std::string_view name, bool loop) {
    AnglerState& angler = AnglerStateStore::Writable(GetEngine());
    angler.animation =
        angler.bearAnimation ? angler.bearAnimation->AnimationState().SetAnimation(0, name, loop) : nullptr;
}

void Bear::Raise(AudioPlaySoundGameEvent* channel, const SoundClipPtr& clip) {
    if (channel)
        channel->Raise(clip);
}

// ---- Every frame ------------------------------------------------------------------------

void Bear::Update() {
    AnglerState& angler = AnglerStateStore::Writable(GetEngine());
    Dispatch();

    const Character* character = SelectedCharacter();
    if (character) {
        // The drift is per frame (the game runs at a fixed 60 a second), scaled by the time
        // scale so that the boat stands still while the game is paused.
        const float step = character->BoatSpeed() * GetTime().TimeScale();
        SceneObject& self = Object();
        self.SetPosition(self.Position() + Vec3{boatDirection.x * step, boatDirection.y * step, 0});
        // The border check comes after the move and before the random turn. A random turn in the
        // same frame can point the boat outward again, and the next frame's check then turns it
        // back.
        checkBordersHorizontal(character->MinHorBorder(), character->MaxHorBorder());
        changeHorizontalDir(toChangeHor);
    }
    // Published last, so that it includes both the drag from swim and the drift of this frame.
    angler.bearPosition = Object().Position();
}

// Runs every frame, so a state that starts a sequence must not still be set on the next one, or a
// second copy would start. The sequences therefore move bearState on before their first wait;
// followFish keeps its state and relies on isFollowing instead. Waiting, HookDown and HookUp need
// no action here, and Swim is meant to repeat each frame.
void Bear::Dispatch() {
    AnglerState& angler = AnglerStateStore::Writable(GetEngine());
    switch (angler.bearState) {
    case bearStates::Waiting:
    case bearStates::HookDown:
    case bearStates::HookUp:
        break;
    case bearStates::Idle:
        idle();
        break;
    case bearStates::ThrowHook:
        StartSequence(throwHook());
        break;
    case bearStates::SmallFishPull:
        StartSequence(smallFishPull());
        break;
    case bearStates::MediumFishPull:
        StartSequence(mediumFishPull());
        break;
    case bearStates::BigFishPull:
        StartSequence(bigFishPull());
        break;
    case bearStates::SecondaryFishPull:
        StartSequence(secondaryFishPull());
        break;
    case bearStates::ThrowToBucket:
        StartSequence(throwToBucket());
        break;
    case bearStates::SetHook:
        StartSequence(setHook());
        break;
    case bearStates::GetShocked:
        StartSequence(getShocked());
        break;
    case bearStates::FollowFish:
        if (!isFollowing)
            StartSequence(followFish());
        break;
    case bearStates::Swim:
        swim();
        break;
    case bearStates::Happy:
        StartSequence(happyBear());
        break;
    }
}

// Ends a catch: queues "idle" behind the current animation instead of cutting it off, and frees
// the rod. Clearing hasFish matters to CatchRecorder, which records a creature only when the flag
// goes from false to true. fishType is left as it was.
void Bear::idle() {
    AnglerState& angler = AnglerStateStore::Writable(GetEngine());
    angler.animation = angler.bearAnimation
                           ? angler.bearAnimation->AnimationState().AddAnimation(0, "idle", true, 0.0f)
                           : nullptr;
    angler.rodState = FRodStates::Waiting;
    angler.hasFish = false;
    angler.bearState = bearStates::Waiting;
}

void Bear::swim() {
    AnglerState& angler = AnglerStateStore::Writable(GetEngine());
    const Character* character = SelectedCharacter();
    if (!character)
        return;
    // With a right edge of 10 and borders of -0.8 and 0.8, the limits are -8 and 8. A pull from
    // 7.9 to 8.4 stops at 8; a boat that has drifted to 8.1 stays at 8.1 when pulled outward but
    // can still be pulled back in.
    const float w = cameraWorldspaceCoordinates->RightTop().x;
    const float left = w * character->MinHorBorder();
    const float right = w * character->MaxHorBorder();
    SceneObject& self = Object();
    const Vec3 from = self.Position();
    // Unlike the drift, being dragged is per second.
    const float step = GetTime().DeltaTime() * character->BoatSpeed() * character->SpeedMultiplierWhale();
    Vec3 to = from + angler.bearDirection * step;
    // The boat stops at its border however hard the creature pulls; a boat that the drift has
    // just carried past it is not pulled further out.
    to.x = std::clamp(to.x, std::min(from.x, left), std::max(from.x, right));
    self.SetPosition(to);
}

// The borders are fractions of the camera's right edge: with an edge of 10 and a max of 0.8, the
// boat turns left from x = 8 on. It only sets the direction and does not move the boat back.
void Bear::checkBordersHorizontal(float min, float max) {
    const float w = cameraWorldspaceCoordinates->RightTop().x;
    const float x = Object().Position().x;
    if (x >= w * max)
        boatDirection = {-1, 0};
    else if (x <= w * min)
        boatDirection = {1, 0};
}

// With the flag set, a new direction is picked at once; otherwise only when the timer reaches the
// character's interval. Either way the timer starts again from 0.
void Bear::changeHorizontalDir(bool toChangeHorizontal) {
    if (!toChangeHorizontal) {
        horTimer += GetTime().DeltaTime();
        const Character* character = SelectedCharacter();
        if (!character || horTimer < character->ChangeHorTimer())
            return;
    }
    setHorizontalRandDir(boatDirection);
    horTimer = 0.0f;
}

void Bear::setHorizontalRandDir(Vec2& direction) {
    int pick = 0;
    // A 0 would leave the boat standing still, so it draws again until it gets a direction.
    while (pick == 0)
        pick = GetRandom().Range(-1, 2);
    direction = {static_cast<float>(pick), 0};
}

// Tells followFish when the dragging creature has passed the boat, so that the drag can begin. At
// rotation 180, a bear at x = 2 waits while the creature is at 3 and goes once it is at 2 or less;
// at rotation 0 the creature must reach the rod's anchor from the left. A kind that does not drag,
// or another rotation, gives true at once.
bool Bear::comparePositions(const Engine& engine) {
    const AnglerState& angler = AnglerOf(engine);
    if (!IsDragging(angler.fishType))
        return true;
    const float rotationY = SeaOf(engine).fishRotation.y;
    const Vec3 fish = SeaOf(engine).fishPosition;
    if (rotationY == 180.0f && angler.bearPosition.x < fish.x)
        return false;
    if (rotationY == 0.0f && fish.x < angler.anchorPosition.x)
        return false;
    return true;
}

// ---- Requests ---------------------------------------------------------------------------

void Bear::RequestCelebrate(const Engine& engine) {
    AnglerStateStore::Writable(engine).bearState = bearStates::Happy;
}

void Bear::NotifyPulledToward(const Engine& engine, Vec3 direction) {
    // Only stores the direction; swim applies it on each frame that the bear is in Swim.
    AnglerStateStore::Writable(engine).bearDirection = direction;
}

bool Bear::RequestRestAfterDrag(const Engine& engine) {
    AnglerState& angler = AnglerStateStore::Writable(engine);
    // Refuses in any state but Waiting, so a request cannot overwrite a state that is still to be
    // acted on. The caller learns from false that nothing changed.
    if (angler.bearState != bearStates::Waiting)
        return false;
    if (angler.bearAnimation)
        angler.bearAnimation->AnimationState().SetAnimation(0, "shark", false);
    // Idle makes the next Dispatch queue "idle" behind "shark", so "shark" plays to its end first.
    angler.bearState = bearStates::Idle;
    return true;
}

// Resets the bear's state and pose only; the rod's fields, hasFish and fishType stay as they are.
void Bear::ResetForLevel(const Engine& engine) {
    AnglerState& angler = AnglerStateStore::Writable(engine);
    angler.bearState = bearStates::Waiting;
    if (angler.bearAnimation) {
        angler.bearAnimation->SetToSetupPose();
        angler.bearAnimation->AnimationState().SetAnimation(0, "idle", true);
    }
}

// ---- Catch sequences --------------------------------------------------------------------

TimedSequence Bear::throwHook() {
    AnglerState& angler = AnglerStateStore::Writable(GetEngine());
    angler.bearState = bearStates::Waiting;
    Set("toFish", false);
    co_await Wait::ForAnimation(angler.animation);
    Set("idle", true);
    // Set only after "toFish" has ended, so the rod does not throw before the bear's arm movement
    // is over.
    angler.bearState = bearStates::HookDown;
    // The rod throws in its after-update of this same frame.
    angler.rodState = FRodStates::Thrown;
}

TimedSequence Bear::smallFishPull() {
    // Not a coroutine itself: it hands on the sequence that fishPull creates, and the sizes differ
    // only in the animation.
    return fishPull("pull_1");
}

TimedSequence Bear::mediumFishPull() {
    return fishPull("pull_2");
}

TimedSequence Bear::bigFishPull() {
    return fishPull("pull_3");
}

// The name is taken by value because the sequence outlives the call; a reference or view could
// point at a string that is gone when the coroutine runs on.
TimedSequence Bear::fishPull(std::string pullAnimation) {
    AnglerState& angler = AnglerStateStore::Writable(GetEngine());
    angler.bearState = bearStates::Waiting;
    Set(pullAnimation, true);
    // The rod must already be in HookUp when the pull starts, since any other state ends this wait
    // at once. When the rod leaves HookUp, the line is in and the throw to the bucket follows.
    co_await Wait::While([&angler] { return angler.rodState == FRodStates::HookUp; });
    angler.bearState = bearStates::ThrowToBucket;
    angler.rodState = FRodStates::Stop;
}

// Rubbish and creatures do not pass through ThrowToBucket: after the pull the bear shows the catch
// and goes straight to rest.
TimedSequence Bear::secondaryFishPull() {
    AnglerState& angler = AnglerStateStore::Writable(GetEngine());
    angler.bearState = bearStates::Waiting;
    Set("pull_1", true);
    co_await Wait::While([&angler] { return angler.rodState == FRodStates::HookUp; });
    angler.rodState = FRodStates::Stop;

    const Character* character = SelectedCharacter();
    const SoundClipPtr jellyfish = character ? character->JellyfishAudio() : nullptr;
    struct Pulled {
        Kind kind;
        SoundClipPtr sound;
        const char* animationName;
    };
    const Pulled pulled[] = {
        {Kind::Shoe, can, "shoe"},
        {Kind::Can1, can, "can1"},
        {Kind::Can2, can, "can2"},
        {Kind::Jellyfish, jellyfish, "jellyfish"},
        {Kind::Octopus, jellyfish, "octopus"},
    };
    // At most one row is played. A kind that is not in the table shows nothing and falls through
    // to idle.
    for (const Pulled& p : pulled) {
        if (!IsOnHook(angler.fishType, p.kind))
            continue;
        Raise(audioPlaySoundGameEvent, p.sound);
        // The creature shows in the bear's hands, in front of the hook.
        if (hook)
            hook->SetSortingOrder(1);
        Set(p.animationName, false);
        co_await Wait::ForAnimation(angler.animation);
        break;
    }
    // Puts the hook back in front, whether or not a row matched.
    if (hook)
        hook->SetSortingOrder(2);
    idle();
}

TimedSequence Bear::throwToBucket() {
    AnglerState& angler = AnglerStateStore::Writable(GetEngine());
    angler.bearState = bearStates::Waiting;
    // The caught fish follows this animation into the bucket and counts on the way.
    Set("catch", false);
    co_await Wait::ForAnimation(angler.animation);
    Set("idle", true);
    // Idle makes the next Dispatch call idle, which moves the bear on to Waiting. hasFish is
    // cleared only after "catch" has ended, and fishType is kept, so CatchRecorder can still read
    // the kind when the fish lands.
    angler.bearState = bearStates::Idle;
    angler.rodState = FRodStates::Waiting;
    angler.hasFish = false;
}

TimedSequence Bear::setHook() {
    AnglerState& angler = AnglerStateStore::Writable(GetEngine());
    // A repeated request while "crab" plays must not restart it. The state then stays SetHook, and
    // each Update ends here, until the running sequence reaches idle.
    if (angler.BearFitsHook())
        co_return;
    Set("crab", false);
    angler.bearState = bearStates::Waiting;
    co_await Wait::ForAnimation(angler.animation);
    // The hook counts as fitted only once the animation is over.
    angler.isHook = true;
    idle();
}

// The shock stops the rod and its loop sound at once, holds for one second, and then reels in
// while "skat" may still be playing. Two waits follow because either the animation or the reeling
// can finish last.
TimedSequence Bear::getShocked() {
    AnglerState& angler = AnglerStateStore::Writable(GetEngine());
    angler.rodState = FRodStates::Stop;
    if (audioStopLoopGameEvent)
        audioStopLoopGameEvent->Raise();
    angler.bearState = bearStates::Waiting;
    Set("skat", false);
    Raise(audioPlaySoundGameEvent, skat);
    co_await Wait::Seconds(1.0f);
    angler.bearState = bearStates::HookUp;
    angler.rodState = FRodStates::HookUp;
    // The line runs back in to the sound of it running out.
    Raise(audioPlayLoopSoundGameEvent, downLong);
    co_await Wait::ForAnimation(angler.animation);
    // A long throw is still reeling in when "skat" ends: the bear rests only with the line in,
    // so the next throw starts from the rod tip with the hook upright.
    co_await Wait::While([&angler] { return angler.rodState == FRodStates::HookUp; });
    Set("idle", true);
    idle();
}

TimedSequence Bear::followFish() {
    AnglerState& angler = AnglerStateStore::Writable(GetEngine());
    // The state stays FollowFish; the flag keeps this from starting again meanwhile.
    isFollowing = true;
    co_await Wait::Until([&engine = GetEngine()] { return comparePositions(engine); });
    // The state changes and the flag drops without a wait between them, so Dispatch never sees
    // FollowFish with the flag down and starts no second sequence.
    angler.bearState = bearStates::Swim;
    Set("whale", true);
    const Character* character = SelectedCharacter();
    Raise(audioPlaySoundGameEvent, character ? character->SharkAudio() : nullptr);
    isFollowing = false;
    co_await Wait::NextFrame();
}

// Celebrates after a short pause, and calls the controller only when "happy" has finished, so that
// setUI does not cut into the animation. The closing idle also frees the rod and clears hasFish.
TimedSequence Bear::happyBear() {
    AnglerState& angler = AnglerStateStore::Writable(GetEngine());
    angler.bearState = bearStates::Waiting;
    co_await Wait::Seconds(0.75f);
    if (angler.bearAnimation)
        angler.bearAnimation->SetToSetupPose();
    Set("happy", false);
    const Character* character = SelectedCharacter();
    Raise(audioPlaySoundGameEvent, character ? character->SelectAudio() : nullptr);
    co_await Wait::ForAnimation(angler.animation);
    angler.animation = angler.bearAnimation
                           ? angler.bearAnimation->AnimationState().AddAnimation(0, "idle", true, 0.0f)
                           : nullptr;
    if (controller)
        controller->setUI();
    idle();
}

} // namespace reelbay
