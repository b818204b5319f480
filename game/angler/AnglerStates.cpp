/*
 * Answers what the bear is doing from the name of its current animation, and gives printable names
 * for the bear and rod states. The names tested are the ones Bear's sequences play, so renaming an
 * animation there silently turns an answer to false. While "toFish", "skat", "whale", "shark" or
 * "happy" plays, all five questions answer false.
 */
#include "engine/animation/SkeletonAnimator.h"
#include "game/angler/AnglerState.h"
#include "game/angler/BearStates.h"
#include "game/angler/FRodStates.h"

namespace reelbay {

const std::string& AnglerState::BearAnimationName() const {
    // Being static, the empty string outlives the call that returns a reference to it.
    static const std::string none;
    return bearAnimation ? bearAnimation->AnimationState().CurrentAnimationName() : none;
}

bool AnglerState::BearRests() const {
    // throwHook plays "idle" while the hook goes down too, so the rod's state is needed to tell
    // the two apart.
    return BearAnimationName() == "idle";
}

bool AnglerState::BearPullsFish() const {
    // Covers pull_1 to pull_3; secondaryFishPull also plays pull_1, so this is true for rubbish
    // and creatures as well.
    return BearAnimationName().starts_with("pull_");
}

bool AnglerState::BearThrowsToBucket() const {
    return BearAnimationName() == "catch";
}

bool AnglerState::BearShowsCatch() const {
    const std::string& name = BearAnimationName();
    // These are the animation names in secondaryFishPull's table; a row added there needs its name
    // here.
    return name == "jellyfish" || name == "octopus" || name == "shoe" || name == "can1" || name == "can2";
}

bool AnglerState::BearFitsHook() const {
    return BearAnimationName() == "crab";
}

const char* ToString(bearStates state) {
    switch (state) {
    case bearStates::Waiting:
        return "Waiting";
    case bearStates::Idle:
        return "Idle";
    case bearStates::ThrowHook:
        return "ThrowHook";
    case bearStates::HookDown:
        return "HookDown";
    case bearStates::SmallFishPull:
        return "SmallFishPull";
    case bearStates::MediumFishPull:
        return "MediumFishPull";
    case bearStates::BigFishPull:
        return "BigFishPull";
    case bearStates::SecondaryFishPull:
        return "SecondaryFishPull";
    case bearStates::ThrowToBucket:
        return "ThrowToBucket";
    case bearStates::SetHook:
        return "SetHook";
    case bearStates::HookUp:
        return "HookUp";
    case bearStates::GetShocked:
        return "GetShocked";
    case bearStates::FollowFish:
        return "FollowFish";
    case bearStates::Swim:
        return "Swim";
    case bearStates::Happy:
        return "Happy";
    }
    return "?";
}

const char* ToString(FRodStates state) {
    switch (state) {
    case FRodStates::Waiting:
        return "Waiting";
    case FRodStates::Thrown:
        return "Thrown";
    case FRodStates::HookDown:
        return "HookDown";
    case FRodStates::Stop:
        return "Stop";
    case FRodStates::ThrowToBucket:
        return "ThrowToBucket";
    case FRodStates::HookUp:
        return "HookUp";
    case FRodStates::FollowWhale:
        return "FollowWhale";
    }
    return "?";
}

} // namespace reelbay
