/*
 * Covers the creatures other than ordinary fish: junk that is carried up, big ones that drag the
 * line, skates that shock and a diver who cuts. Each test makes a creature with fixed speeds, lets
 * the hook touch it, then steps the engine and compares the creature with the angler, sea and
 * session states. Those shared states carry the reaction to rod and bear, so several tests preset
 * the bear's position or state to choose a branch. Waits are counted in frames of 1/60 s and sit
 * just before or just after the moment a timer or an animation ends.
 */
#include "game/sealife/SecondaryFishes.h"

#include "SeaLifeWorld.h"
#include "game/angler/AnglerState.h"
#include "game/angler/FRod.h"
#include "game/shared/SeaState.h"
#include "game/shared/SessionState.h"
#include "tests/game/angler/AnglerStateTestAccess.h"

using namespace reelbay;
using Kind = SecondaryFishes::SceneSecondaryFishType;

namespace {

class SecondaryFishesTest : public test::SeaLifeWorld {
protected:
    SecondaryFishes& Make(Kind kind, Vec3 at, bool facingLeft = false) {
        SceneObject& object = engine.CreateObject("Creature");
        object.SetActive(false); // wired before it wakes, as the scene does
        object.SetPosition(at);
        if (facingLeft)
            object.SetLocalEulerAngles({0, 180, 0});
        object.AddComponent<BoxCollider>().size = {0.4f, 0.3f};
        auto& creature = object.AddComponent<SecondaryFishes>();
        creature.secondaryFishType = kind;
        creature.cameraWorldspaceCoordinates = &bounds;
        creature.animation = &AnimatorOn(object);
        creature.minVertBorder = -0.9f;
        creature.maxVertBorder = 0.9f;
        creature.minHorBorder = -1.5f;
        creature.maxHorBorder = 1.5f;
        // Equal minimum and maximum speeds take the chance out of the draw, and the 1000 s timers
        // below keep a redraw from falling within a test.
        creature.vertMinSpeed = creature.vertMaxSpeed = 0.0f;
        creature.horMinSpeed = creature.horMaxSpeed = 0.5f;
        creature.changeVertTimer = creature.changeHorTimer = 1000.0f;
        // At level 1 this adds 1/25 to the speed: 0.5 * 1.04 = 0.52 units a second.
        creature.speedPerLevelMultiplier = 25.0f;
        object.SetActive(true);
        return creature;
    }
    // Start, then the hook touches it.
    void Hook(SecondaryFishes& creature) {
        // The creature gets its first frame before the hook is placed, so the hook goes where it
        // really is. It then moves under 0.01 units before the contact, far less than its
        // collider's size.
        engine.Step();
        DipHook(creature.Object().Position());
        engine.Step();
    }
};

// There are four outcomes: junk is reeled in, dragging kinds make rod and bear follow, skates stop
// the rod and shock the bear while their own animation stays "swim", and the diver sends the rod
// up with the bear merely waiting.
TEST_F(SecondaryFishesTest, EachGroupHandsTheRodAndTheBearItsReaction) {
    struct Case {
        Kind kind;
        FRodStates rod;
        bearStates bear;
        const char* animation;
    } cases[] = {
        {Kind::Shoe, FRodStates::HookUp, bearStates::SecondaryFishPull, "catch"},
        {Kind::Jellyfish, FRodStates::HookUp, bearStates::SecondaryFishPull, "catch"},
        {Kind::Octopus, FRodStates::HookUp, bearStates::SecondaryFishPull, "catch"},
        {Kind::Can1, FRodStates::HookUp, bearStates::SecondaryFishPull, "catch"},
        {Kind::Can2, FRodStates::HookUp, bearStates::SecondaryFishPull, "catch"},
        {Kind::Shark, FRodStates::FollowWhale, bearStates::FollowFish, "catch"},
        {Kind::Whale, FRodStates::FollowWhale, bearStates::FollowFish, "catch"},
        {Kind::Turtle, FRodStates::FollowWhale, bearStates::FollowFish, "catch"},
        {Kind::Skat, FRodStates::Stop, bearStates::GetShocked, "swim"},
        {Kind::Skat2, FRodStates::Stop, bearStates::GetShocked, "swim"},
        {Kind::Diver, FRodStates::HookUp, bearStates::Waiting, "cut"},
    };
    for (const Case& c : cases) {
        // Fresh states clear the hasFish left by the round before; with it still set, the next
        // touch would be ignored.
        EmplaceGameStates(engine);
        AnglerStateTestAccess::Of(engine).bearAnimation = bearAnimator;
        BearPlays("idle");
        SecondaryFishes& creature = Make(c.kind, {0, 0, 0});
        Hook(creature);
        const int kind = static_cast<int>(c.kind);
        EXPECT_TRUE(creature.isCatched) << kind;
        EXPECT_EQ(AnglerOf(engine).fishType, kind);
        // Dragging kinds speed up in the contact frame and switch the rod to following.
        EXPECT_EQ(AnglerOf(engine).rodState, c.rod) << kind;
        EXPECT_EQ(AnglerOf(engine).bearState, c.bear) << kind;
        EXPECT_EQ(creature.animation->AnimationState().CurrentAnimationName(), c.animation) << kind;
        EXPECT_EQ(AnglerOf(engine).hasFish, c.kind != Kind::Diver)
            << kind << ": the diver frees the line at once";
        creature.Object().Destroy();
        engine.Step();
    }
}

TEST_F(SecondaryFishesTest, SecondTouchWhileTheHookIsTakenIsIgnored) {
    AnglerStateTestAccess::Of(engine).hasFish = true;
    SecondaryFishes& shoe = Make(Kind::Shoe, {0, 0, 0});
    Hook(shoe);
    EXPECT_FALSE(shoe.isCatched);
    // Still 0, so the refused touch did not overwrite the type of whatever is on the hook.
    EXPECT_EQ(AnglerOf(engine).fishType, 0);
}

TEST_F(SecondaryFishesTest, SkateLetsGoOneSecondAfterTheShock) {
    SecondaryFishes& skate = Make(Kind::Skat, {0, 0, 0});
    Hook(skate);
    const Vec3 caughtAt = skate.Object().Position();
    // 58 frames are 0.97 s, just short of the second; the three that follow bring it to 1.02 s.
    Steps(58);
    EXPECT_TRUE(skate.isCatched);
    EXPECT_EQ(skate.Object().Position(), caughtAt) << "it hangs on the hook";
    Steps(3);
    EXPECT_FALSE(skate.isCatched);
    Steps(10);
    EXPECT_GT(skate.Object().Position().x, caughtAt.x) << "and swims on";
}

TEST_F(SecondaryFishesTest, DiverCannotBeTouchedUntilHisCutEnds) {
    SecondaryFishes& diver = Make(Kind::Diver, {0, 0, 0});
    Hook(diver);
    // Left in place, the hook could touch the diver again as soon as his collider comes back.
    DipHook({0, 100, 0}); // the line comes up empty
    auto* collider = diver.Object().GetComponent<Collider>();
    EXPECT_FALSE(collider->Enabled());
    EXPECT_FALSE(AnglerOf(engine).hasFish);
    EXPECT_EQ(diver.speedHor, 0.0f);
    // 28 frames are 0.47 s, so the cut is still running; three more make 0.52 s and it is over.
    Steps(28); // "cut" lasts 0.5 s
    EXPECT_FALSE(collider->Enabled());
    Steps(3);
    EXPECT_TRUE(collider->Enabled());
    EXPECT_EQ(diver.animation->AnimationState().CurrentAnimationName(), "swim");
    // The level's share is a fraction here, giving 0.52; counted in whole steps, as for ordinary
    // fish, it would leave 0.5.
    EXPECT_FLOAT_EQ(diver.speedHor, 0.5f * (1.0f + 1.0f / 25.0f));
    DipHook(diver.Object().Position());
    Steps(2);
    EXPECT_FALSE(collider->Enabled()) << "catchable again once he swims on";
}

TEST_F(SecondaryFishesTest, CarriedCreatureGoesOnAnyJunkAnimationOfTheBear) {
    // Starts at one so that the creature's removal shows as a drop to zero.
    SessionOf(engine).activeFishes = 1;
    SecondaryFishes& jelly = Make(Kind::Jellyfish, {0, 0, 0});
    Hook(jelly);
    // An idle bear does not take the creature off the hook, however many frames pass; the junk
    // animation below does it in one.
    BearPlays("idle");
    Steps(5);
    EXPECT_TRUE(jelly.Object().ActiveSelf());
    BearPlays("can2"); // not the jellyfish's own
    engine.Step();
    EXPECT_FALSE(jelly.Object().ActiveSelf());
    EXPECT_FALSE(AnglerOf(engine).hasFish);
    EXPECT_EQ(SessionOf(engine).activeFishes, 0);
}

TEST_F(SecondaryFishesTest, DragEndsAfterASecondAheadAndRestoresTheSpeed) {
    AnglerStateTestAccess::Of(engine).bearPosition = {-1.0f, 4.0f, 0};
    AnglerStateTestAccess::Of(engine).anchorPosition = {-0.8f, 4.5f};
    SecondaryFishes& shark = Make(Kind::Shark, {0, 0, 0}); // facing right, ahead of the rod tip
    Hook(shark);
    const float drawn = 0.5f * (1.0f + 1.0f / 25.0f);
    EXPECT_TRUE(shark.speedUp);
    // 0.52 * 2.5 = 1.3 units a second while it drags.
    EXPECT_FLOAT_EQ(shark.speedHor, drawn * 2.5f);
    EXPECT_EQ(AnglerOf(engine).bearDirection, (Vec3{1, 0, 0}));
    // 65 frames are 1.08 s, just over the second. The shark covers about 1.4 units in that time,
    // well inside its border at 1.5 W = 3, so it does not turn on the way.
    Steps(65);
    EXPECT_FALSE(shark.isCatched);
    EXPECT_FALSE(AnglerOf(engine).hasFish);
    EXPECT_EQ(AnglerOf(engine).fishType, 0);
    EXPECT_EQ(AnglerOf(engine).rodState, FRodStates::HookUp);
    EXPECT_EQ(AnglerOf(engine).bearDirection, (Vec3{}));
    EXPECT_FLOAT_EQ(shark.speedHor, drawn);
    // The bear shows the escape once it is back at rest.
    AnglerStateTestAccess::Of(engine).bearState = bearStates::Waiting;
    // The creature is long off the hook and fishType is back to 0, yet the right escape still
    // plays, so the kind has to be remembered apart from fishType. Playing it also moves the bear
    // on to Idle.
    Steps(2);
    EXPECT_EQ(bearAnimator->AnimationState().CurrentAnimationName(), "shark");
    EXPECT_EQ(AnglerOf(engine).bearState, bearStates::Idle);
}

TEST_F(SecondaryFishesTest, DragTimerWaitsWhileTheCreatureIsBehindTheBear) {
    AnglerStateTestAccess::Of(engine).bearPosition = {-1.0f, 4.0f, 0};
    SecondaryFishes& whale = Make(Kind::Whale, {1.0f, 0, 0}, true); // facing left, bear on its left
    Hook(whale);
    // Even at 1.3 units a second the whale only gets from 1 to about 0.35, still to the right of
    // the bear at -1. It faces left, so it is not ahead yet.
    Steps(30);
    EXPECT_TRUE(whale.isCatched);
    EXPECT_TRUE(whale.isPulled);
    AnglerStateTestAccess::Of(engine).bearPosition = {2.0f, 4.0f, 0}; // the bear has caught up and passed it
    // With the bear at 2 the whale is ahead at last, and 65 frames give the timer its full second.
    Steps(65);
    EXPECT_FALSE(whale.isCatched);
}

// A creature that turns at a border inside the edge of the sea and comes to rest beyond
// +-1.25 W faces back toward the bear: the timer could never run. Resting at the edge
// counts as pulling ahead, so it lets go after a second there.
TEST_F(SecondaryFishesTest, DragOfACreatureStuckAtTheEdgeFacingBackEnds) {
    AnglerStateTestAccess::Of(engine).bearPosition = {-1.5f, 4.0f, 0};
    AnglerStateTestAccess::Of(engine).anchorPosition = {-1.3f, 4.5f};
    SecondaryFishes& turtle = Make(Kind::Turtle, {2.2f, 0, 0}); // swimming right
    turtle.maxHorBorder = 1.1f;                                 // it turns left at 2.2 but keeps going right
    Hook(turtle);
    // From 2.2 to 2.5 takes about 14 frames at 1.3 units a second. By frame 60 the turtle has
    // rested for less than a second, so it is still held; the 70 frames further down complete it.
    Steps(60);
    EXPECT_NEAR(turtle.Object().Position().x, 2.5f, 0.05f) << "it stops at 1.25 W";
    EXPECT_FLOAT_EQ(turtle.Object().EulerAngles().y, 180.0f) << "facing back toward the bear";
    // By position and facing alone the turtle does not count as ahead, so the release below can
    // only come from resting at the edge.
    EXPECT_FALSE(Bear::comparePositions(engine));
    Steps(70);
    EXPECT_FALSE(turtle.isCatched);
    EXPECT_FALSE(AnglerOf(engine).hasFish);
    EXPECT_EQ(AnglerOf(engine).bearDirection, (Vec3{}));
}

// Only the creature on the hook publishes; the other dragging kinds in the sea, made before
// and after it so that they update on either side of it, must not move the line off it.
TEST_F(SecondaryFishesTest, OnlyTheHookedDraggerPublishesWhereItIsAndWhichWayItFaces) {
    AnglerStateTestAccess::Of(engine).bearPosition = {-3.0f, 4.0f,
                                                      0}; // left of the shark it follows: the drag goes on
    // The three swim at different heights, more than a collider apart, so the hook reaches the
    // shark alone.
    SecondaryFishes& whale = Make(Kind::Whale, {-1.5f, -2.0f, 0});
    SecondaryFishes& shark = Make(Kind::Shark, {0.5f, -1.0f, 0}, true);
    SecondaryFishes& turtle = Make(Kind::Turtle, {1.5f, 1.0f, 0});
    engine.Step();
    EXPECT_EQ(SeaOf(engine).fishPosition, Vec3{}) << "nothing on the hook, nothing published";
    Hook(shark);
    // Checks come before the step, so frame 0 looks at the contact frame itself. The 30 frames
    // stay under the second after which a drag may end.
    for (int frame = 0; frame < 30; ++frame) {
        ASSERT_TRUE(shark.isCatched);
        // An exact match: the position is published after the shark has moved in that frame, not
        // one frame late.
        EXPECT_EQ(SeaOf(engine).fishPosition, shark.Object().Position()) << "frame " << frame;
        EXPECT_EQ(SeaOf(engine).fishRotation.y, 180.0f);
        EXPECT_EQ(AnglerOf(engine).bearDirection, (Vec3{-1, 0, 0}))
            << "the boat goes the way the shark faces";
        engine.Step();
    }
    EXPECT_FALSE(whale.isCatched);
    EXPECT_FALSE(turtle.isCatched);
}

TEST_F(SecondaryFishesTest, TurnsAtItsBorderAndKeepsItsWayUntilTheTimerRedraws) {
    SecondaryFishes& can = Make(Kind::Can1, {3.1f, 0, 0}); // beyond 1.5 W
    // Set before the first frame, in place of the 1000 s from Make, so that a redraw does come.
    can.changeHorTimer = 0.5f;
    engine.Step();
    EXPECT_FLOAT_EQ(can.Object().EulerAngles().y, 180.0f);
    EXPECT_EQ(can.dirHor, (Vec2{1, 0})) << "still moving the old way";
    // With the step above, 31 frames have passed, just over the 0.5 s timer. Only this redraw
    // brings the direction of travel in line with the facing.
    Steps(30);
    EXPECT_EQ(can.dirHor, (Vec2{-1, 0}));
}

} // namespace
