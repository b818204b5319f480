#include "engine/core/FixedStepClock.h"

#include <algorithm>
#include <cmath>

namespace reelbay {

namespace {
// Two 120 Hz frames add up to a step even where the sum rounds a hair short.
constexpr double kTolerance = 1e-4 * FixedStepClock::kStepSeconds;
} // namespace

int FixedStepClock::Advance(double realSeconds) {
    if (!(realSeconds > 0.0)) // negative, zero or NaN: a clock that stood still
        return 0;
    pending += realSeconds;
    double whole = std::floor((pending + kTolerance) / kStepSeconds);
    if (whole >= kMaxStepsPerFrame) {
        Reset();
        return kMaxStepsPerFrame;
    }
    pending = std::max(0.0, pending - whole * kStepSeconds);
    return static_cast<int>(whole);
}

} // namespace reelbay
