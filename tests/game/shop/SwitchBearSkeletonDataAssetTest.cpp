/*
 * Checks what happens to a running animation when the bear's skeleton data is exchanged. Two skins
 * carry data with the same bones and an "idle" of different length, 2 s and 3 s, so the duration
 * of the current track entry tells which data is playing. The fixture wires an animator and the
 * switcher on one object, and the tests step the engine, call the switcher and read track 0.
 */
#include "game/shop/SwitchBearSkeletonDataAsset.h"

#include "engine/animation/SkeletonAnimator.h"
#include "engine/core/Engine.h"
#include "game/shop/Skin.h"

#include <gtest/gtest.h>
#include <string>

namespace reelbay {
namespace {

// Two looks of the same bear, each with its own idle of a different length.
SkeletonData& MakeLook(Engine& engine, const std::string& name, float idleSeconds) {
    // Both looks name their animation "idle", which lets the switcher carry on with the same name
    // in the new data. A parse failure is reported together with the loader's error text.
    SkeletonData& data = engine.Assets().Create<SkeletonData>(name);
    const std::string text = R"({"bones":[{"name":"root"},{"name":"body","parent":"root"}],
        "animations":{"idle":{"duration":)" +
                             std::to_string(idleSeconds) +
                             R"(,"bones":{"body":{"rotate":[{"time":0,"value":0}]}}}}})";
    std::string error;
    EXPECT_TRUE(data.LoadFromJson(text, name + ".json", &error)) << error;
    return data;
}

class SwitchBearSkeletonDataAssetTest : public ::testing::Test {
protected:
    SwitchBearSkeletonDataAssetTest() {
        plain.skeletonDataAsset = &MakeLook(engine, "bear_plain", 2.0f);
        sailor.skeletonDataAsset = &MakeLook(engine, "bear_sailor", 3.0f);
        SceneObject& bear = engine.CreateObject("PreviewBear");
        // The object stays inactive until the data, the starting animation and the switcher's
        // target are set, so the components come to life fully wired.
        bear.SetActive(false);
        animator = &bear.AddComponent<SkeletonAnimator>();
        animator->SetSkeletonData(plain.skeletonDataAsset);
        animator->startingAnimation = "idle";
        switcher = &bear.AddComponent<SwitchBearSkeletonDataAsset>();
        switcher->targetSkeletonAnimation = animator;
        bear.SetActive(true);
    }

    // Returns -1 for an empty track, a value no playing entry is expected to have, so a missing
    // entry can't pass for one at time 0.
    float TrackTime() const {
        auto entry = animator->AnimationState().GetCurrent(0);
        return entry ? entry->TrackTime() : -1.0f;
    }

    Engine engine;
    Skin plain;
    Skin sailor;
    SkeletonAnimator* animator = nullptr;
    SwitchBearSkeletonDataAsset* switcher = nullptr;
};

TEST_F(SwitchBearSkeletonDataAssetTest, SwitchKeepsTheTrackTime) {
    for (int i = 0; i < 30; ++i)
        engine.Step();
    const float before = TrackTime();
    // Guards the test itself: with a time near 0, a switch that restarted the animation would look
    // like one that kept its time.
    ASSERT_GT(before, 0.4f);

    switcher->SwitchTo(sailor);

    EXPECT_EQ(animator->skeletonData, sailor.skeletonDataAsset);
    // The animator's field and the live skeleton are checked separately, as changing the field
    // alone would leave the old skeleton in use.
    EXPECT_EQ(&animator->Skeleton()->Data(), sailor.skeletonDataAsset);
    auto entry = animator->AnimationState().GetCurrent(0);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->AnimationName(), "idle");
    EXPECT_FLOAT_EQ(entry->Duration(), 3.0f); // the new data's idle
    EXPECT_FLOAT_EQ(entry->TrackTime(), before);
}

// After ClearTracks the helper would give -1, so reading 0 proves that the switch put a new entry
// on the track.
TEST_F(SwitchBearSkeletonDataAssetTest, EmptyTrackStartsTheNewAnimationAtZero) {
    engine.Step();
    animator->AnimationState().ClearTracks();
    switcher->SwitchTo(sailor);
    EXPECT_FLOAT_EQ(TrackTime(), 0.0f);
}

TEST_F(SwitchBearSkeletonDataAssetTest, ResetRestartsTheStartingAnimation) {
    for (int i = 0; i < 20; ++i)
        engine.Step();
    switcher->ResetSkeletonAnimation();
    EXPECT_EQ(animator->skeletonData, plain.skeletonDataAsset);
    EXPECT_FLOAT_EQ(TrackTime(), 0.0f);
    EXPECT_EQ(animator->AnimationState().CurrentAnimationName(), "idle");
}

} // namespace
} // namespace reelbay
