#include "AnglerWorld.h"
#include "game/angler/AnglerState.h"
#include "game/sealife/SecondaryFishes.h"
#include "game/shared/SeaState.h"
#include "game/shared/SessionState.h"
#include "tests/game/angler/AnglerStateTestAccess.h"

#include <gmock/gmock.h>

namespace reelbay::test {
namespace {

using ::testing::ElementsAre;
using B = bearStates;
using R = FRodStates;

class BearTest : public AnglerWorld {};

TEST_F(BearTest, TheBoatStaysInItsBandByAtMostOneFramesDrift) {
    character->boatSpeed = 0.05f;
    character->changeHorTimer = 0.1f; // frequent random turns, also outward at the borders
    StartPlay();
    float left = 0.0f, right = 0.0f;
    for (int i = 0; i < 3000; ++i) {
        engine.Step();
        left = std::min(left, AnglerOf(engine).bearPosition.x);
        right = std::max(right, AnglerOf(engine).bearPosition.x);
    }
    EXPECT_EQ(AnglerOf(engine).bearPosition, bear->Object().Position());
    EXPECT_LT(right, 0.6f * kW + 0.05f + 1e-4f);
    EXPECT_GT(left, -0.6f * kW - 0.05f - 1e-4f);
    // It does reach the borders and turn there.
    EXPECT_TRUE(right > 0.6f * kW - 0.05f || left < -0.6f * kW + 0.05f);
}

TEST_F(BearTest, TheDriftIsPerFrameAtTheTimeScaleAndStopsWhenPaused) {
    character->boatSpeed = 0.01f;
    character->changeHorTimer = 1000.0f;
    StartPlay();
    const float x0 = bear->Object().Position().x;
    engine.Step(1.0 / 30.0); // a longer frame drifts no farther
    EXPECT_NEAR(std::abs(bear->Object().Position().x - x0), 0.01f, 1e-6f);

    engine.GetTime().SetTimeScale(0.5f);
    const float x1 = bear->Object().Position().x;
    engine.Step();
    EXPECT_NEAR(std::abs(bear->Object().Position().x - x1), 0.005f, 1e-6f);

    engine.GetTime().SetTimeScale(0.0f);
    const float x2 = bear->Object().Position().x;
    const float timer = bear->horTimer;
    for (int i = 0; i < 120; ++i)
        engine.Step();
    EXPECT_EQ(bear->Object().Position().x, x2);
    EXPECT_EQ(bear->horTimer, timer);
}

TEST_F(BearTest, EveryPullStateRunsItsOwnAnimationUntilTheRopeIsIn) {
    const std::pair<B, const char*> cases[] = {
        {B::SmallFishPull, "pull_1"}, {B::MediumFishPull, "pull_2"}, {B::BigFishPull, "pull_3"}};
    StartPlay();
    for (const auto& [state, name] : cases) {
        AnglerStateTestAccess::Of(engine).rodState = R::HookUp;
        rope->SetLocalScale({1, 2, 0});
        AnglerStateTestAccess::Of(engine).bearState = state;
        engine.Step();
        EXPECT_EQ(BearAnimation(), name);
        StepUntil([&] { return AnglerOf(engine).bearState == bearStates::ThrowToBucket; });
        EXPECT_EQ(AnglerOf(engine).rodState, R::Stop);
        StepUntil([&] {
            return AnglerOf(engine).bearState == bearStates::Waiting &&
                   AnglerOf(engine).rodState == FRodStates::Waiting;
        });
    }
}

TEST_F(BearTest, SecondaryCatchesPlayTheirSoundAndAnimation) {
    using Kind = SceneSecondaryFishType;
    const std::tuple<Kind, const char*, const char*> cases[] = {{Kind::Shoe, "can", "shoe"},
                                                                {Kind::Can1, "can", "can1"},
                                                                {Kind::Can2, "can", "can2"},
                                                                {Kind::Jellyfish, "yuck", "jellyfish"},
                                                                {Kind::Octopus, "yuck", "octopus"}};
    StartPlay();
    for (const auto& [kind, sound, name] : cases) {
        sounds.clear();
        AnglerStateTestAccess::Of(engine).fishType = static_cast<int>(kind);
        AnglerStateTestAccess::Of(engine).hasFish = true;
        AnglerStateTestAccess::Of(engine).rodState = R::HookUp;
        rope->SetLocalScale({1, 1, 0});
        AnglerStateTestAccess::Of(engine).bearState = B::SecondaryFishPull;
        engine.Step();
        EXPECT_EQ(BearAnimation(), "pull_1");
        StepUntil([&] { return BearAnimation() == name; });
        EXPECT_EQ(AnglerOf(engine).rodState, R::Stop) << name;
        EXPECT_EQ(hookSprite->SortingOrder(), 1);
        EXPECT_THAT(sounds, ElementsAre("stop", sound)) << name;
        Tap(0.5f, -1.0f); // the bear is busy
        EXPECT_EQ(AnglerOf(engine).bearState, B::Waiting);
        StepUntil([&] { return !AnglerOf(engine).hasFish; });
        EXPECT_EQ(hookSprite->SortingOrder(), 2);
        EXPECT_EQ(AnglerOf(engine).rodState, R::Waiting);
        EXPECT_EQ(AnglerOf(engine).bearState, B::Waiting);
    }
}

// The hook's turn about z, in (-180, 180].
float HookTurn(const SceneObject& hook) {
    return std::remainder(hook.EulerAngles().z, 360.0f);
}

TEST_F(BearTest, AShockReelsTheWholeLineInBeforeTheBearRests) {
    StartPlay();
    // A short line, and lines as long as real throws: "skat" (1.5 s) ends long before they
    // are in (11.5 rope units a second here, after the 1 s shock).
    for (float length : {3.0f, 13.0f, 30.0f}) {
        SCOPED_TRACE(length);
        sounds.clear();
        AnglerStateTestAccess::Of(engine).angle =
            25.0f; // thrown down and to the right, as the rod turns them
        hook->SetLocalEulerAngles({0, 0, 25.0f});
        rope->SetLocalEulerAngles({0, 0, 25.0f});
        rope->SetLocalScale({1, length, 0});
        AnglerStateTestAccess::Of(engine).rodState = R::Stop;
        AnglerStateTestAccess::Of(engine).bearState = B::GetShocked;
        engine.Step();
        EXPECT_EQ(BearAnimation(), "skat");
        EXPECT_EQ(AnglerOf(engine).bearState, B::Waiting);
        EXPECT_THAT(sounds, ElementsAre("stop", "skat"));

        const int frames = StepUntil([&] { return AnglerOf(engine).rodState == FRodStates::HookUp; });
        EXPECT_EQ(frames, 60); // one second
        EXPECT_EQ(AnglerOf(engine).bearState, B::HookUp);
        EXPECT_THAT(sounds, ElementsAre("stop", "skat", "loop:downLong"));

        // The bear cannot throw while the line is out: it keeps its "skat" pose until it is in.
        StepUntil([this] {
            EXPECT_NE(BearAnimation(), "idle") << "rope " << RopeLength();
            return AnglerOf(engine).rodState != FRodStates::HookUp;
        });
        StepUntil([this] { return BearAnimation() == "idle"; });
        EXPECT_EQ(AnglerOf(engine).bearState, B::Waiting);
        EXPECT_EQ(AnglerOf(engine).rodState, R::Waiting);
        EXPECT_EQ(RopeLength(), 0.0f) << "at rest the line is in";
        EXPECT_EQ(AnglerOf(engine).angle, 0.0f);
        EXPECT_NEAR(HookTurn(*hook), 0.0f, 1e-3f) << "and the hook upright";
        EXPECT_EQ(AnglerOf(engine).hookPosition, AnglerOf(engine).anchorPosition);
    }
}

TEST_F(BearTest, FollowingWaitsUntilTheCreatureHasPassedThenSwims) {
    character->boatSpeed = 0.01f;
    character->speedMultiplierWhale = 100.0f; // one unit a second while dragged
    character->changeHorTimer = 1000.0f;
    StartPlay();
    // A whale, facing left, still to the right of the boat.
    AnglerStateTestAccess::Of(engine).fishType = static_cast<int>(SceneSecondaryFishType::Whale);
    SeaOf(engine).fishRotation = {0, 180, 0};
    SeaOf(engine).fishPosition = {2, -1, 0};
    AnglerStateTestAccess::Of(engine).bearDirection = {-1, 0, 0};
    AnglerStateTestAccess::Of(engine).bearState = B::FollowFish;
    for (int i = 0; i < 10; ++i)
        engine.Step();
    EXPECT_TRUE(bear->isFollowing);
    EXPECT_EQ(AnglerOf(engine).bearState, B::FollowFish);
    EXPECT_FALSE(Bear::comparePositions(engine));
    EXPECT_TRUE(sounds.empty()); // started once, still waiting

    SeaOf(engine).fishPosition = {-2, -1, 0}; // it has passed under the boat
    engine.Step();
    EXPECT_EQ(AnglerOf(engine).bearState, B::Swim);
    EXPECT_EQ(BearAnimation(), "whale");
    EXPECT_FALSE(bear->isFollowing);
    EXPECT_THAT(sounds, ElementsAre("whoa"));

    bear->boatDirection = {1, 0};
    const float x = bear->Object().Position().x;
    engine.Step();
    // Dragged one unit a second to the left, drifting 0.01 a frame to the right.
    EXPECT_NEAR(bear->Object().Position().x - x, -1.0f / 60.0f + 0.01f, 1e-5f);
}

TEST_F(BearTest, ADragStopsTheBoatAtItsBorderAndLetsItGoBack) {
    character->boatSpeed = 0.01f;
    character->speedMultiplierWhale = 100.0f; // one unit a second while dragged
    character->changeHorTimer = 1000.0f;
    StartPlay();
    const float right = 0.6f * kW;
    for (float pull : {1.0f, -1.0f}) { // out over either border, from the middle
        SCOPED_TRACE(pull);
        bear->Object().SetPosition({0, 0, 0});
        bear->boatDirection = {pull, 0}; // drifting the same way until the border turns it
        AnglerStateTestAccess::Of(engine).bearState = B::Swim;
        AnglerStateTestAccess::Of(engine).bearDirection = {pull, 0, 0};
        for (int i = 0; i < 180; ++i) { // three seconds: far enough to leave the screen
            engine.Step();
            ASSERT_LE(std::abs(AnglerOf(engine).bearPosition.x), right + character->boatSpeed + 1e-5f)
                << "frame " << i;
        }
        EXPECT_GT(std::abs(AnglerOf(engine).bearPosition.x), right - 0.02f) << "it got to the border";
        // Pulled back in, it moves at once.
        AnglerStateTestAccess::Of(engine).bearDirection = {-pull, 0, 0};
        const float x = AnglerOf(engine).bearPosition.x;
        engine.Step();
        EXPECT_LT(std::abs(AnglerOf(engine).bearPosition.x), std::abs(x));
    }
}

TEST_F(BearTest, ComparePositionsOnlyHoldsDraggingCreaturesBack) {
    using Kind = SceneSecondaryFishType;
    struct Case {
        Kind kind;
        float rotationY, fishX, bearX;
        bool result;
    };
    // The rod tip is at x 0.5 with the bear at x 0.
    const Case cases[] = {{Kind::Shark, 180, 1.0f, 0.0f, false}, {Kind::Shark, 180, -1.0f, 0.0f, true},
                          {Kind::Turtle, 0, 0.0f, 0.0f, false},  {Kind::Turtle, 0, 1.0f, 0.0f, true},
                          {Kind::Whale, 90, 5.0f, 0.0f, true},   {Kind::Jellyfish, 180, 1.0f, 0.0f, true}};
    StartPlay();
    for (const Case& c : cases) {
        AnglerStateTestAccess::Of(engine).fishType = static_cast<int>(c.kind);
        SeaOf(engine).fishRotation = {0, c.rotationY, 0};
        SeaOf(engine).fishPosition = {c.fishX, 0, 0};
        AnglerStateTestAccess::Of(engine).bearPosition = {c.bearX, 0, 0};
        EXPECT_EQ(Bear::comparePositions(engine), c.result)
            << static_cast<int>(c.kind) << " " << c.rotationY << " " << c.fishX;
    }
}

TEST_F(BearTest, AWinDuringTheThrowToTheBucketLetsBothSequencesEnd) {
    StartPlay();
    SessionOf(engine).isAnyButtonPressed = true; // cleared when the happy bear calls setUI
    AnglerStateTestAccess::Of(engine).bearState = B::ThrowToBucket;
    engine.Step();
    EXPECT_EQ(BearAnimation(), "catch");
    for (int i = 0; i < 38; ++i) // the fish lands 0.63 s in and the goal is reached
        engine.Step();
    AnglerStateTestAccess::Of(engine).bearState = B::Happy;
    SessionOf(engine).uiState = UIStates::Replay; // a state whose result needs no windows here

    std::vector<Frame> trace = Trace(200);
    EXPECT_THAT(trace,
                ElementsAre(Frame(B::Waiting, R::Waiting, "catch"), // happy waits 0.75 s
                            Frame(B::Idle, R::Waiting, "idle"),     // "catch" still ends
                            Frame(B::Waiting, R::Waiting, "idle"), Frame(B::Waiting, R::Waiting, "happy"),
                            Frame(B::Waiting, R::Waiting, "idle")));
    EXPECT_FALSE(SessionOf(engine).isAnyButtonPressed);
    EXPECT_THAT(sounds, ElementsAre("yay"));
}

TEST_F(BearTest, ASkinChangeRebuildsTheSkeletonAndClearsTheTrack) {
    StartPlay();
    AnglerStateTestAccess::Of(engine).bearState = B::ThrowToBucket;
    engine.Step();
    SkeletonData& other = engine.Assets().Create<SkeletonData>("bear_other");
    ASSERT_TRUE(
        other.LoadFromJson(R"({"bones":[{"name":"root"}],"animations":{"idle":{"duration":2}}})", "x"));
    skin->skeletonDataAsset = &other;
    bear->UpdateBearSkin();
    EXPECT_EQ(&animator->Skeleton()->Data(), &other);
    EXPECT_EQ(BearAnimation(), "idle"); // the starting animation, from the start
    EXPECT_EQ(animator->AnimationState().GetCurrent()->TrackTime(), 0.0f);
}

} // namespace
} // namespace reelbay::test
