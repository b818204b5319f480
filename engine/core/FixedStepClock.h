#pragma once

#include "engine/core/Time.h"

namespace reelbay {

// Turns the measured time of display frames into whole simulation steps of 1/60 s. The game
// always steps exactly the frames the headless runner steps, so a 30, 60, 120 or 144 Hz
// display plays the same game: at 120 Hz every other display frame steps once, at 30 Hz every
// display frame steps twice. What is left over waits for the next display frame.
class FixedStepClock {
public:
    static constexpr double kStepSeconds = Time::kDefaultFrameTime;
    // A slow machine plays slower rather than fall ever further behind, and a stop in the
    // debugger or a dragged window does not come back as a burst of catch-up steps.
    static constexpr int kMaxStepsPerFrame = 4;

    // Adds one display frame of `realSeconds` and returns the steps due now (0 to
    // kMaxStepsPerFrame). Time beyond the cap is dropped.
    int Advance(double realSeconds);
    // Forgets the time not stepped yet (the window comes back from being minimised).
    void Reset() { pending = kHalfStep; }

private:
    // Steps fall due half a step early: a display whose frames jitter around a whole step
    // then steps once every frame instead of now and then 0 and then 2 times.
    static constexpr double kHalfStep = kStepSeconds / 2;
    double pending = kHalfStep;
};

} // namespace reelbay
