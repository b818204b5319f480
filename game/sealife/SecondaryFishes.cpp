#include "game/sealife/SecondaryFishes.h"

#include "engine/animation/SkeletonAnimator.h"
#include "engine/animation/WaitForAnimation.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Collider.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "game/angler/AnglerState.h"
#include "game/angler/Bear.h"
#include "game/angler/FRod.h"
#include "game/events/AudioPlaySoundGameEvent.h"
#include "game/session/GameState.h"
#include "game/shared/CameraWorldspaceCoordinates.h"
#include "game/shared/SeaState.h"
#include "game/shared/SessionState.h"

#include <string>

namespace reelbay {

namespace {

using Kind = SecondaryFishes::SceneSecondaryFishType;

} // namespace

void SecondaryFishes::Start() {
    setVar(horMinSpeed, horMaxSpeed, vertMinSpeed, vertMaxSpeed);
}

void SecondaryFishes::Update() {
    // Moving comes first so that the position published below is this frame's. It can also
    // deactivate the creature, hence the active check that follows.
    move();
    // Only the creature on the hook tells the line, the boat and the bear where it is: with
    // several sharks, whales or turtles in the sea the others would pull the line off it.
    if (IsDragging(secondaryFishType) && isCatched && Object().ActiveInHierarchy())
        getFishPositionDirection();
}

void SecondaryFishes::setVar(float HorizontalMinRange, float HorizontalMaxRange, float VerticalMinRange,
                             float VerticalMaxRange) {
    // With the default divisor of 50, level 5 gives 1 + 5 / 50 = 1.1, so the default horizontal
    // range of 0.3 to 0.6 becomes 0.33 to 0.66.
    const float factor =
        1.0f + static_cast<float>(SessionOf(GetEngine()).currentLevel) / speedPerLevelMultiplier;
    speedHor = GetRandom().Range(HorizontalMinRange, HorizontalMaxRange) * factor;
    speedVert = GetRandom().Range(VerticalMinRange, VerticalMaxRange) * factor;
    setVerticalRandDir(dirVert);
    setHorizontalRandDir(dirHor);
    toChangeVert = false;
}

void SecondaryFishes::setHorizontalRandDir(Vec2& direction) {
    // The yaw must read exactly 180 to mean left; any other value means right.
    direction = Object().EulerAngles().y == 180.0f ? Vec2{-1.0f, 0.0f} : Vec2{1.0f, 0.0f};
}

void SecondaryFishes::move() {
    const AnglerState& angler = AnglerOf(GetEngine());
    if (!isCatched) {
        checkBordersVertical(minVertBorder, maxVertBorder);
        checkBordersHorizontal(minHorBorder, maxHorBorder);
        changeVerticalDir(toChangeVert);
        changeHorizontalDir(toChangeHor);
        translation(dirHor, dirVert, speedHor, speedVert);
        return;
    }

    if (IsDragging(secondaryFishType)) {
        if (!speedUp)
            increaseSpeed();
        if (!isPulled)
            StartSequence(pullBear());
    } else if (secondaryFishType != Kind::Diver) {
        Object().SetPosition({angler.hookPosition.x + dX, angler.hookPosition.y + dY, 0.0f});
    }

    if (goIfTheBearShowsIt())
        return;
    if (secondaryFishType == Kind::Skat || secondaryFishType == Kind::Skat2 ||
        secondaryFishType == Kind::Diver)
        StartSequence(waitAnimation());
}

void SecondaryFishes::LateUpdate() {
    // The bear starts its animation in its catch sequence, after this creature's update: going
    // here, before the frame is drawn, keeps the creature from showing twice for a frame.
    if (isCatched)
        goIfTheBearShowsIt();
}

bool SecondaryFishes::goIfTheBearShowsIt() {
    SessionState& session = SessionOf(GetEngine());
    const AnglerState& angler = AnglerOf(GetEngine());
    // The bear shows a fished-up creature in its own animation; the one on the hook goes.
    if (!angler.BearShowsCatch())
        return false;
    FRod::NotifyHookEmptied(GetEngine());
    session.activeFishes -= 1;
    if (timePenalty > 0.0f && session.gameState)
        session.gameState->TakeTime(timePenalty);
    Object().SetActive(false);
    return true;
}

void SecondaryFishes::checkBordersHorizontal(float min, float max) {
    // Creatures turn at their borders instead of leaving; the old direction holds until the
    // horizontal timer redraws it from the new facing.
    const float x = Object().Position().x;
    // With W = 10 and the default borders of -1.1 and 1.1, the creature turns to face right at x =
    // -11 and left at x = 11. Between them its facing is left alone.
    const float w = HalfWidth();
    if (x <= w * min)
        Object().SetLocalRotation(Quaternion::Identity());
    else if (x >= w * max)
        Object().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
}

void SecondaryFishes::OnTriggerEnter(Collider& other) {
    const AnglerState& angler = AnglerOf(GetEngine());
    if (!other.Object().CompareTag("Hook") || !FRod::NotifyCreatureHooked(GetEngine(), secondaryFishType))
        return;
    isCatched = true;
    const Vec3 p = Object().Position();
    dX = p.x - angler.hookPosition.x;
    dY = p.y - angler.hookPosition.y;
    // Published from the contact on, so nothing reads where an earlier one let go.
    if (IsDragging(secondaryFishType))
        getFishPositionDirection();

    switch (secondaryFishType) {
    case Kind::Shoe:
    case Kind::Jellyfish:
    case Kind::Octopus:
    case Kind::Can1:
    case Kind::Can2:
        if (animation)
            animation->AnimationState().SetAnimation(0, "catch", true);
        break;
    case Kind::Shark:
    case Kind::Whale:
    case Kind::Turtle:
        if (animation)
            animation->AnimationState().SetAnimation(0, "catch", true);
        break;
    case Kind::Skat:
    case Kind::Skat2:
        break;
    case Kind::Diver:
        if (auto* collider = Object().GetComponent<Collider>())
            collider->SetEnabled(false);
        StartSequence(getHit());
        break;
    }
}

void SecondaryFishes::increaseSpeed() {
    speedUp = true;
    speedVert *= kDragSpeedFactor;
    speedHor *= kDragSpeedFactor;
    FRod::NotifyCreatureDrags(GetEngine());
}

void SecondaryFishes::getFishPositionDirection() {
    SeaState& sea = SeaOf(GetEngine());
    // There is one shared slot and the last writer wins, so callers make sure that this creature
    // is the one on the hook.
    sea.fishPosition = Object().Position();
    sea.fishRotation = Object().EulerAngles();
}

TimedSequence SecondaryFishes::pullBear() {
    SeaState& sea = SeaOf(GetEngine());
    isPulled = true;
    float timer = 0.0f;
    const float limit = kDragLimit * HalfWidth();
    while (timer <= kDragSeconds) {
        checkBordersVertical(minVertBorder, minVertBorder);
        checkBordersHorizontal(minHorBorder, maxHorBorder);
        const float x = Object().Position().x;
        const bool inSea = -limit < x && x < limit;
        if (inSea)
            translation(dirHor, Vec2{}, speedHor, speedVert);
        // The line ends where the creature is now, not where Update saw it.
        getFishPositionDirection();
        if (sea.fishRotation.y == 0.0f)
            Bear::NotifyPulledToward(GetEngine(), {1.0f, 0.0f, 0.0f});
        else if (sea.fishRotation.y == 180.0f)
            Bear::NotifyPulledToward(GetEngine(), {-1.0f, 0.0f, 0.0f});
        // A creature held at the edge of the sea has no more pull in it: resting there counts
        // like being ahead, so a drag never hangs on a creature that turned back at the edge.
        if (Bear::comparePositions(GetEngine()) || !inSea)
            timer += GetTime().DeltaTime();
        co_await Wait::NextFrame();
    }
    StartSequence(decreaseSpeed());
}

TimedSequence SecondaryFishes::decreaseSpeed() {
    const AnglerState& angler = AnglerOf(GetEngine());
    speedUp = false;
    isPulled = false;
    isCatched = false;
    speedVert /= kDragSpeedFactor;
    speedHor /= kDragSpeedFactor;
    FRod::NotifyCreatureLetGo(GetEngine());
    if (audioPlayLoopSoundGameEvent)
        audioPlayLoopSoundGameEvent->Raise(downLong);
    co_await Wait::Until([&angler] { return angler.bearState == bearStates::Waiting; });
    Bear::RequestRestAfterDrag(GetEngine());
    if (animation)
        animation->AnimationState().SetAnimation(0, "swim", true);
    co_await Wait::NextFrame();
}

TimedSequence SecondaryFishes::getHit() {
    std::shared_ptr<AnimationTrackEntry> cut;
    if (animation)
        cut = animation->AnimationState().SetAnimation(0, "cut", false);
    if (audioPlaySoundGameEvent)
        audioPlaySoundGameEvent->Raise(diver);
    speedVert = 0.0f;
    speedHor = 0.0f;
    FRod::NotifyHookEmptied(GetEngine());
    co_await Wait::ForAnimation(cut);
    if (animation)
        animation->AnimationState().SetAnimation(0, "swim", true);
    setVar(horMinSpeed, horMaxSpeed, vertMinSpeed, vertMaxSpeed);
    if (auto* collider = Object().GetComponent<Collider>())
        collider->SetEnabled(true);
}

TimedSequence SecondaryFishes::waitAnimation() {
    co_await Wait::Seconds(kReleaseSeconds);
    isCatched = false;
}

} // namespace reelbay
