#pragma once

#include "engine/animation/AnimationTrackEntry.h"
#include "engine/core/ComponentRef.h"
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
// publish. One per running game, in its engine's context. Only the bear and the rod change it;
// the fish and creatures that touch the hook ask them (Bear's and FRod's requests and notices),
// and everyone reads it through AnglerOf, which hands out a const view.
struct AnglerState {
    // The bear's.
    ComponentRef<SkeletonAnimator> bearAnimation;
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

    // What the bear shows now, asked of the bear instead of comparing its animation names.
    // Rests with the line in: a throw can start.
    bool BearRests() const;
    // Pulls a fish up on the line.
    bool BearPullsFish() const;
    // Throws the fish on the line into the bucket.
    bool BearThrowsToBucket() const;
    // Holds up the rubbish or the creature it fished up.
    bool BearShowsCatch() const;
    // Fits a new hook.
    bool BearFitsHook() const;

    // The name of the animation the bear shows now, for logs and tests; empty before the bear
    // is awake. Rules ask the questions above instead.
    const std::string& BearAnimationName() const;
};

// Where a game keeps its AnglerState. Writable only by the state's owners, the bear and the
// rod; a fresh game starts from the initial values.
class AnglerStateStore {
public:
    const AnglerState& State() const { return state; }
    // Gives `context` an angler state at its initial values, keeping its address.
    static void Fresh(EngineContext& context) { context.Emplace<AnglerStateStore>().state = AnglerState{}; }

private:
    friend class Bear;
    friend class FRod;
    // Defined only by tests that put the machine in a state without playing up to it.
    friend struct AnglerStateTestAccess;

    static AnglerState& Writable(const Engine& engine) {
        return engine.Context().Get<AnglerStateStore>().state;
    }

    AnglerState state;
};

// The angler state of the game running on `engine`, read-only.
inline const AnglerState& AnglerOf(const Engine& engine) {
    return engine.Context().Get<AnglerStateStore>().State();
}

} // namespace reelbay
