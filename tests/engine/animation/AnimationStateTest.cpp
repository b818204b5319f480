/*
 * Checks how AnimationState times, queues and applies the bear's animations. The tests set or
 * queue entries on track 0, move time on frame by frame or by setting the track time, then read
 * the entries or the pose. Time and pose are separate steps: a test that reads a bone or slot
 * calls Apply first. Many expected frames follow from the lengths in the bear fixture: "catch"
 * 0.25 s, "toFish" 0.5 s, "happy" 0.75 s and "idle" 1 s.
 */
#include "engine/animation/AnimationState.h"

#include "AnimationFixture.h"
#include "engine/base/Log.h"

#include <functional>
#include <gtest/gtest.h>

namespace reelbay {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class AnimationStateTest : public ::testing::Test {
protected:
    // Moves only the animation state on; the skeleton keeps its pose until a test calls Apply.
    void Frames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i)
            state.Update(dt);
    }
    float Rotation(const char* bone) const { return skeleton.LocalPose(data->FindBone(bone)).rotation; }

    // Members are built in the order they are declared, and both the skeleton and the state take
    // this data, so it must stay first. It is also destroyed last.
    std::unique_ptr<SkeletonData> data = test::LoadBear();
    Skeleton skeleton{*data};
    AnimationState state{data.get()};
};

struct PoseCase {
    const char* animation;
    bool loop;
    float time;
    const char* what;
    // Picks one number out of the posed skeleton, so a single table can cover rotation, scale,
    // colour and position.
    std::function<float(const Skeleton&)> measure;
    float expected;
};

TEST_F(AnimationStateTest, KeyframesInterpolateLinearOrStepped) {
    auto bodyY = [](const Skeleton& s) { return s.LocalPose(s.FindBone("body")).y; };
    auto armRotation = [](const Skeleton& s) { return s.LocalPose(s.FindBone("arm")).rotation; };
    auto headRotation = [](const Skeleton& s) { return s.LocalPose(s.FindBone("head")).rotation; };
    auto rodScaleX = [](const Skeleton& s) { return s.LocalPose(s.FindBone("rod")).scaleX; };
    auto rodScaleY = [](const Skeleton& s) { return s.LocalPose(s.FindBone("rod")).scaleY; };
    auto rodAlpha = [](const Skeleton& s) { return s.Slot(s.Data().FindSlot("rod")).color.a; };
    auto anchorX = [](const Skeleton& s) { return s.BonePosition("anchor").x; };
    // The times are track times in seconds. For "idle" the body's setup y is 0.5 and the key at
    // 0.5 s adds 0.1, so 0.25 s gives 0.5 + 0.05 = 0.55; 1.25 s wraps to 0.25 s and gives the
    // same.
    const PoseCase cases[] = {
        {"idle", true, 0.0f, "translate adds to the setup y", bodyY, 0.5f},
        {"idle", true, 0.25f, "halfway up", bodyY, 0.55f},
        {"idle", true, 0.5f, "top", bodyY, 0.6f},
        {"idle", true, 0.75f, "halfway down", bodyY, 0.55f},
        {"idle", true, 1.25f, "looping wraps", bodyY, 0.55f},
        {"toFish", false, 0.25f, "rotate adds to the setup rotation", armRotation, 45.0f},
        {"toFish", false, 2.0f, "once holds its last frame", armRotation, 0.0f},
        {"toFish", false, 0.5f, "world transforms follow", anchorX, 1.3f},
        {"blink", true, 0.1f, "before the first key", headRotation, 0.0f},
        {"blink", true, 0.49f, "stepped holds", headRotation, 0.0f},
        {"blink", true, 0.5f, "stepped jumps on the key", headRotation, 10.0f},
        {"blink", true, 0.7f, "after the last key", headRotation, 10.0f},
        {"happy", false, 0.25f, "scale multiplies the setup x", rodScaleX, 0.75f},
        {"happy", false, 0.25f, "scale multiplies the setup y", rodScaleY, 2.0f},
        {"blink", true, 0.5f, "colour", rodAlpha, 0.5f},
    };
    for (const auto& c : cases) {
        // A new entry for each row, so neither the time nor the loop flag of the row before
        // carries over.
        auto entry = state.SetAnimation(0, c.animation, c.loop);
        entry->SetTrackTime(c.time);
        ASSERT_TRUE(state.Apply(skeleton));
        EXPECT_NEAR(c.measure(skeleton), c.expected, 1e-5f)
            << c.animation << " at " << c.time << ": " << c.what;
    }
}

