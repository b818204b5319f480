#include "game/sealife/Fish.h"

#include "SeaLifeWorld.h"
#include "engine/math/Quaternion.h"
#include "game/angler/AnglerState.h"
#include "game/angler/FRod.h"
#include "game/shared/SessionState.h"
#include "tests/game/angler/AnglerStateTestAccess.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace reelbay;

namespace {

class FishTest : public test::SeaLifeWorld {
protected:
    Fish& MakeFish(Vec3 at, bool facingLeft = false, const char* name = "Fish") {
        SceneObject& object = engine.CreateObject(name);
        object.SetActive(false); // wired before it wakes, as the scene does
        object.SetPosition(at);
        if (facingLeft)
            object.SetLocalEulerAngles({0, 180, 0});
        object.AddComponent<BoxCollider>().size = {0.4f, 0.2f};
        auto& fish = object.AddComponent<Fish>();
        fish.cameraWorldspaceCoordinates = &bounds;
        fish.animation = &AnimatorOn(object);
        fish.minVertBorder = -0.9f;
        fish.maxVertBorder = 0.9f;
        fish.vertMinSpeed = fish.vertMaxSpeed = 0.0f;
        fish.horMinSpeed = fish.horMaxSpeed = 1.0f;
        fish.changeVertTimer = 1000.0f;
        SceneObject& star = engine.CreateObject("Star", &object);
        star.SetActive(false);
        fish.star = &star;
        object.SetActive(true);
        return fish;
    }
    // The throw under way was aimed at `world`.
    void AimAt(Vec3 world) {
        AnglerStateTestAccess::Of(engine).tapPosition = engine.GetCamera().WorldToScreen(world);
    }
    // The fish's horizontal velocity in each of the next `frames` frames.
    std::vector<float> Velocities(const Fish& fish, int frames) {
        std::vector<float> v;
        for (int i = 0; i < frames; ++i) {
            const float x = fish.Object().Position().x;
            engine.Step();
            v.push_back((fish.Object().Position().x - x) * 60.0f);
        }
        return v;
    }
    // The largest change of velocity from one frame to the next.
    static float LargestStep(const std::vector<float>& v) {
        float most = 0.0f;
        for (size_t i = 1; i < v.size(); ++i)
            most = std::max(most, std::fabs(v[i] - v[i - 1]));
        return most;
    }
};

TEST_F(FishTest, LevelFactorUsesWholeStepsAndZeroMeansNone) {
    // The factor is 1 plus level / multiplier in whole numbers: 49 / 25 is 1, which gives 2, and 9
    // / 10 is 0, which gives 1. A multiplier of 0 must give 1 instead of a division by zero.
    struct Case {
        int level, multiplier;
        float factor;
    } cases[] = {{1, 10, 1},  {9, 10, 1}, {10, 10, 2}, {19, 10, 2},
                 {50, 10, 6}, {50, 0, 1}, {1, 0, 1},   {49, 25, 2}};
    for (const Case& c : cases) {
        SessionOf(engine).currentLevel = c.level;
        Fish& fish = MakeFish({0, 0, 0});
        fish.speedPerLevelMultiplier = c.multiplier;
        // The speed is worked out in this step. As the drawn speed is exactly 1, speedHor equals
        // the factor.
        engine.Step();
        EXPECT_FLOAT_EQ(fish.speedHor, c.factor) << "level " << c.level << " multiplier " << c.multiplier;
        fish.Object().Destroy();
    }
}

TEST_F(FishTest, SwimsTheWayItFacesAndBouncesInItsBand) {
    Fish& right = MakeFish({0, 0, 0});
    Fish& left = MakeFish({0, 0, 0}, true);
    right.vertMinSpeed = right.vertMaxSpeed = 1.0f;
    right.maxVertBorder = 0.0f; // at y = 0 it is on its upper border: it must head down
    engine.Step();
    EXPECT_EQ(right.dirHor, (Vec2{1, 0}));
    EXPECT_EQ(left.dirHor, (Vec2{-1, 0}));
    // Together with the step above this makes 60 frames, one second at one unit per second, hence
    // the expected 1 and -1.
    Steps(59);
    EXPECT_NEAR(right.Object().Position().x, 1.0f, 0.05f);
    EXPECT_NEAR(left.Object().Position().x, -1.0f, 0.05f);
    EXPECT_LT(right.Object().Position().y, 0.0f);
}

TEST_F(FishTest, LeavesForGoodOnlyAQuarterBeyondItsBorder) {
    // The test enters the fish in the count by hand, so its leaving must bring the count to
    // exactly 0.
    SessionOf(engine).activeFishes = 1;
    Fish& fish = MakeFish({0, 0, 0});
    fish.maxHorBorder = 1.0f; // removal at 1.25 W = 2.5
    // Six units per second is 0.1 a frame: 24 frames reach 2.4 and 27 reach 2.7, on either side of
    // the removal point at 2.5.
    fish.horMinSpeed = fish.horMaxSpeed = 6.0f;
    Steps(24); // 2.4 units out: beyond the border, not yet beyond the quarter
    EXPECT_TRUE(fish.Object().ActiveSelf());
    EXPECT_EQ(SessionOf(engine).activeFishes, 1);
    Steps(3);
    EXPECT_FALSE(fish.Object().ActiveSelf());
    EXPECT_EQ(SessionOf(engine).activeFishes, 0);
    Steps(10);
    EXPECT_EQ(SessionOf(engine).activeFishes, 0) << "a fish that left is not counted twice";
}

TEST_F(FishTest, FirstOfTwoFishTouchingTheHookInOneFrameWins) {
    Fish& first = MakeFish({0, 0, 0}, false, "First");
    Fish& second = MakeFish({0.05f, 0, 0}, false, "Second");
    // Standing still keeps both fish over the point where the hook goes in, so both contacts
    // arrive in the same frame.
    first.horMinSpeed = first.horMaxSpeed = second.horMinSpeed = second.horMaxSpeed = 0.0f;
    first.fishType = Fish::SceneFishType::Big2;
    engine.Step();
    DipHook({0.02f, 0.05f, 0});
    engine.Step();
    // Exactly one may be caught. The test does not fix which, but checks that what was published
    // belongs to that one.
    EXPECT_TRUE(first.isCatched != second.isCatched);
    Fish& winner = first.isCatched ? first : second;
    EXPECT_TRUE(AnglerOf(engine).hasFish);
    EXPECT_EQ(AnglerOf(engine).fishType, static_cast<int>(winner.fishType));
    EXPECT_EQ(AnglerOf(engine).rodState, FRodStates::HookUp);
    EXPECT_EQ(AnglerOf(engine).bearState, bearStates::SmallFishPull);
    EXPECT_EQ(winner.animation->AnimationState().CurrentAnimationName(), "catch");
    // dX is the fish's x minus the hook's, and the hook was dipped at x 0.02.
    EXPECT_NEAR(winner.dX, winner.Object().Position().x - 0.02f, 1e-5f);
}

TEST_F(FishTest, CaughtFishWaitsUnlessTheBearPulls) {
    Fish& fish = MakeFish({0, 0, 0});
    engine.Step();
    DipHook({0.1f, 0.05f, 0});
    engine.Step();
    ASSERT_TRUE(fish.isCatched);
    const Vec3 caughtAt = fish.Object().Position();
    BearPlays("idle");
    AnglerStateTestAccess::Of(engine).hookPosition = {0.1f, 2.0f};
    Steps(30);
    EXPECT_EQ(fish.Object().Position(), caughtAt) << "neither swims nor follows";
    BearPlays("pull_small");
    engine.Step();
    EXPECT_NEAR(fish.Object().Position().y, 2.0f + caughtAt.y - 0.05f, 1e-5f);
    EXPECT_NEAR(fish.Object().Position().x, caughtAt.x, 1e-5f) << "it keeps its offset from the hook";
}

TEST_F(FishTest, CountsTowardTheGoalWhenItLandsInTheBucketThenSwitchesOff) {
    SessionOf(engine).activeFishes = 1;
    Fish& fish = MakeFish({0, 0, 0}, true);
    engine.Step();
    DipHook({0, 0, 0});
    engine.Step();
    ASSERT_TRUE(fish.isCatched);
    AnglerStateTestAccess::Of(engine).throwBonePosition = {1.0f, 3.0f};
    AnglerStateTestAccess::Of(engine).uiStarPosition = {-1.5f, 4.5f, 0};
    BearPlays("catch");
    engine.Step(); // the throw starts in this frame's after-update
    EXPECT_TRUE(fish.isChangedScaleRotation);
    EXPECT_TRUE(fish.star->ActiveSelf());
    int frames = 0;
    while (SessionOf(engine).fishesCurrent == 0 && frames < 120) {
        engine.Step();
        ++frames;
    }
    EXPECT_NEAR(static_cast<float>(frames) / 60.0f, Fish::kThrowSeconds, 2.0f / 60.0f);
    EXPECT_EQ(fish.Object().Position().x, 1.0f) << "it sits on the throw point";
    EXPECT_EQ(fish.animation->SortingLayer(), "Timed");
    EXPECT_NEAR(fish.Object().LocalScale().x, 0.5f, 0.02f);
    Steps(30);
    EXPECT_FALSE(fish.star->ActiveSelf()) << "the star is gone once it reached the counter";
    Steps(40);
    EXPECT_FALSE(fish.Object().ActiveSelf());
    EXPECT_EQ(SessionOf(engine).activeFishes, 0);
    EXPECT_EQ(SessionOf(engine).fishesCurrent, 1) << "counted once";
}

TEST_F(FishTest, StarRollsHalfATurnTheWayTheFishFaces) {
    // The three cases pin the boundary: an angle of exactly 180 gives -180, while 0 and 179.9 give
    // 180.
    EXPECT_EQ(Fish::setStarRotation(180.0f, 1.0f), -180.0f);
    EXPECT_EQ(Fish::setStarRotation(0.0f, -1.0f), 180.0f);
    EXPECT_EQ(Fish::setStarRotation(179.9f, 0.0f), 180.0f);
}

TEST_F(FishTest, CruisingSpeedVariesAndEasesWithoutJumps) {
    Fish& fish = MakeFish({-1.5f, 0, 0});
    fish.changeHorTimer = 0.5f;
    fish.vertMinSpeed = fish.vertMaxSpeed = 0.5f;
    fish.changeVertTimer = 0.7f;
    engine.Step();
    const std::vector<float> v = Velocities(fish, 180);
    const auto [slowest, fastest] = std::minmax_element(v.begin(), v.end());
    EXPECT_GT(*fastest - *slowest, 0.05f) << "not one speed";
    // The drawn speed is 1, so the measured velocity is the cruising factor itself and can be held
    // directly against its limits.
    EXPECT_GE(*slowest, Fish::kCruiseMin - 0.01f);
    EXPECT_LE(*fastest, Fish::kCruiseMax + 0.01f);
    // Easing at kEaseRate: at most the rate times the widest gap between two cruising speeds per frame.
    EXPECT_LT(LargestStep(v), Fish::kEaseRate / 60.0f * (Fish::kCruiseMax - Fish::kCruiseMin) + 1e-3f);
    EXPECT_LT(std::fabs(fish.vertVelocity), 0.5f + 1e-4f)
        << "the drift eases toward the drawn vertical speed";
}

TEST_F(FishTest, TurnsAroundOnScreenBySlowingDownNeverNearTheEdge) {
    struct Case {
        float x;
        bool turns;
    } cases[] = {{0.0f, true}, {-1.0f, true}, {-0.8f * W, false}, {0.8f * W, false}};
    for (const Case& c : cases) {
        Fish& fish = MakeFish({c.x, 0, 0});
        fish.horMinSpeed = fish.horMaxSpeed = 0.1f; // it stays about where it is put
        fish.maxHorBorder = 2.0f;
        fish.changeHorTimer = 0.5f;
        // A chance of 1 takes luck out of it: whether the fish turns depends only on where it is.
        fish.turnChance = 1.0f;
        engine.Step();
        // The first turn starts at 0.5 s and ends some 0.8 s later; a second one would start at 1.5 s.
        const std::vector<float> v = Velocities(fish, 85);
        // The start step and the 85 sampled frames end at about 1.43 s, after the first turn is
        // over and before a second could begin.
        EXPECT_EQ(fish.FacesLeft(), c.turns) << "at x " << c.x;
        EXPECT_EQ(fish.dirHor.x, c.turns ? -1.0f : 1.0f) << "it swims the way it faces";
        if (c.turns) {
            // Finds the first frame that moves left. The fish sets out to the right and the turn
            // begins later, so there is a sample before it to look at; that one must be under
            // 0.02, a fifth of its speed of 0.1.
            const auto reversed = std::find_if(v.begin(), v.end(), [](float s) { return s < 0.0f; });
            ASSERT_NE(reversed, v.end());
            EXPECT_LT(std::fabs(*(reversed - 1)), 0.2f * 0.1f) << "it had slowed almost to a stop";
        }
        fish.Object().Destroy();
        engine.Step();
    }
}

TEST_F(FishTest, DartsAwayFromASinkingHookThatComesClose) {
    struct Case {
        FRodStates rod;
        float hookX; // the fish is at 0, facing right
        bool darts, facesLeftAfter;
    } cases[] = {
        {FRodStates::HookDown, 0.6f, true, true},   // ahead: it flicks round
        {FRodStates::HookDown, -0.6f, true, false}, // behind: it shoots ahead
        {FRodStates::HookUp, 0.6f, true, true},     // coming up empty is as scary
        {FRodStates::Waiting, 0.6f, false, false},  // out of the water
        {FRodStates::HookDown, 1.5f, false, false}, // too far
    };
    for (const Case& c : cases) {
        Fish& fish = MakeFish({0, 0, 0});
        fish.dartRadius = 1.0f;
        fish.dartChance = 1.0f;
        fish.vertMinSpeed = fish.vertMaxSpeed = 0.2f;
        engine.Step();
        AnglerStateTestAccess::Of(engine).rodState = c.rod;
        AnglerStateTestAccess::Of(engine).hookPosition = {c.hookX, 0.3f};
        engine.Step();
        const float before = fish.Object().Position().x;
        Steps(20);
        const float moved = fish.Object().Position().x - before;
        SCOPED_TRACE("hook at " + std::to_string(c.hookX) + ", rod " + ToString(c.rod));
        EXPECT_EQ(fish.FacesLeft(), c.facesLeftAfter);
        if (c.darts) {
            EXPECT_GT(fish.swimSpeed, 2.0f) << "well over its cruising speed of 1";
            EXPECT_GT(std::fabs(moved), 0.5f);
            EXPECT_LT(moved * c.hookX, 0.0f) << "away from the hook";
            EXPECT_LT(fish.vertVelocity, 0.0f) << "and down, away from a hook above it";
        } else {
            EXPECT_LE(fish.swimSpeed, 1.0f + 1e-4f);
        }
        fish.Object().Destroy();
        AnglerStateTestAccess::Of(engine).rodState = FRodStates::Waiting;
        engine.Step();
    }
}

TEST_F(FishTest, CatchRulesHoldForADartingFish) {
    Fish& fish = MakeFish({0, 0, 0});
    fish.dartRadius = 1.0f;
    fish.dartChance = 1.0f;
    engine.Step();
    AnglerStateTestAccess::Of(engine).rodState = FRodStates::HookDown;
    AimAt({0.1f, 0.05f, 0});
    DipHook({0.1f, 0.05f, 0}); // it darts, but the hook already touches it
    engine.Step();
    EXPECT_TRUE(fish.isCatched);
    EXPECT_TRUE(AnglerOf(engine).hasFish);
    const Vec3 caughtAt = fish.Object().Position();
    Steps(30);
    EXPECT_EQ(fish.Object().Position(), caughtAt) << "a caught fish never swims, however scared";
}

// Only a throw aimed at a fish catches it: a hook thrown past one on its way down startles it
// every time, and a startled fish will not bite that hook, even when it swims into it. A fish
// the throw is aimed at is startled only by its own chance, and bites all the same.
TEST_F(FishTest, AHookThrownPastAFishNeverCatchesIt) {
    struct Case {
        float aimX;       // the fish is at 0; within its dart radius of 1 the throw is aimed at it
        float dartChance; // of a fish the throw is aimed at
        bool darts, caught;
    } cases[] = {
        {0.1f, 0.0f, false, true}, // aimed at it, a calm fish
        {0.1f, 1.0f, true, true},  // aimed at it, a wary one still bites
        {2.5f, 0.0f, true, false}, // aimed past it: startled whatever its chance
        {-2.0f, 1.0f, true, false},
    };
    for (const Case& c : cases) {
        Fish& fish = MakeFish({0, 0, 0});
        fish.dartRadius = 1.0f;
        fish.dartChance = c.dartChance;
        engine.Step();
        AnglerStateTestAccess::Of(engine).rodState = FRodStates::HookDown;
        AimAt({c.aimX, -0.5f, 0});
        DipHook({0.6f, 0.3f, 0}); // near, not touching yet
        Steps(8);
        SCOPED_TRACE("aimed at x " + std::to_string(c.aimX));
        EXPECT_EQ(fish.swimSpeed > 1.5f, c.darts);
        DipHook(fish.Object().Position()); // the hook swings right onto it
        Steps(2);
        EXPECT_EQ(fish.isCatched, c.caught);
        EXPECT_EQ(AnglerOf(engine).hasFish, c.caught);
        fish.Object().Destroy();
        AnglerStateTestAccess::Of(engine).rodState = FRodStates::Waiting;
        AnglerStateTestAccess::Of(engine).hasFish = false;
        DipHook({5, 5, 0});
        engine.Step();
    }
}

} // namespace
