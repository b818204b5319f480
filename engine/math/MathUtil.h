/*
 * Scalar helpers for blending, stepping and comparing floats.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace reelbay {

inline float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
// Past the ends too, for eases that overshoot (back, elastic).
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
// Snaps to the target once it is within maxDelta, so it does not overshoot: from 0 to 10 by 3
// gives 3, 6, 9, 10.
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta)
        return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
inline bool Approximately(float a, float b) {
    // The tolerance grows with the values, about 0.001 near 1000; the tiny floor lets two zeros
    // compare equal.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-37f * 8.0f);
}

} // namespace reelbay