TEST_F(AnimationStateTest, AttachmentKeysStep) {
    // At 1.0 s the entry plays once, so its time does not wrap and it reaches the key that opens
    // the eyes again. At 1.85 s the loop has wrapped and is back in the stretch where they are
    // closed.
    struct {
        float time;
        bool loop;
        const char* image; // null: hidden
    } cases[] = {{0.0f, true, "eyes_open"}, {0.79f, true, "eyes_open"}, {0.8f, true, "eyes_closed"},
                 {0.95f, true, nullptr},    {1.0f, false, "eyes_open"}, {1.85f, true, "eyes_closed"}};
    const int eyes = data->FindSlot("eyes");
    for (const auto& c : cases) {
        state.SetAnimation(0, "blink", c.loop)->SetTrackTime(c.time);
        state.Apply(skeleton);
        const auto* attachment = skeleton.Slot(eyes).attachment;
        if (c.image) {
            ASSERT_NE(attachment, nullptr) << c.time;
            EXPECT_EQ(attachment->image, c.image) << c.time;
        } else {
            EXPECT_EQ(attachment, nullptr) << c.time;
        }
    }
}

TEST_F(AnimationStateTest, BonesTheNewAnimationDoesNotKeyReturnToTheSetupPose) {
    state.SetAnimation(0, "toFish", false)->SetTrackTime(0.5f);
    state.Apply(skeleton);
    EXPECT_FLOAT_EQ(Rotation("arm"), 0);
    // "toFish" has turned the arm from 90 to 0 and "idle" has no key for it. Without the return to
    // the setup pose the arm would stay at 0.
    state.SetAnimation(0, "idle", true);
    state.Apply(skeleton);
    EXPECT_FLOAT_EQ(Rotation("arm"), 90);
}

// Entries complete on the frame their track time reaches the duration, counted in 1/60 s
// float steps (30 such steps add up to a hair under 0.5 s).
TEST_F(AnimationStateTest, EntryCompletesOnTheFrameItsDurationIsReached) {
    // The frame is the length times 60: 0.25 s of "catch" gives 15, and a looping entry counts as
    // complete after its first play, at 60 for "idle".
    const struct {
        const char* animation;
        bool loop;
        int frame;
    } cases[] = {{"catch", false, 15}, {"toFish", false, 30}, {"happy", false, 45}, {"idle", true, 60}};
    for (const auto& c : cases) {
        auto entry = state.SetAnimation(0, c.animation, c.loop);
        for (int frame = 1; frame < c.frame; ++frame) {
            state.Update(kFrame);
            // Checking every frame before the last one pins the exact frame: completing one too
            // early fails here, one too late fails below.
            ASSERT_FALSE(entry->IsComplete()) << c.animation << " frame " << frame;
        }
        state.Update(kFrame);
        EXPECT_TRUE(entry->IsComplete()) << c.animation;
        EXPECT_TRUE(entry->IsCurrent()) << c.animation;
        Frames(5);
        EXPECT_TRUE(entry->IsComplete()) << c.animation << " stays complete";
    }
}

TEST_F(AnimationStateTest, LoopingEntryKeepsPlayingAfterItCompletes) {
    auto idle = state.SetAnimation(0, "idle", true);
    // 90 frames are 1.5 s, one and a half plays: the track time runs on to 1.5 while the animation
    // time wraps to 0.5, where the body is at its top.
    Frames(90);
    EXPECT_TRUE(idle->IsComplete());
    EXPECT_TRUE(idle->IsCurrent());
    EXPECT_NEAR(idle->TrackTime(), 1.5f, 1e-4f);
    EXPECT_NEAR(idle->AnimationTime(), 0.5f, 1e-4f);
    state.Apply(skeleton);
    EXPECT_NEAR(skeleton.LocalPose(data->FindBone("body")).y, 0.6f, 1e-4f);
}

