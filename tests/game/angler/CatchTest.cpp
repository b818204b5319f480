#include "AnglerWorld.h"
#include "game/angler/AnglerState.h"

#include <gmock/gmock.h>

namespace reelbay::test {
namespace {

using ::testing::ElementsAre;
using B = bearStates;
using R = FRodStates;

class CatchTest : public AnglerWorld {};

// The hand-over between the bear's and the rod's machines, frame by frame, from the tap to
// the bucket: each line is what holds after a frame, repeated frames folded into one.
TEST_F(CatchTest, AFishGoesFromTheTapToTheBucket) {
    StartPlay();
    Fish& fish = PlaceFish(0.5f, -0.5f); // one world unit straight below the rod tip
    Tap(0.5f, -3.0f);
    EXPECT_EQ(Now(), Frame(B::ThrowHook, R::Waiting, "idle"));

    std::vector<Frame> trace = Trace(400);
    EXPECT_THAT(trace,
                ElementsAre(Frame(B::Waiting, R::Waiting, "toFish"),    // the throw
                            Frame(B::HookDown, R::HookDown, "idle"),    // sinking
                            Frame(B::Waiting, R::HookUp, "pull_1"),     // the fish bites
                            Frame(B::Waiting, R::Waiting, "pull_1"),    // the rope is in
                            Frame(B::ThrowToBucket, R::Stop, "pull_1"), // the pull ends
                            Frame(B::Waiting, R::Stop, "catch"),        // into the bucket
                            Frame(B::Idle, R::Waiting, "idle"), Frame(B::Waiting, R::Waiting, "idle")));
    EXPECT_TRUE(fish.isCatched);
    EXPECT_FALSE(AnglerOf(engine).hasFish);
    EXPECT_EQ(AnglerOf(engine).fishType, 3);
    EXPECT_THAT(sounds, ElementsAre("loop:downLong", "loop:upLong", "stop"));
    EXPECT_EQ(RopeLength(), 0.0f);
    EXPECT_EQ(AnglerOf(engine).angle, 0.0f);
    // Back at rest the hook hangs at the rod tip again.
    EXPECT_FLOAT_EQ(AnglerOf(engine).hookPosition.x, 0.5f);
    EXPECT_FLOAT_EQ(AnglerOf(engine).hookPosition.y, 0.5f);
}

TEST_F(CatchTest, TheThrowTakesTheWholeToFishAnimationAndTheRopeFollowsTheTap) {
    StartPlay();
    Tap(0.5f, -3.0f);
    engine.Step(); // the bear starts its throw
    const int frames = StepUntil([&] { return AnglerOf(engine).rodState != FRodStates::Waiting; });
    EXPECT_EQ(frames, 30); // "toFish" is 0.5 s
    EXPECT_EQ(AnglerOf(engine).rodState, R::HookDown);
    EXPECT_FLOAT_EQ(rod->distance, 3.5f * FRod::kRopeUnitsPerWorldUnit);
    EXPECT_NEAR(AnglerOf(engine).angle, 0.0f, 1e-5f);
    EXPECT_EQ(AnglerOf(engine).uiStarPosition, Vec3(-2, 4, 0));

    engine.Step();
    // 11.5 rope units a second of scaled time.
    EXPECT_NEAR(RopeLength(), 11.5f / 60.0f, 1e-5f);
    EXPECT_NEAR(AnglerOf(engine).hookPosition.y, 0.5f - RopeLength() / FRod::kRopeUnitsPerWorldUnit, 1e-5f);
    EXPECT_TRUE(hookCollider->Enabled());
}

TEST_F(CatchTest, AThrowWithNoCatchSinksToTheTapAndComesBack) {
    StartPlay();
    Tap(0.5f, -3.0f);
    float longest = 0.0f;
    std::vector<Frame> trace;
    for (int i = 0; i < 300; ++i) {
        engine.Step();
        longest = std::max(longest, RopeLength());
        if (trace.empty() || trace.back() != Now())
            trace.push_back(Now());
    }
    EXPECT_THAT(trace,
                ElementsAre(Frame(B::Waiting, R::Waiting, "toFish"), Frame(B::HookDown, R::HookDown, "idle"),
                            Frame(B::HookUp, R::HookUp, "idle"), Frame(B::Waiting, R::Waiting, "idle")));
    // The hook sinks past the tap by at most one frame's growth.
    EXPECT_GT(longest, rod->distance);
    EXPECT_LE(longest, rod->distance + 11.5f / 60.0f + 1e-4f);
    EXPECT_EQ(rope->LocalScale(), Vec3(1, 0, 0));
    EXPECT_FALSE(hookCollider->Enabled());
    EXPECT_THAT(sounds, ElementsAre("loop:downLong", "loop:upLong", "stop"));
}

} // namespace
} // namespace reelbay::test
