#include "engine/animation/SkeletonAnimator.h"

#include "AnimationFixture.h"
#include "engine/animation/WaitForAnimation.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

namespace reelbay {
namespace {

using test::ExpectNear;

// Plays an animation once from a sequence and notes the frames it was set and resumed in.
class OneShot : public Component {
public:
    SkeletonAnimator* animator = nullptr;
    uint64_t setFrame = 0;
    uint64_t resumedFrame = 0;
    std::shared_ptr<AnimationTrackEntry> entry;

    void Play(std::string animation) { StartSequence(PlayAndWait(std::move(animation))); }

private:
    TimedSequence PlayAndWait(std::string animation) {
        entry = animator->AnimationState().SetAnimation(0, animation, false);
        setFrame = GetTime().FrameCount();
        co_await Wait::ForAnimation(entry);
        resumedFrame = GetTime().FrameCount();
    }
};

// Sets an animation in its own update on one frame (at the default execution order).
class Setter : public Component {
public:
    SkeletonAnimator* animator = nullptr;
    uint64_t onFrame = 0;
    float trackTime = -1; // moved there when not negative
    std::shared_ptr<AnimationTrackEntry> entry;

protected:
    void Update() override {
        if (GetTime().FrameCount() != onFrame)
            return;
        entry = animator->AnimationState().SetAnimation(0, "toFish", false);
        if (trackTime >= 0)
            entry->SetTrackTime(trackTime);
    }
};

class SkeletonAnimatorTest : public ::testing::Test {
protected:
    SkeletonAnimatorTest() {
        bear = &engine.Assets().Create<SkeletonData>("bear");
        EXPECT_TRUE(bear->LoadFromFile(test::FixturePath("bear.json")));
        SceneObject& object = engine.CreateObject("bear");
        animator = &object.AddComponent<SkeletonAnimator>();
        animator->SetSkeletonData(bear);
        animator->startingAnimation = "idle";
        animator->startingLoop = true;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Step(1.0 / 60.0);
    }
    std::vector<DrawQuad> Draw() {
        DrawList list;
        engine.BuildDrawList(list);
        return list.quads;
    }

    Engine engine;
    SkeletonData* bear = nullptr;
    SkeletonAnimator* animator = nullptr;
};

TEST_F(SkeletonAnimatorTest, StartingAnimationAdvancesWithScaledFrameTime) {
    Frames(1);
    auto idle = animator->AnimationState().GetCurrent(0);
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->AnimationName(), "idle");
    EXPECT_TRUE(idle->Loop());
    EXPECT_NEAR(idle->TrackTime(), 1.0f / 60, 1e-6f);
    Frames(14);
    EXPECT_NEAR(idle->TrackTime(), 0.25f, 1e-5f);
    ExpectNear(animator->BonePosition("body"), {0, 0.55f}, "posed in Update");