TEST_F(AnimationStateTest, QueuedEntryStartsAfterTheCurrentOnePlusDelay) {
    // "toFish" lasts 30 frames and a delay of 0.25 s adds 15, hence 45. A negative delay starts
    // the entry no earlier than zero does, though Delay() still returns it as given.
    const struct {
        float delay;
        int startFrame;
    } cases[] = {{0.0f, 30}, {-1.0f, 30}, {0.25f, 45}};
    for (const auto& c : cases) {
        // Also clears what the row before left playing, the looping "idle".
        auto toFish = state.SetAnimation(0, "toFish", false);
        auto idle = state.AddAnimation(0, "idle", true, c.delay);
        ASSERT_NE(idle, nullptr);
        EXPECT_FALSE(idle->IsCurrent());
        EXPECT_FLOAT_EQ(idle->Delay(), c.delay);
        Frames(c.startFrame - 1);
        EXPECT_EQ(state.CurrentAnimationName(), "toFish") << c.delay;
        EXPECT_EQ(idle->TrackTime(), 0) << c.delay;
        Frames(1);
        EXPECT_EQ(state.CurrentAnimationName(), "idle") << c.delay;
        EXPECT_EQ(state.GetCurrent(0), idle);
        EXPECT_TRUE(idle->IsCurrent());
        EXPECT_FALSE(toFish->IsCurrent());
        EXPECT_TRUE(toFish->IsComplete());
        // Near zero and not equal to it: the rounding in the summed frame steps may leave a tiny
        // remainder.
        EXPECT_NEAR(idle->TrackTime(), 0, 1e-4f);
    }
}

TEST_F(AnimationStateTest, QueueTimingChainsLoopsAndOvershoot) {
    // A chain: each starts when the one before ends.
    state.SetAnimation(0, "catch", false);                   // 0.25 s
    auto toFish = state.AddAnimation(0, "toFish", false, 0); // 0.5 s
    auto happy = state.AddAnimation(0, "happy", false, 0);
    Frames(15);
    EXPECT_TRUE(toFish->IsCurrent());
    // "toFish" began at frame 15 and needs 30 frames, so 29 leave it one short of its end.
    Frames(29);
    EXPECT_TRUE(toFish->IsCurrent());
    Frames(1);
    EXPECT_TRUE(happy->IsCurrent());

    // Behind a loop already past its first play: at the end of the loop in progress.
    auto idle = state.SetAnimation(0, "idle", true);
    // The second play of "idle" is then under way and ends at 2.0 s, frame 120. 78 + 41 = 119 is
    // still one frame before it.
    Frames(78); // 1.3 s
    auto next = state.AddAnimation(0, "catch", false, 0);
    Frames(41);
    EXPECT_TRUE(idle->IsCurrent());
    Frames(1); // 2.0 s
    EXPECT_TRUE(next->IsCurrent());

    // The time by which the entry before overshoots is carried into the next one.
    state.SetAnimation(0, "toFish", false);
    auto carried = state.AddAnimation(0, "catch", false, 0);
    // Long steps make the overshoot large enough to measure: 4 x 0.15 = 0.6 s against a length of
    // 0.5 s. Dropping the rest would start "catch" at 0 and let chained animations drift late.
    Frames(4, 0.15f); // 0.6 s: 0.1 s past the end of "toFish"
    EXPECT_TRUE(carried->IsCurrent());
    EXPECT_NEAR(carried->TrackTime(), 0.1f, 1e-5f);
}

TEST_F(AnimationStateTest, QueuedOnAnEmptyTrackStartsAtOnceAfterItsDelay) {
    // With nothing to wait for, the entry is current from the call on, but the delay holds its
    // time at zero for 30 frames. Its own 0.5 s takes 30 more, so it completes at frame 60.
    auto entry = state.AddAnimation(0, "toFish", false, 0.5f);
    EXPECT_TRUE(entry->IsCurrent());
    EXPECT_EQ(state.CurrentAnimationName(), "toFish");
    Frames(30);
    EXPECT_NEAR(entry->TrackTime(), 0, 1e-4f);
    Frames(29);
    EXPECT_FALSE(entry->IsComplete());
    Frames(1);
    EXPECT_TRUE(entry->IsComplete());
}

