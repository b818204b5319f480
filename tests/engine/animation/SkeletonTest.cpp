#include "engine/animation/Skeleton.h"

#include "AnimationFixture.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>

namespace reelbay {
namespace {

using test::ExpectNear;
constexpr float kBoneTolerance = 1e-5f;

TEST(Skeleton, BonePositionsFollowTheParentChain) {
    auto data = test::LoadBear();
    Skeleton skeleton(*data);
    // body at (0, 0.5); arm 0.3 right, 0.2 up, turned 90 degrees; rod 0.5 along the arm and
    // halved in its own x, so the anchor 1.0 along the rod sits 0.5 further up.
    ExpectNear(skeleton.BonePosition("body"), {0, 0.5f}, "body", kBoneTolerance);
    ExpectNear(skeleton.BonePosition("arm"), {0.3f, 0.7f}, "arm", kBoneTolerance);
    ExpectNear(skeleton.BonePosition("rod"), {0.3f, 1.2f}, "rod", kBoneTolerance);
    ExpectNear(skeleton.BonePosition("anchor"), {0.3f, 1.7f}, "anchor", kBoneTolerance);
    ExpectNear(skeleton.BonePosition("fish_bone"), {-0.4f, 1.1f}, "fish_bone", kBoneTolerance);

    // Turning the body by hand swings everything below it about the body's origin.
    skeleton.LocalPose(skeleton.FindBone("body")).rotation = -90;
    skeleton.UpdateWorldTransform();
    ExpectNear(skeleton.BonePosition("arm"), {0.2f, 0.2f}, "arm after turn", kBoneTolerance);
    ExpectNear(skeleton.BonePosition("anchor"), {1.2f, 0.2f}, "anchor after turn", kBoneTolerance);

    skeleton.SetToSetupPose();
    ExpectNear(skeleton.BonePosition("anchor"), {0.3f, 1.7f}, "anchor after setup pose", kBoneTolerance);
}

TEST(Skeleton, UnknownBoneIsOriginWithOneWarning) {
    auto data = test::LoadBear();
    Skeleton skeleton(*data);
    Log::Capture log;
    ExpectNear(skeleton.BonePosition("tail"), {0, 0}, "tail", kBoneTolerance);
    ExpectNear(skeleton.BonePosition("tail"), {0, 0}, "tail again", kBoneTolerance);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0], "Skeleton: skeleton 'bear' has no bone 'tail'");
}

TEST(Skeleton, SkinsResolveAttachmentsWithDefaultFallback) {
    auto data = test::LoadBear();
    Skeleton skeleton(*data);
    const int body = data->FindSlot("body");
    const int hat = data->FindSlot("hat");
    const int eyes = data->FindSlot("eyes");
    EXPECT_EQ(skeleton.SkinName(), "default");
    EXPECT_EQ(skeleton.Slot(body).attachment->image, "bear_body");
    EXPECT_EQ(skeleton.Slot(hat).attachment, nullptr); // only the red skin has a hat

    EXPECT_TRUE(skeleton.SetSkin("red"));
    EXPECT_EQ(skeleton.Slot(body).attachment->image, "bear_body_red");
    EXPECT_EQ(skeleton.Slot(hat).attachment->image, "hat_red");
    EXPECT_EQ(skeleton.Slot(eyes).attachment->image, "eyes_open"); // from "default"

    Log::Capture log;
    EXPECT_FALSE(skeleton.SetSkin("gold"));
    EXPECT_EQ(skeleton.SkinName(), "red");
    EXPECT_TRUE(log.Contains("skeleton 'bear' has no skin 'gold'"));
}

} // namespace
} // namespace reelbay
