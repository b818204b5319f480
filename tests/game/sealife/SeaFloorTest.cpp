/*
 * Drives a crab and a tappable decoration through the shared sea fixture, one frame at a time. The
 * crab tests dip the hook onto the crab, or let it roam, and read back the rod state, the
 * animation and the position. The decoration tests send pointer events through the engine's input
 * and watch the tapped flag and the animation that plays. Frame counts are tied to the animation
 * lengths in the fixture's skeleton, so the two must change together.
 */
#include "SeaLifeWorld.h"
#include "engine/core/Input.h"
#include "game/angler/AnglerState.h"
#include "game/angler/FRod.h"
#include "game/sealife/GameInteractableObject.h"
#include "game/sealife/SandFishes.h"
#include "tests/game/angler/AnglerStateTestAccess.h"

using namespace reelbay;

namespace {

class SeaFloorTest : public test::SeaLifeWorld {
protected:
    SandFishes& MakeCrab() {
        SceneObject& object = engine.CreateObject("Crab");
        object.SetActive(false); // wired before it wakes, as the scene does
        object.AddComponent<BoxCollider>().size = {0.4f, 0.2f};
        auto& crab = object.AddComponent<SandFishes>();
        crab.cameraWorldspaceCoordinates = &bounds;
        crab.animation = &AnimatorOn(object);
        // Replaces the "swim" that AnimatorOn sets, and must do so before the crab wakes and
        // starts playing.
        crab.animation->startingAnimation = "walk";
        object.SetActive(true);
        return crab;
    }
};

TEST_F(SeaFloorTest, CrabCutsTheHookWhateverTheRodDoes) {
    for (FRodStates rod : {FRodStates::HookDown, FRodStates::HookUp, FRodStates::FollowWhale}) {
        // Each round needs fresh states, since the round before left the hook cut. The bear's
        // animator has to be handed over again afterwards.
        EmplaceGameStates(engine);
        AnglerStateTestAccess::Of(engine).bearAnimation = bearAnimator;
        SandFishes& crab = MakeCrab();
        engine.Step();
        AnglerStateTestAccess::Of(engine).rodState = rod;
        AnglerStateTestAccess::Of(engine).hasFish = rod == FRodStates::HookUp;
        DipHook(crab.Object().Position());
        engine.Step();
        EXPECT_FALSE(AnglerOf(engine).isHook) << static_cast<int>(rod);
        EXPECT_EQ(crab.animation->AnimationState().CurrentAnimationName(), "cut");
        // 32 frames at 60 a second are 0.53 s, just past the 0.5 s of "cut".
        Steps(32);
        EXPECT_EQ(crab.animation->AnimationState().CurrentAnimationName(), "walk")
            << "walks on after the snip";
        // Moved away first, so that the next round's crab does not meet the hook in its starting
        // frame.
        DipHook({0, 100, 0});
        crab.Object().Destroy();
        engine.Step();
    }
}

TEST_F(SeaFloorTest, CrabStartsMidFloorAndStaysInItsBox) {
    SandFishes& crab = MakeCrab();
    crab.horMinSpeed = crab.horMaxSpeed = 3.0f;
    crab.vertMinSpeed = crab.vertMaxSpeed = 1.0f;
    crab.changeHorTimer = crab.changeVertTimer = 0.3f;
    engine.Step();
    // One frame of travel from the middle, 3 / 60 = 0.05 units, to whichever side it drew.
    EXPECT_EQ(crab.Object().Position().x, 0.0f + crab.dirHor.x * 3.0f / 60.0f);
    for (int i = 0; i < 600; ++i) {
        engine.Step();
        const Vec3 p = crab.Object().Position();
        // The tolerances allow an overshoot of one frame: 3 / 60 = 0.05 across and 1 / 60 = 0.017
        // up or down.
        ASSERT_GE(p.x, W * crab.minHorBorder - 0.06f);
        ASSERT_LE(p.x, W * crab.maxHorBorder + 0.06f);
        ASSERT_GE(p.y, H * crab.minVertBorder - 0.02f);
        ASSERT_LE(p.y, H * crab.maxVertBorder + 0.02f);
    }
}

class DecorationTest : public test::SeaLifeWorld {
protected:
    void SetUp() override {
        SeaLifeWorld::SetUp();
        object = &engine.CreateObject("Starfish");
        object->AddComponent<CircleCollider>().radius = 0.3f;
        deco = &object->AddComponent<GameInteractableObject>();
        deco->animation = &AnimatorOn(*object);
        deco->animation->startingAnimation = "idle";
        engine.Step();
    }
    void Tap() {
        const Vec3 s = engine.GetCamera().WorldToScreen({0, 0, 0});
        const Vec2 screen{s.x, s.y};
        // Press and release go into separate frames, so one Tap also advances the animations by
        // two frames.
        engine.GetInput().QueuePointerDown(screen);
        engine.Step();
        engine.GetInput().QueuePointerUp(screen);
        engine.Step();
    }
    const std::string& Playing() { return deco->animation->AnimationState().CurrentAnimationName(); }

    SceneObject* object = nullptr;
    GameInteractableObject* deco = nullptr;
};

TEST_F(DecorationTest, TapPlaysOnceThenIdles) {
    Tap();
    EXPECT_TRUE(deco->isTapped);
    EXPECT_EQ(Playing(), "tap");
    auto entry = deco->animation->AnimationState().GetCurrent();
    Tap(); // ignored while it plays
    // The name would be "tap" even after a restart; the same track entry shows that the second tap
    // did not start it over.
    EXPECT_EQ(deco->animation->AnimationState().GetCurrent(), entry);
    Steps(30);
    EXPECT_FALSE(deco->isTapped);
    EXPECT_EQ(Playing(), "idle");
}

TEST_F(DecorationTest, SwitchedOffMidTapItComesBackIdleAndTappable) {
    Tap();
    // No frame runs between off and on, so the reset has to come from the switching itself and not
    // from the animation's end.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_FALSE(deco->isTapped);
    EXPECT_EQ(Playing(), "idle");
    Tap();
    EXPECT_EQ(Playing(), "tap");
}

} // namespace
