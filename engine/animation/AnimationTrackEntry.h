#pragma once

#include "engine/animation/SkeletonData.h"

#include <string>

namespace reelbay {

class AnimationState;

// The handle of one animation set or queued on a track. AnimationState hands it out as a
// std::shared_ptr, so a sequence may keep waiting on it after it has been replaced: the
// entry knows nothing of the state that made it and never dangles.
//
// Completion: an entry is complete once its track time has reached its duration, that is
// when its first play has ended (a looping entry stays complete while it keeps looping).
// Frame times are floats, so 30 frames of 1/60 s can add up to a hair under 0.5 s; the
// comparison allows kTimeTolerance (a tenth of a millisecond) so that a 0.5 s animation
// completes on frame 30, as a designer counts it, and never on frame 29.
//
// An entry that is replaced or cleared before it completes stops advancing and never
// completes: whoever waits on it waits until its own sequence is stopped.
class AnimationTrackEntry {
public:
    static constexpr double kTimeTolerance = 1e-4;

    const std::string& AnimationName() const { return name; }
    bool Loop() const { return loop; }
    float Delay() const { return delay; }
    float Duration() const { return duration; }

    // Seconds this entry has played (not counting its delay); grows past the duration while
    // it loops or holds its last frame.
    float TrackTime() const { return static_cast<float>(trackTime); }
    // Jumps to `seconds` (negative counts as 0). Takes effect at the next apply.
    void SetTrackTime(float seconds) { trackTime = seconds > 0 ? seconds : 0.0; }
    // The time inside the animation that the track time shows: wrapped when looping,
    // held at the duration otherwise.
    float AnimationTime() const;

    bool IsComplete() const { return trackTime + kTimeTolerance >= duration; }
    // Showing on its track now (not queued, not replaced, not cleared).
    bool IsCurrent() const { return current; }

private:
    friend class AnimationState;

    std::string name;
    const SkeletonData::Animation* animation = nullptr; // used by the state only while on the track
    bool loop = false;
    float delay = 0;
    float duration = 0;
    double trackTime = 0;  // double so that an idle loop left running for hours keeps its precision
    double delayLeft = 0;  // seconds still to wait before the track time starts to advance
    double startAfter = 0; // queued: starts when the entry before it reaches this track time
    bool current = false;
};

} // namespace reelbay
