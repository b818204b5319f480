#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace reelbay::springs {

// A kick that rings out: 1 at t = 0, swinging `hz` times a second and fading to nothing at
// `seconds`. Squashes, tugs and bounces all ring like this.
inline float Ring(float t, float seconds, float hz) {
    if (t < 0.0f || t >= seconds)
        return 0.0f;
    const float fade = 1.0f - t / seconds;
    return fade * fade * std::cos(2.0f * std::numbers::pi_v<float> * hz * t);
}

// 0 to 1 over `seconds`, easing in and out.
inline float EaseIn(float t, float seconds) {
    const float u = std::clamp(t / seconds, 0.0f, 1.0f);
    return u * u * (3.0f - 2.0f * u);
}

} // namespace reelbay::springs
