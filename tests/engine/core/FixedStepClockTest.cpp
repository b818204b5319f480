// The window's clock: display frames of any rate become whole 60 Hz steps.
#include "engine/core/FixedStepClock.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace reelbay;

namespace {

TEST(FixedStepClock, EveryDisplayRateStepsSixtyTimesASecondAndSteadily) {
    struct Case {
        const char* what;
        std::vector<double> frameSeconds; // repeated until ten seconds have passed
        // Both limits are compared for equality, so each must really occur in some frame and not
        // merely hold.
        int leastPerFrame, mostPerFrame;
    };
    // A 1/30 s frame holds exactly two 1/60 s steps, while a 1/120 s frame holds half of one and
    // so gives none or one. The 0.050 s frame is worth three.
    const Case cases[] = {
        {"30 Hz", {1.0 / 30}, 2, 2},
        {"60 Hz", {1.0 / 60}, 1, 1},
        {"60 Hz with 1 ms of jitter", {0.0177, 0.0157, 0.0166}, 1, 1},
        {"120 Hz", {1.0 / 120}, 0, 1},
        {"144 Hz", {1.0 / 144}, 0, 1},
        {"an irregular display", {0.004, 0.031, 0.016, 0.009, 0.050, 0.013}, 0, 3},
    };
    for (const Case& c : cases) {
        FixedStepClock clock;
        double elapsed = 0.0;
        int steps = 0;
        int least = 1000;
        int most = 0;
        // The small margin keeps rounding in the summed frame times from adding one more frame at
        // the ten-second mark.
        for (size_t i = 0; elapsed < 10.0 - 1e-9; ++i) {
            const double dt = c.frameSeconds[i % c.frameSeconds.size()];
            elapsed += dt;
            const int n = clock.Advance(dt);
            // The running total is compared with the elapsed time after each frame, so slow drift
            // shows up as well as a single wrong count.
            steps += n;
            least = std::min(least, n);
            most = std::max(most, n);
            // Never more than half a step ahead of or behind the display's clock.
            EXPECT_LE(std::abs(steps * FixedStepClock::kStepSeconds - elapsed),
                      FixedStepClock::kStepSeconds / 2 + 1e-9)
                << c.what << " after " << elapsed << " s";
        }
        EXPECT_EQ(least, c.leastPerFrame) << c.what;
        EXPECT_EQ(most, c.mostPerFrame) << c.what;
    }
}

TEST(FixedStepClock, ALongStallStepsAtMostTheCapAndThenPlaysOnAsBefore) {
    FixedStepClock clock;
    // Fifty seconds would be 3000 steps, and only the cap comes back.
    EXPECT_EQ(clock.Advance(50.0), FixedStepClock::kMaxStepsPerFrame) << "a debugger stop";
    EXPECT_EQ(clock.Advance(1.0 / 60), 1) << "the stall's time is dropped, not caught up";
    // 0.2 s is worth twelve steps and still hits the cap. The single step after it shows that the
    // remainder was not carried over.
    EXPECT_EQ(clock.Advance(0.2), FixedStepClock::kMaxStepsPerFrame) << "a slow frame plays slower";
    EXPECT_EQ(clock.Advance(1.0 / 60), 1);
}

TEST(FixedStepClock, AClockThatStandsStillOrRunsBackwardStepsNothing) {
    FixedStepClock clock;
    EXPECT_EQ(clock.Advance(0.0), 0);
    EXPECT_EQ(clock.Advance(-1.0), 0);
    // Comparisons with NaN are false, so a plain test for zero or less would not catch it.
    EXPECT_EQ(clock.Advance(std::nan("")), 0);
    EXPECT_EQ(clock.Advance(1.0 / 60), 1) << "and nothing of those was kept";
}

} // namespace