    engine.GetTime().SetTimeScale(0);
    Frames(10);
    EXPECT_NEAR(idle->TrackTime(), 0.25f, 1e-5f);
    engine.GetTime().SetTimeScale(0.5f);
    Frames(30);
    EXPECT_NEAR(idle->TrackTime(), 0.5f, 1e-5f);
}

TEST_F(SkeletonAnimatorTest, SequenceWaitsUntilTheEntryCompletes) {
    auto& shot = engine.CreateObject("shot").AddComponent<OneShot>();
    shot.animator = animator;
    Frames(3);
    shot.Play("toFish"); // 0.5 s
    Frames(29);
    EXPECT_EQ(shot.resumedFrame, 0u);
    Frames(1);
    EXPECT_EQ(shot.resumedFrame, shot.setFrame + 30);

    // A null entry (an unknown animation) does not hang the sequence.
    Log::Capture log;
    shot.Play("jump");
    EXPECT_EQ(shot.entry, nullptr);
    Frames(1);
    EXPECT_EQ(shot.resumedFrame, shot.setFrame + 1);
    EXPECT_TRUE(log.Contains("skeleton 'bear' has no animation 'jump'"));
}

TEST_F(SkeletonAnimatorTest, ReplacedEntryKeepsItsWaiterWaiting) {
    auto& shot = engine.CreateObject("shot").AddComponent<OneShot>();
    shot.animator = animator;
    Frames(1);
    shot.Play("toFish");
    Frames(10);
    animator->AnimationState().SetAnimation(0, "happy", false);
    Frames(120);
    EXPECT_EQ(shot.resumedFrame, 0u);
    EXPECT_FALSE(shot.entry->IsCurrent());
    EXPECT_FALSE(shot.entry->IsComplete());
}

TEST_F(SkeletonAnimatorTest, AnimationSetAfterTheAnimatorsUpdateShowsInTheSameFrame) {
    auto& setter = engine.CreateObject("setter").AddComponent<Setter>();
    setter.animator = animator;
    setter.onFrame = 5;
    setter.trackTime = 0.5f;
    Frames(5);
    EXPECT_EQ(animator->AnimationState().CurrentAnimationName(), "toFish");
    ExpectNear(animator->BonePosition("anchor"), {1.3f, 0.7f}, "toFish at 0.5 s");
}

TEST_F(SkeletonAnimatorTest, EntriesFirstAdvanceInTheFrameAfterTheyAreSet) {
    // The setter is created before this animator, so without the animators' early execution
    // order it would update first and the new entry would advance in the same frame.
    auto& setter = engine.CreateObject("setter").AddComponent<Setter>();
    auto& second = engine.CreateObject("second").AddComponent<SkeletonAnimator>();
    second.SetSkeletonData(bear);
    setter.animator = &second;
    setter.onFrame = 3;
    Frames(3);
    ASSERT_NE(setter.entry, nullptr);
    EXPECT_EQ(setter.entry->TrackTime(), 0);
    Frames(1);
    EXPECT_NEAR(setter.entry->TrackTime(), 1.0f / 60, 1e-6f);
}

TEST_F(SkeletonAnimatorTest, ReinitialiseReplacesTheSkeletonAndRestartsTheStartingAnimation) {
    auto& fish = engine.Assets().Create<SkeletonData>("fish");
    ASSERT_TRUE(fish.LoadFromJson(R"({"bones":[{"name":"root"},{"name":"anchor","parent":"root","x":2}],
                                      "animations":{"idle":{"duration":2}}})",
                                  "fish.json"));
    Frames(20);
    animator->Skeleton()->SetSkin("red"); // on the old skeleton only
    auto oldIdle = animator->AnimationState().GetCurrent(0);

    // Same data again: a fresh start of the starting animation.
    animator->AnimationState().ClearTracks();
    animator->Initialize(true);
    auto restarted = animator->AnimationState().GetCurrent(0);
    ASSERT_NE(restarted, nullptr);
    EXPECT_NE(restarted, oldIdle);
    EXPECT_EQ(restarted->TrackTime(), 0);
    EXPECT_FALSE(oldIdle->IsCurrent());
    EXPECT_EQ(animator->Skeleton()->SkinName(), "default");

    // New data: a new skeleton of that data, its "idle" from the start.
    const float phase = restarted->TrackTime() + 0.75f;
    animator->AnimationState().ClearTracks();
    animator->SetSkeletonData(&fish);
    animator->Initialize(true);
    ASSERT_NE(animator->Skeleton(), nullptr);
    EXPECT_EQ(&animator->Skeleton()->Data(), &fish);
    auto fishIdle = animator->AnimationState().GetCurrent(0);
    ASSERT_NE(fishIdle, nullptr);
    EXPECT_FLOAT_EQ(fishIdle->Duration(), 2);
    EXPECT_EQ(fishIdle->TrackTime(), 0);
    ExpectNear(animator->BonePosition("anchor"), {2, 0}, "fish anchor");
    EXPECT_TRUE(animator->AnimationState().SetAnimation(0, "toFish", false) ==
                nullptr); // bear's, not the fish's

    // Carrying the phase across a swap, as the shop's preview does.
    fishIdle->SetTrackTime(phase);
    Frames(1);
    EXPECT_NEAR(fishIdle->TrackTime(), phase + 1.0f / 60, 1e-5f);

    // Initialize(false) keeps what is built.
    const Skeleton* built = animator->Skeleton();
    animator->Initialize(false);
    EXPECT_EQ(animator->Skeleton(), built);
    EXPECT_EQ(animator->AnimationState().GetCurrent(0), fishIdle);
}

TEST_F(SkeletonAnimatorTest, SetToSetupPoseUndoesTheAnimation) {
    Frames(1);
    animator->AnimationState().SetAnimation(0, "toFish", false)->SetTrackTime(0.5f);
    Frames(1);
    ExpectNear(animator->BonePosition("anchor"), {1.3f, 0.7f});
    animator->SetToSetupPose();
    ExpectNear(animator->BonePosition("anchor"), {0.3f, 1.7f});
    EXPECT_FLOAT_EQ(animator->Skeleton()->LocalPose(bear->FindBone("arm")).rotation, 90);
}

