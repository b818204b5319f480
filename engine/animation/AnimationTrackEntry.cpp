/*
 * Maps track time to animation time: with duration 0.5, a track time of 1.2 shows 0.2 looping, 0.5
 * otherwise.
 */
#include "engine/animation/AnimationTrackEntry.h"

#include <algorithm>
#include <cmath>

namespace reelbay {

float AnimationTrackEntry::AnimationTime() const {
    // Also keeps fmod from dividing by zero, which would give NaN.
    if (duration <= 0)
        return 0;
    if (loop)
        return static_cast<float>(std::fmod(trackTime, static_cast<double>(duration)));
    return static_cast<float>(std::min(trackTime, static_cast<double>(duration)));
}

} // namespace reelbay
