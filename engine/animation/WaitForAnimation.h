#pragma once

#include "engine/animation/AnimationTrackEntry.h"
#include "engine/core/TimedSequence.h"

#include <memory>
#include <utility>

namespace reelbay::Wait {

// Resume in the first later frame in which `entry` has completed (its first play has ended,
// see AnimationTrackEntry), or in the next frame when `entry` is null. The entry is held by
// the wait, so it may be replaced on its track meanwhile; a replaced entry that never
// completed keeps the sequence waiting.
//
//     auto entry = animator.AnimationState().SetAnimation(0, "toFish", false);
//     co_await Wait::ForAnimation(entry);
inline Awaiter ForAnimation(std::shared_ptr<AnimationTrackEntry> entry) {
    return Until([held = std::move(entry)] { return !held || held->IsComplete(); });
}

} // namespace reelbay::Wait
