#include "game/effects/AnglerEffects.h"

#include "engine/animation/SkeletonAnimator.h"
#include "engine/core/Camera.h"
#include "engine/core/Renderer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/effects/Effects.h"
#include "engine/math/Quaternion.h"
#include "game/angler/AnglerState.h"
#include "game/shared/SessionState.h"

#include <cmath>

namespace reelbay {

namespace {
constexpr float kTugDegrees = 16.0f; // the rod tip dips toward the water
constexpr float kTowDegrees = 12.0f; // and stays bent while something tows
constexpr float kTowJitterDegrees = 2.5f;
constexpr float kBounce = 0.3f;
constexpr float kPopAbove = 0.35f;      // world units over the bucket the "+1" starts
constexpr float kPopRise = 0.6f;        // and how far it rises
constexpr float kEaseInSeconds = 0.25f; // into a tow's bend and shake
} // namespace

void AnglerEffects::OnEnable() {
    hadFish = AnglerOf(GetEngine()).hasFish;
    lastCount = SessionOf(GetEngine()).fishesCurrent;
    towing = 0.0f;
    if (plusOne)
        plusOne->SetEnabled(false);
}

void AnglerEffects::OnDisable() {
    owner.Release();
    popOwner.Release();
    tug = 0.0f;
    bounce = 0.0f;
    GetCamera().SetDrawOffset({});
}

void AnglerEffects::LateUpdate() {
    const float dt = GetTime().DeltaTime();
    const AnglerState& angler = AnglerOf(GetEngine());
    Tweens& tweens = Effects::Of(GetEngine()).tweens;
    // A rung spring: from a full kick at once to rest, overshooting on the way.
    auto ring = [&](float& value, float seconds) {
        tweens.Float(owner, value, 1.0f, 0.0f, {.duration = seconds, .ease = Ease::OutElastic});
    };
    if (angler.hasFish && !hadFish)
        ring(tug, kTugSeconds);
    hadFish = angler.hasFish;
    const int count = SessionOf(GetEngine()).fishesCurrent;
    if (count > lastCount) {
        ring(bounce, kBounceSeconds);
        PopPlusOne();
    }
    lastCount = count;
    towing = angler.rodState == FRodStates::FollowWhale ? towing + dt : 0.0f;

    const float tow = towing > 0.0f ? ApplyEase(Ease::InOutQuad, towing / kEaseInSeconds) : 0.0f;
    PoseBones(tow);
    DrawLine(towing > 0.0f);
    // A wobble that never repeats exactly: two unrelated frequencies on each axis.
    const Vec2 wobble{std::sin(towing * 53.0f) + 0.5f * std::sin(towing * 31.0f),
                      std::cos(towing * 47.0f) + 0.5f * std::sin(towing * 23.0f)};
    // Reduced motion keeps the screen still; the bent rod still shows the tow.
    const float screenShake = Effects::Of(GetEngine()).tweens.Gentle() ? 0.0f : shake;
    GetCamera().SetDrawOffset(wobble * (screenShake * tow / 1.5f));
}

void AnglerEffects::PoseBones(float tow) {
    Skeleton* skeleton = bear ? bear->Skeleton() : nullptr;
    if (!skeleton || (tug == 0.0f && tow == 0.0f && bounce == 0.0f))
        return;
    const float bend = tow * (kTowDegrees + kTowJitterDegrees * std::sin(towing * 40.0f));
    if (const int rod = skeleton->FindBone("rod"); rod >= 0)
        skeleton->LocalPose(rod).rotation -= kTugDegrees * tug + bend;
    if (const int bucket = skeleton->FindBone("bucket"); bucket >= 0) {
        Skeleton::BonePose& pose = skeleton->LocalPose(bucket);
        pose.scaleX *= 1.0f + kBounce * bounce;
        pose.scaleY *= 1.0f - kBounce * bounce;
    }
    skeleton->UpdateWorldTransform();
}

void AnglerEffects::DrawLine(bool taut) {
    if (!line || !rope || !hook || !bear)
        return;
    const bool out = rope->LocalScale().y > 0.0f || taut;
    line->SetEnabled(out);
    if (!out)
        return;
    // The rod's tip, where the tug or the tow has bent it, to the hook: on a towing creature
    // the hook sits on the creature, wherever the rope's own length has got to.
    const Vec2 from = bear->BoneWorldPosition("anchor");
    const Vec2 to = hook->Position().xy();
    const Vec2 along = to - from;
    SceneObject& object = line->Object();
    object.SetPosition({from.x, from.y, 2});
    object.SetLocalRotation(Quaternion::AngleAxis(std::atan2(along.x, -along.y) / kDeg2Rad, {0, 0, 1}));
    object.SetLocalScale({1, along.Length(), 1});
    line->size.x = taut ? tautWidth : lineWidth;
}

void AnglerEffects::PopPlusOne() {
    if (!plusOne || !bear)
        return;
    Tweens& tweens = Effects::Of(GetEngine()).tweens;
    SceneObject& object = plusOne->Object();
    const Vec2 bucket = bear->BoneWorldPosition("bucket");
    const Vec3 start{bucket.x, bucket.y + kPopAbove, 0};
    tweens.CancelAll(popOwner);
    plusOne->SetEnabled(true);
    // Pops up big and settles, rises, and fades out over the second half.
    tweens.Scale(popOwner, object, {0.3f, 0.3f, 1}, {1, 1, 1}, {.duration = 0.3f, .ease = Ease::OutBack});
    tweens.Position(popOwner, object, start, start + Vec3{0, kPopRise, 0},
                    {.duration = kPopSeconds, .ease = Ease::OutCubic});
    tweens.SpriteColor(popOwner, *plusOne, Rgba::White(), {1, 1, 1, 0},
                       {.duration = 0.5f * kPopSeconds, .ease = Ease::InQuad, .delay = 0.5f * kPopSeconds},
                       [sprite = plusOne] { sprite->SetEnabled(false); });
}

} // namespace reelbay