TEST_F(SkeletonAnimatorTest, BoneWorldPositionGoesThroughTheObjectTransform) {
    animator->startingAnimation.clear(); // setup pose: anchor at (0.3, 1.7)
    SceneObject& object = animator->Object();
    object.SetPosition({2, 1, 0});
    object.SetLocalScale({2, 2, 1});
    Frames(1);
    ExpectNear(animator->BonePosition("anchor"), {0.3f, 1.7f}, "skeleton space");
    ExpectNear(animator->BoneWorldPosition("anchor"), {2.6f, 4.4f}, "world");
    object.SetLocalEulerAngles({0, 180, 0}); // mirrored
    ExpectNear(animator->BoneWorldPosition("anchor"), {1.4f, 4.4f}, "mirrored");
}

TEST_F(SkeletonAnimatorTest, DrawsOneQuadPerVisibleSlotInSlotOrder) {
    engine.SetSortingLayers({"Back", "Front"});
    animator->SetSortingLayer("Front");
    animator->SetSortingOrder(4);
    animator->startingAnimation.clear();
    animator->color = {1, 0.5f, 1, 0.5f};
    SceneObject& object = animator->Object();
    object.SetPosition({2, 1, 3});
    object.SetLocalScale({2, 2, 1});
    Frames(1);

    auto quads = Draw();
    std::vector<std::string> images;
    for (const auto& q : quads)
        images.emplace_back(q.image);
    EXPECT_EQ(images, (std::vector<std::string>{"bear_body", "rod", "bear_head", "eyes_open"})); // no hat
    for (const auto& q : quads) {
        EXPECT_EQ(q.layer, 1);
        EXPECT_EQ(q.order, 4);
        EXPECT_FLOAT_EQ(q.depth, 3);
        EXPECT_EQ(q.pivot, (Vec2{0.5f, 0.5f}));
    }
    // The body: its bone 0.5 up, doubled by the object's scale.
    ExpectNear(quads[0].transform.Apply({0, 0}), {2, 2}, "body centre");
    EXPECT_FLOAT_EQ(quads[0].transform.a, 2);
    EXPECT_EQ(quads[0].size, (Vec2{0.8f, 1.0f}));
    EXPECT_EQ(quads[0].color, (Rgba{1, 0.5f, 1, 0.5f}));
    // The rod: offset 0.5 along a bone turned 90 degrees and halved along its length.
    ExpectNear(quads[1].transform.Apply({0, 0}), {2.6f, 3.9f}, "rod centre");
    ExpectNear(quads[1].transform.Apply({0.5f, 0}), {2.6f, 4.4f}, "rod tip at the anchor");
    EXPECT_NEAR(quads[1].color.a, 0.5f * (128 / 255.0f), 1e-6f); // slot alpha x tint

    // Bounds: the body's bottom and sides, the rod's tip; in skeleton space (-0.4, 0)-(0.4, 1.7).
    Bounds2 bounds = animator->WorldBounds();
    ExpectNear(bounds.min, {1.2f, 1.0f}, "bounds min");
    ExpectNear(bounds.max, {2.8f, 4.4f}, "bounds max");

    // The red skin shows its body and the hat.
    EXPECT_TRUE(animator->SetSkin("red"));
    images.clear();
    for (const auto& q : Draw())
        images.emplace_back(q.image);
    EXPECT_EQ(images,
              (std::vector<std::string>{"bear_body_red", "rod", "bear_head", "eyes_open", "hat_red"}));

    // Fully transparent: nothing drawn, bounds shrink to the object's position.
    animator->color.a = 0;
    EXPECT_TRUE(Draw().empty());
    ExpectNear(animator->WorldBounds().min, {2, 1}, "empty bounds");
}

TEST_F(SkeletonAnimatorTest, WithoutDataItShowsNothingAndRefusesAnimations) {
    SkeletonAnimator& empty = engine.CreateObject("empty").AddComponent<SkeletonAnimator>();
    empty.startingAnimation = "idle";
    Frames(2);
    EXPECT_EQ(empty.Skeleton(), nullptr);
    Log::Capture log;
    EXPECT_EQ(empty.AnimationState().SetAnimation(0, "idle", true), nullptr);
    EXPECT_EQ(log.Lines().size(), 1u);
    ExpectNear(empty.BonePosition("anchor"), {0, 0});

    // Data set later is picked up on first use.
    empty.SetSkeletonData(bear);
    ASSERT_NE(empty.Skeleton(), nullptr);
    EXPECT_EQ(empty.AnimationState().CurrentAnimationName(), "idle");
}

} // namespace
} // namespace reelbay
