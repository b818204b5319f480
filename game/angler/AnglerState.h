#pragma once

#include "engine/animation/AnimationTrackEntry.h"
#include "engine/core/Engine.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "game/angler/BearStates.h"
#include "game/angler/FRodStates.h"

#include <memory>
#include <string>

namespace reelbay {

class SkeletonAnimator;

// The angler's shared catch state: the bear's and the rod's state machines and what they
// publish, switched by the fish and creatures that touch the hook. One per running game, in
// its engine's context.
struct AnglerState {
    // The bear's.
    SkeletonAnimator* bearAnimation = nullptr;
    bearStates bearState = bearStates::Waiting;
    // The entry the bear set last on its track 0; the sequences wait for it.
    std::shared_ptr<AnimationTrackEntry> animation;
    Vec3 bearDirection{};
    Vec3 bearPosition{};

    // The rod's.
    float angle = 0.0f;
    Vec2 anchorPosition{};
    Vec2 hookPosition{};
    Vec2 throwBonePosition{};
    Vec3 tapPosition{};
    bool hasFish = false;
    int fishType = 0; // the kind on the hook: 0 none, 1..20 fish, 101..111 creatures
    bool isHook = true;
    Vec3 uiStarPosition{};
    FRodStates rodState = FRodStates::Waiting;

    // The physics-driven rope's: the rod tip and the hook's body.
    Vec2 anchor{};
    Vec2 hookPos{};

    // The name of the animation the bear shows now; empty before the bear is awake.
    const std::string& BearAnimationName() const;
};

// The angler state of the game running on `engine`.
inline AnglerState& AnglerOf(const Engine& engine) {
    return engine.Context().Get<AnglerState>();
}

} // namespace reelbay
