#include "game/effects/AnglerEffects.h"

#include "engine/animation/SkeletonAnimator.h"
#include "engine/core/Camera.h"
#include "engine/core/Renderer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "game/angler/AnglerState.h"
#include "game/effects/Springs.h"
#include "game/session/SessionState.h"

#include <cmath>

namespace reelbay {

namespace {
constexpr float kTugDegrees = 16.0f;    // the rod tip dips toward the water
constexpr float kTugHz = 3.5f;
constexpr float kTowDegrees = 12.0f;    // and stays bent while something tows
constexpr float kTowJitterDegrees = 2.5f;
constexpr float kBounce = 0.3f;
constexpr float kBounceHz = 3.0f;
constexpr float kPopRise = 0.6f;        // world units the "+1" rises
constexpr float kEaseInSeconds = 0.25f; // into a tow's bend and shake
} // namespace

void AnglerEffects::OnEnable() {
    const AnglerState& angler = AnglerOf(GetEngine());
    hadFish = angler.hasFish;
    lastCount = SessionOf(GetEngine()).fishesCurrent;
    sinceBite = kTugSeconds;
    sinceCatch = kPopSeconds;
    towing = 0.0f;
    if (plusOne)
        plusOne->SetEnabled(false);
}

void AnglerEffects::OnDisable() {
    GetCamera().SetDrawOffset({});
}

void AnglerEffects::LateUpdate() {
    const float dt = GetTime().DeltaTime();
    const AnglerState& angler = AnglerOf(GetEngine());
    const int count = SessionOf(GetEngine()).fishesCurrent;
    clock += dt;
    if (angler.hasFish && !hadFish)
        sinceBite = 0.0f;
    hadFish = angler.hasFish;
    if (count > lastCount)
        sinceCatch = 0.0f;
    lastCount = count;
    towing = angler.rodState == FRodStates::FollowWhale ? towing + dt : 0.0f;

    const float tow = towing > 0.0f ? springs::EaseIn(towing, kEaseInSeconds) : 0.0f;
    PoseBones(tow);
    DrawLine(towing > 0.0f);
    ShowPop();
    // A wobble that never repeats exactly: two unrelated frequencies on each axis.
    const Vec2 wobble{std::sin(clock * 53.0f) + 0.5f * std::sin(clock * 31.0f),
                      std::cos(clock * 47.0f) + 0.5f * std::sin(clock * 23.0f)};
    GetCamera().SetDrawOffset(wobble * (shake * tow / 1.5f));
    sinceBite += dt;
    sinceCatch += dt;
}

void AnglerEffects::PoseBones(float tow) {
    Skeleton* skeleton = bear ? bear->Skeleton() : nullptr;
    if (!skeleton)
        return;
    const float tug = kTugDegrees * springs::Ring(sinceBite, kTugSeconds, kTugHz);
    const float bend = tow * (kTowDegrees + kTowJitterDegrees * std::sin(clock * 40.0f));
    const float bounce = kBounce * springs::Ring(sinceCatch, kBounceSeconds, kBounceHz);
    if (tug == 0.0f && bend == 0.0f && bounce == 0.0f)
        return;
    if (const int rod = skeleton->FindBone("rod"); rod >= 0)
        skeleton->LocalPose(rod).rotation -= tug + bend;
    if (const int bucket = skeleton->FindBone("bucket"); bucket >= 0) {
        Skeleton::BonePose& pose = skeleton->LocalPose(bucket);
        pose.scaleX *= 1.0f + bounce;
        pose.scaleY *= 1.0f - bounce;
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
    object.SetLocalRotation(
        Quaternion::AngleAxis(std::atan2(along.x, -along.y) / kDeg2Rad, {0, 0, 1}));
    object.SetLocalScale({1, along.Length(), 1});
    line->size.x = taut ? tautWidth : lineWidth;
}

void AnglerEffects::ShowPop() {
    if (!plusOne)
        return;
    const bool showing = sinceCatch < kPopSeconds && bear;
    plusOne->SetEnabled(showing);
    if (!showing)
        return;
    const float t = sinceCatch / kPopSeconds;
    // Pops big, settles, rises and fades out over its last half.
    const float pop = 1.0f + 0.6f * springs::Ring(sinceCatch, 0.35f, 2.0f);
    const Vec2 bucket = bear->BoneWorldPosition("bucket");
    SceneObject& object = plusOne->Object();
    object.SetPosition({bucket.x, bucket.y + 0.35f + kPopRise * springs::EaseIn(t, 1.0f), 0});
    object.SetLocalScale({pop, pop, 1});
    plusOne->color.a = t < 0.5f ? 1.0f : 1.0f - (t - 0.5f) * 2.0f;
}

} // namespace reelbay
