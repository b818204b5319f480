/*
 * Drives the rod through taps and checks when a throw is accepted, how it is aimed, and what the
 * rod publishes for the rest of the game. Tests either step the engine until the rod reaches a
 * wanted state or write the shared angler state directly to set up a situation. A throw has to run
 * back to Waiting before the next tap can count, so the order of taps and steps matters.
 */
#include "AnglerWorld.h"
#include "game/angler/AnglerState.h"
#include "game/shared/SceneSecondaryFishType.h"
#include "game/shared/SessionState.h"
#include "tests/game/angler/AnglerStateTestAccess.h"

#include <functional>
#include <gmock/gmock.h>

namespace reelbay::test {
namespace {

using B = bearStates;
using R = FRodStates;

class FRodTest : public AnglerWorld {};

// The first argument is single-precision pi widened to double, and dividing by that same value
// gives exactly 180. True pi is slightly smaller and ends near 179.999995, so replacing the
// constant with a double one would break both checks.
TEST_F(FRodTest, ToDegreesUsesSinglePrecisionPi) {
    EXPECT_EQ(FRod::toDegrees(3.1415927410125732), 180.0);
    EXPECT_NE(FRod::toDegrees(3.141592653589793), 180.0);
}

TEST_F(FRodTest, TapsInsideTheWaterBandThrowAndOthersDoNot) {
    struct Case {
        const char* what;
        float y; // world
        bool throws;
    };
    // H = 5: the band is -4.375 < y < 1.875, both edges excluded.
    const Case cases[] = {{"middle of the sea", -1.0f, true},      {"just below the top", 1.87f, true},
                          {"on the top edge", 1.875f, false},      {"in the sky", 3.0f, false},
                          {"just above the bottom", -4.37f, true}, {"on the bottom edge", -4.375f, false},
                          {"below the band", -4.8f, false}};
    StartPlay();
    for (const Case& c : cases) {
        // An accepted tap leaves the bear at ThrowHook. Putting it back to Waiting withdraws that
        // throw, so that the next case is judged on its height alone.
        AnglerStateTestAccess::Of(engine).bearState = B::Waiting;
        Tap(0.0f, c.y);
        EXPECT_EQ(AnglerOf(engine).bearState == B::ThrowHook, c.throws) << c.what;
    }
}

TEST_F(FRodTest, TapsAreIgnoredUnlessBearAndRodRestInPlay) {
    struct Case {
        const char* what;
        std::function<void(SkeletonAnimator&)> arrange;
    };
    const Case cases[] = {
        {"rod not waiting",
         [&](SkeletonAnimator&) { AnglerStateTestAccess::Of(engine).rodState = FRodStates::Stop; }},
        {"bear not showing idle",
         [](SkeletonAnimator& a) { a.AnimationState().SetAnimation(0, "crab", false); }},
        {"paused", [&](SkeletonAnimator&) { SessionOf(engine).isPaused = true; }},
        {"not in the game screen", [&](SkeletonAnimator&) { SessionOf(engine).uiState = UIStates::Pause; }},
    };
    StartPlay();
    // The tap at y = -2 is inside the water band, so nothing but the arranged obstacle can stop
    // the throw.
    for (const Case& c : cases) {
        // Everything is restored before arrange runs, so each case breaks exactly one condition.
        // Without this, the Stop left by the first case would also block the later ones and hide a
        // condition that no longer works.
        AnglerStateTestAccess::Of(engine).rodState = R::Waiting;
        SessionOf(engine).isPaused = false;
        SessionOf(engine).uiState = UIStates::Game;
        animator->AnimationState().SetAnimation(0, "idle", true);
        c.arrange(*animator);
        Tap(0.5f, -2.0f);
        EXPECT_EQ(AnglerOf(engine).bearState, B::Waiting) << c.what;
    }
}

TEST_F(FRodTest, TheThrowAngleTurnsTheRopeTowardTheTap) {
    struct Case {
        float x, y, angle;
    };
    // The rod tip is at (0.5, 0.5).
    const Case cases[] = {
        {0.5f, -2.0f, 0.0f}, {2.5f, 0.5f, 90.0f}, {-1.5f, 0.5f, -90.0f}, {2.5f, -1.5f, 45.0f}};
    StartPlay();
    for (const Case& c : cases) {
        Tap(c.x, c.y);
        StepUntil([&] { return AnglerOf(engine).rodState == FRodStates::HookDown; });
        ASSERT_EQ(AnglerOf(engine).rodState, R::HookDown);
        EXPECT_NEAR(AnglerOf(engine).angle, c.angle, 1e-4f) << c.x << "," << c.y;
        // The engine reports Euler angles from 0 up to 360, so the expected value is wrapped too:
        // -90 becomes 270, while 90 becomes 450 and then 90 again.
        EXPECT_NEAR(rope->LocalEulerAngles().z, std::fmod(c.angle + 360.0f, 360.0f), 1e-3f);
        // The hook sinks along the turned rope toward the tapped point.
        engine.Step();
        const Vec2 along = AnglerOf(engine).hookPosition - AnglerOf(engine).anchorPosition;
        const Vec2 toTap = Vec2{c.x, c.y} - AnglerOf(engine).anchorPosition;
        // A zero cross product means the two directions are parallel, and the positive dot product
        // below rules out the opposite direction. With toTap = (2, -2) and along = (a, -a), the
        // cross product is -2a + 2a = 0 and the dot product is 4a.
        EXPECT_NEAR(along.x * toTap.y - along.y * toTap.x, 0.0f, 1e-4f);
        EXPECT_GT(along.x * toTap.x + along.y * toTap.y, 0.0f);
        StepUntil([&] { return AnglerOf(engine).rodState == FRodStates::Waiting; });
        EXPECT_EQ(AnglerOf(engine).angle, 0.0f);
        // A rope turned back to rest may read as slightly under 360 instead of 0. Shifting by 180
        // before the wrap handles both: 359.9999 gives 539.9999, then 179.9999, then -0.0001.
        EXPECT_NEAR(std::fmod(rope->LocalEulerAngles().z + 180.0f, 360.0f) - 180.0f, 0.0f, 1e-3f);
    }
}

TEST_F(FRodTest, ReelingInWithoutAHookEndsWithTheBearFittingANewOne) {
    StartPlay();
    Tap(0.5f, -1.0f);
    StepUntil([&] { return AnglerOf(engine).rodState == FRodStates::HookDown; });
    AnglerStateTestAccess::Of(engine).isHook = false; // something cut the line
    engine.Step();
    EXPECT_EQ(hookSprite->color.a, 0.0f);
    EXPECT_FALSE(hookCollider->Enabled());

    StepUntil([&] { return AnglerOf(engine).rodState == FRodStates::Waiting; });
    EXPECT_EQ(AnglerOf(engine).bearState, B::SetHook);
    engine.Step();
    EXPECT_EQ(BearAnimation(), "crab");
    EXPECT_EQ(AnglerOf(engine).bearState, B::Waiting);
    // Rod and bear are both at Waiting here, so only the "crab" animation, not being "idle", keeps
    // the tap from throwing.
    Tap(0.5f, -1.0f); // no throw while the bear fits the hook
    EXPECT_EQ(AnglerOf(engine).bearState, B::Waiting);

    StepUntil([&] { return AnglerOf(engine).isHook; });
    engine.Step(); // "idle" follows the fitting
    EXPECT_EQ(BearAnimation(), "idle");
    EXPECT_EQ(hookSprite->color.a, 1.0f);
}

TEST_F(FRodTest, AWhaleOnTheLineKeepsTheColliderOffWhileSinking) {
    StartPlay();
    EXPECT_FALSE(hookCollider->Enabled()); // off from the start
    // The type has to be in place before the throw, since the collider is decided while the hook
    // sinks. With other values the first sinking frame turns it on.
    AnglerStateTestAccess::Of(engine).fishType = static_cast<int>(SceneSecondaryFishType::Whale);
    Tap(0.5f, -3.0f);
    StepUntil([&] { return AnglerOf(engine).rodState == FRodStates::HookDown; });
    engine.Step();
    // Still sinking, so the disabled collider is not merely the result of the rod having turned
    // back.
    EXPECT_EQ(AnglerOf(engine).rodState, R::HookDown);
    EXPECT_FALSE(hookCollider->Enabled());
}

TEST_F(FRodTest, PublishesTheRodTipAndTheThrowBoneThroughTheBoatsTransform) {
    // The offset is added after the boat's mirroring, not mirrored with it: the tip's x is -0.5 +
    // 1 + 0.1 = 0.6, where a mirrored offset would give 0.4. It moves the rod tip only, and the
    // throw bone is expected without it.
    rod->hooksOffset = {{0.1f, -0.2f}};
    bear->Object().SetPosition({1, 2, 0});
    bear->Object().SetLocalScale({-1, 1, 1}); // a bear facing the other way
    StartPlay();
    EXPECT_FLOAT_EQ(AnglerOf(engine).anchorPosition.x, -0.5f + 1.0f + 0.1f);
    EXPECT_FLOAT_EQ(AnglerOf(engine).anchorPosition.y, 0.5f + 2.0f - 0.2f);
    EXPECT_FLOAT_EQ(AnglerOf(engine).throwBonePosition.x, 0.25f + 1.0f);
    EXPECT_FLOAT_EQ(AnglerOf(engine).throwBonePosition.y, 0.75f + 2.0f);
    EXPECT_EQ(rope->Position(),
              Vec3(AnglerOf(engine).anchorPosition.x, AnglerOf(engine).anchorPosition.y, 2));
}

} // namespace
} // namespace reelbay::test
