/*
 * Advances the frame clock, summing clamped real time and scaled time separately, so a time scale
 * of 0 freezes only the scaled clock.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace reelbay {

void Time::BeginFrame(double realSeconds) {
    realDeltaTime = std::clamp(realSeconds, 0.0, kMaxRealFrameTime);
    deltaTime = realDeltaTime * static_cast<double>(timeScale);
    realTime += realDeltaTime;
    scaledTime += deltaTime;
    ++frameCount;
}

} // namespace reelbay
