/*
 * Runs a scripted line-cutting obstacle and the rope placement against a live engine. In the
 * cutting tests a tap sends the hook down through a cutter, and the frames are then stepped until
 * each shared state changes: the hook is lost, the rod turns, the bear fits a new hook. The rope
 * test builds its own small scene instead and compares the positions left after one frame.
 */
#include "game/angler/CutRope.h"

#include "AnglerWorld.h"
#include "game/angler/AnglerState.h"
#include "game/angler/Rope.h"
#include "tests/game/angler/AnglerStateTestAccess.h"

namespace reelbay::test {
namespace {

using B = bearStates;
using R = FRodStates;

class CutRopeTest : public AnglerWorld {
protected:
    // A cutter one unit below the rod tip, with its own "cut" of 0.5 s and "swim".
    CutRope& PlaceCutter() {
        SkeletonData& data = engine.Assets().Create<SkeletonData>("cutter_test");
        EXPECT_TRUE(data.LoadFromJson(
            R"({"bones":[{"name":"root"}],"animations":{"cut":{"duration":0.5},"swim":{"duration":1}}})",
            "c"));
        SceneObject& object = engine.CreateObject("Cutter");
        object.SetPosition({0.5f, -0.5f, 0});
        // The box spans x 0.3 to 0.7 and y -0.7 to -0.3, so a hook dropped straight down from the
        // tip at (0.5, 0.5) passes through its middle.
        object.AddComponent<BoxCollider>().size = {0.4f, 0.4f};
        cutterAnimator = &object.AddComponent<SkeletonAnimator>();
        cutterAnimator->SetSkeletonData(&data);
        cutterAnimator->startingAnimation = "swim";
        CutRope& cutter = object.AddComponent<CutRope>();
        cutter.skeleton = cutterAnimator;
        return cutter;
    }
    SkeletonAnimator* cutterAnimator = nullptr;
};

// The tap at y = -3 lies well below the cutter, so the hook meets it on the way. Losing the hook
// changes only isHook at first; the rod finishes its own cycle, and the bear is told to fit a new
// hook once the rope is in.
TEST_F(CutRopeTest, ASinkingHookIsCutAndTheBearFitsANewOne) {
    PlaceCutter();
    StartPlay();
    Tap(0.5f, -3.0f);
    StepUntil([&] { return !AnglerOf(engine).isHook; });
    EXPECT_EQ(cutterAnimator->AnimationState().CurrentAnimationName(), "cut");
    EXPECT_EQ(AnglerOf(engine).rodState, R::HookDown); // the rod keeps sinking meanwhile
    // The hook's sprite and collider follow isHook one frame later, hence the extra step before
    // they are checked.
    engine.Step();
    EXPECT_EQ(hookSprite->color.a, 0.0f);
    EXPECT_FALSE(hookCollider->Enabled());

    StepUntil([&] { return AnglerOf(engine).rodState == FRodStates::HookUp; });
    EXPECT_EQ(cutterAnimator->AnimationState().CurrentAnimationName(), "swim");
    // SetHook must be read in the very frame the rod comes to rest, because the bear takes it up
    // and moves on to Waiting while the fitting is still running.
    StepUntil([&] { return AnglerOf(engine).rodState == FRodStates::Waiting; });
    EXPECT_EQ(AnglerOf(engine).bearState, B::SetHook);
    StepUntil([&] { return AnglerOf(engine).isHook; });
    EXPECT_EQ(AnglerOf(engine).bearState, B::Waiting);
}

TEST_F(CutRopeTest, OnlyAHookOnItsWayDownIsCut) {
    CutRope& cutter = PlaceCutter();
    StartPlay();
    SceneObject& other = engine.CreateObject("Stone");
    other.SetPosition({0.5f, -0.5f, 0});
    // The stone shares the cutter's centre, so the two overlap for the whole step and a missing
    // reaction cannot be put down to distance.
    BoxCollider& stone = other.AddComponent<BoxCollider>();
    engine.Step();
    EXPECT_TRUE(AnglerOf(engine).isHook); // not tagged "Hook"

    // The hook comes up through the cutter while reeling in.
    AnglerStateTestAccess::Of(engine).rodState = R::HookUp;
    // The collider is off while the rod rests, so it is switched on by hand; otherwise the hook
    // could not touch the cutter and the check would pass for the wrong reason.
    hookCollider->SetEnabled(true);
    hook->SetPosition({0.5f, -0.5f, 0});
    engine.Step();
    EXPECT_TRUE(AnglerOf(engine).isHook);
    EXPECT_EQ(cutter.animation, nullptr);
    (void)stone;
}

TEST(RopeTest, PinsTheRopeToTheTipAndMovesTheHookBodyToTheEnd) {
    Engine engine;
    EmplaceGameStates(engine);
    SkeletonData& data = engine.Assets().Create<SkeletonData>("rod_test");
    ASSERT_TRUE(data.LoadFromJson(
        R"({"bones":[{"name":"root"},{"name":"anchor","parent":"root","x":0.5,"y":0.25}]})", "r"));
    SceneObject& holder = engine.CreateObject("Boat");
    // The holder stays inactive until every pointer is set, so the rope component does not start
    // on half-filled fields.
    holder.SetActive(false);
    holder.SetPosition({1, 2, 0});
    holder.SetLocalScale({2, 2, 1});
    auto& animator = holder.AddComponent<SkeletonAnimator>();
    animator.SetSkeletonData(&data);
    SceneObject& rope = engine.CreateObject("Rope");
    SceneObject& node = engine.CreateObject("End", &rope);
    // The end node is a child of the rope, so its offset counts from wherever the rope is pinned:
    // 2.25 - 1 = 1.25 for the hook's y.
    node.SetLocalPosition({0, -1, 0});
    SceneObject& body = engine.CreateObject("HookBody");
    body.SetPosition({0, 0, 5});
    Rope& line = holder.AddComponent<Rope>();
    line.skAnimation = &animator;
    line.rope = &rope;
    line.hook = &body;
    line.node = &node;
    line.rigidBodyHook = &body;
    holder.SetActive(true);
    engine.Step();

    // The tip's x ignores the holder's place and scale; its y adds only the place.
    EXPECT_EQ(line.anchor, Vec2(0.5f, 2.25f));
    // The depth of 2 comes from the rope component, as the holder is at z = 0. The hook body, by
    // contrast, keeps its own z of 5.
    EXPECT_EQ(rope.Position(), Vec3(0.5f, 2.25f, 2));
    EXPECT_EQ(line.hookPos, Vec2(0.5f, 1.25f));
    EXPECT_EQ(body.Position(), Vec3(0.5f, 1.25f, 5));
}

} // namespace
} // namespace reelbay::test
