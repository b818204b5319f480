#pragma once

#include <cstdint>

namespace reelbay {

// Frame clock. Frame time is the real frame time times the global time scale; the real
// frame time is clamped so that a debugger stop or a minimised window never delivers a
// huge step. Headless runs step exactly 1/60 s of real time unless told otherwise.
class Time {
public:
    static constexpr double kDefaultFrameTime = 1.0 / 60.0;
    static constexpr double kMaxRealFrameTime = 0.1;

    // Scaled time of the current frame, in seconds.
    float DeltaTime() const { return static_cast<float>(deltaTime); }
    // Real (unscaled) time of the current frame, in seconds.
    float UnscaledDeltaTime() const { return static_cast<float>(realDeltaTime); }
    // Scaled seconds since the engine started.
    float TimeSinceStart() const { return static_cast<float>(scaledTime); }
    // Real seconds since the engine started.
    float RealTimeSinceStart() const { return static_cast<float>(realTime); }
    double TimeSinceStartPrecise() const { return scaledTime; }
    double RealTimeSinceStartPrecise() const { return realTime; }
    // Frames stepped so far; the first frame is 1.
    uint64_t FrameCount() const { return frameCount; }

    float TimeScale() const { return timeScale; }
    // Negative scales are treated as 0.
    void SetTimeScale(float scale) { timeScale = scale < 0.0f ? 0.0f : scale; }

    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int fps) { targetFrameRate = fps; }
    // 0 = off, 1 = every vertical blank.
    int VSyncCount() const { return vSyncCount; }
    void SetVSyncCount(int count) { vSyncCount = count; }

    // Advances the clock by one frame of `realSeconds` (clamped to [0, kMaxRealFrameTime]).
    void BeginFrame(double realSeconds);

private:
    double deltaTime = 0.0;
    double realDeltaTime = 0.0;
    double scaledTime = 0.0;
    double realTime = 0.0;
    uint64_t frameCount = 0;
    float timeScale = 1.0f;
    int targetFrameRate = 60;
    int vSyncCount = 0;
};

} // namespace reelbay