TEST_F(AnimationStateTest, SetAnimationReplacesTheCurrentEntryAndDropsTheQueue) {
    auto toFish = state.SetAnimation(0, "toFish", false);
    auto queued = state.AddAnimation(0, "idle", true, 0);
    Frames(10);
    auto catchEntry = state.SetAnimation(0, "catch", false);
    EXPECT_FALSE(toFish->IsCurrent());
    EXPECT_TRUE(catchEntry->IsCurrent());
    EXPECT_EQ(catchEntry->TrackTime(), 0);
    const float frozen = toFish->TrackTime();
    // Long enough for "toFish" to have ended and for "catch" to have made way for a queued "idle",
    // had either still been running or waiting.
    Frames(100);
    EXPECT_EQ(toFish->TrackTime(), frozen); // a replaced entry stops advancing ...
    EXPECT_FALSE(toFish->IsComplete());     // ... and never completes
    EXPECT_FALSE(queued->IsCurrent());
    EXPECT_EQ(state.CurrentAnimationName(), "catch");
}

TEST_F(AnimationStateTest, TrackTimeCanBeReadAndSet) {
    auto entry = state.SetAnimation(0, "toFish", false);
    Frames(6);
    EXPECT_NEAR(entry->TrackTime(), 0.1f, 1e-6f);
    entry->SetTrackTime(0.25f);
    EXPECT_FLOAT_EQ(entry->TrackTime(), 0.25f);
    state.Apply(skeleton);
    EXPECT_NEAR(Rotation("arm"), 45, 1e-4f);
    // Setting the time to the full length completes the entry at once, with no Update in between.
    entry->SetTrackTime(0.5f);
    EXPECT_TRUE(entry->IsComplete());
    // A negative time is held at zero. Completion follows the time that is set, so going back
    // takes it away again.
    entry->SetTrackTime(-3);
    EXPECT_EQ(entry->TrackTime(), 0);
    EXPECT_FALSE(entry->IsComplete());
}

TEST_F(AnimationStateTest, ClearTracksEmptiesTheTrackAndKeepsThePose) {
    auto entry = state.SetAnimation(0, "toFish", false);
    auto queued = state.AddAnimation(0, "idle", true, 0);
    entry->SetTrackTime(0.25f);
    state.Apply(skeleton);
    state.ClearTracks();
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    EXPECT_EQ(state.CurrentAnimationName(), "");
    EXPECT_FALSE(entry->IsCurrent());
    // More than the rest of "toFish", so an "idle" still in the queue would have started by now.
    Frames(60);
    EXPECT_FALSE(queued->IsCurrent());
    // With no entry Apply returns false and leaves the skeleton alone: the arm stays at 45 and
    // does not go back to its setup 90.
    EXPECT_FALSE(state.Apply(skeleton));
    EXPECT_NEAR(Rotation("arm"), 45, 1e-4f);
}

TEST_F(AnimationStateTest, UnknownNamesAndTracksLogAndChangeNothing) {
    auto toFish = state.SetAnimation(0, "toFish", false);
    auto idle = state.AddAnimation(0, "idle", true, 0);
    // Capturing starts after the two valid calls, so the three lines counted below come from the
    // three refused ones.
    Log::Capture log;
    EXPECT_EQ(state.SetAnimation(0, "jump", false), nullptr);
    EXPECT_EQ(state.AddAnimation(0, "swim", true, 0), nullptr);
    // The name is known here, so it is the track number that is refused.
    EXPECT_EQ(state.SetAnimation(1, "idle", true), nullptr);
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(log.Lines()[0], "AnimationState: skeleton 'bear' has no animation 'jump'");
    EXPECT_EQ(log.Lines()[1], "AnimationState: skeleton 'bear' has no animation 'swim'");
    EXPECT_TRUE(log.Contains("track 1"));
    EXPECT_EQ(state.GetCurrent(0), toFish);
    EXPECT_TRUE(toFish->IsCurrent());
    // Takes "toFish" to its end: a refused SetAnimation must not drop the queue as a successful
    // one does.
    Frames(30);
    EXPECT_TRUE(idle->IsCurrent()); // the queue survived
}

TEST_F(AnimationStateTest, ApplyRefusesASkeletonOfOtherData) {
    SkeletonData other;
    ASSERT_TRUE(other.LoadFromJson(R"({"bones":[{"name":"fin"}]})", "fin.json"));
    Skeleton fin(other);
    // Apply also returns false on an empty track, so an entry must be playing for the result to
    // show that the foreign skeleton is what was refused.
    state.SetAnimation(0, "toFish", false);
    EXPECT_FALSE(state.Apply(fin));
}

} // namespace
} // namespace reelbay
