/*
 * Poses the root bone of a caught creature in two layers: a squash that rings out after the bite,
 * and a hang that eases the held point onto the hook's bend. Each late update first works out the
 * caught and hanging states, then changes the pose the animator left. With neither layer active
 * the skeleton is left alone.
 */
#include "game/effects/CatchPose.h"

#include "engine/animation/SkeletonAnimator.h"
#include "engine/core/Time.h"
#include "engine/effects/Effects.h"
#include "engine/math/Quaternion.h"
#include "game/angler/AnglerState.h"
#include "game/sealife/Fish.h"
#include "game/sealife/SecondaryFishes.h"

#include <cmath>
#include <numbers>

namespace reelbay {

namespace {

using Kind = SceneSecondaryFishType;

constexpr float kSquash = 0.28f; // how far the bite squashes and stretches
constexpr float kWriggleDegrees = 14.0f;
constexpr float kWriggleHz = 2.5f;
constexpr float kSwingShare = 0.4f; // junk only swings a little on the hook

// Inverts the 2x2 part, then sends the translation back through it. With scale 2 and tx 6 the
// result has scale 0.5 and tx -3, so 10 maps back to 2. A zero determinant gives a default Affine2
// instead of a division by zero.
Affine2 Inverse(const Affine2& m) {
    const float det = m.a * m.d - m.b * m.c;
    if (det == 0.0f)
        return {};
    const Affine2 turn{m.d / det, -m.b / det, -m.c / det, m.a / det, 0, 0};
    const Vec2 t = turn.Apply({m.tx, m.ty});
    return {turn.a, turn.b, turn.c, turn.d, -t.x, -t.y};
}

Vec2 Rotated(Vec2 v, float degrees) {
    const float r = degrees * kDeg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// The mouth in the root bone's own space, where the animation has the body bone now.
Vec2 MouthOnRoot(const Skeleton& skeleton, float mouthX) {
    const int body = skeleton.FindBone("body");
    // Without a body bone, mouthX is taken as already lying in the root's space.
    if (body < 0)
        return {mouthX, 0.0f};
    return Inverse(skeleton.BoneTransform(0)).Apply(skeleton.BoneTransform(body).Apply({mouthX, 0.0f}));
}

bool HangsOnTheHook(Kind kind) {
    return kind == Kind::Shoe || kind == Kind::Can1 || kind == Kind::Can2 || kind == Kind::Jellyfish ||
           kind == Kind::Octopus;
}

} // namespace

Vec2 CatchPose::HookBend(const Engine& engine) {
    const AnglerState& angler = AnglerOf(engine);
    return angler.hookPosition + Rotated({0.0f, -kHookBend}, angler.angle);
}

void CatchPose::OnEnable() {
    wasCaught = false;
    hanging = 0.0f;
}

void CatchPose::OnDisable() {
    owner.Release();
    squash = 0.0f;
}

bool CatchPose::IsCaught() const {
    return (fish && fish->isCatched) || (creature && creature->isCatched);
}

bool CatchPose::Hangs() const {
    if (fish)
        // The fish hangs at the hook while the bear pulls; "catch" throws it to the bucket.
        return fish->isCatched && AnglerOf(GetEngine()).BearPullsFish();
    return creature && creature->isCatched && HangsOnTheHook(creature->secondaryFishType);
}

void CatchPose::LateUpdate() {
    const float dt = GetTime().DeltaTime();
    const bool caught = IsCaught();
    // Only the change to caught starts the ring; testing caught alone would restart it every
    // frame.
    if (caught && !wasCaught)
        Effects::Of(GetEngine())
            .tweens.Float(owner, squash, 1.0f, 0.0f, {.duration = kBiteSeconds, .ease = Ease::OutElastic});
    wasCaught = caught;
    const bool hangs = Hangs();
    // Back to zero when the hang ends, so the next one eases in from the start.
    hanging = hangs ? hanging + dt : 0.0f;
    Skeleton* skeleton = animation ? animation->Skeleton() : nullptr;
    if (!skeleton || skeleton->BoneCount() == 0 || (squash == 0.0f && !hangs))
        return;

    Skeleton::BonePose& root = skeleton->LocalPose(0);
    const float scaleX = root.scaleX * (1.0f + kSquash * squash);
    const float scaleY = root.scaleY * (1.0f - kSquash * squash);
    if (hangs) {
        const float k = ApplyEase(Ease::InOutQuad, hanging / kHangSeconds);
        const float wriggle =
            kWriggleDegrees * std::sin(2.0f * std::numbers::pi_v<float> * kWriggleHz * hanging);
        // A fish turns nose up (its mouth is at +x); junk hangs as it is and swings.
        const float turn = k * (fish ? 90.0f + wriggle : kSwingShare * wriggle);
        const Vec2 held = fish ? MouthOnRoot(*skeleton, mouthX) : Vec2{};
        // The held point in the skeleton's space before this frame's turn and squash. It must be
        // read before the root is changed below.
        const Vec2 from =
            Vec2{root.x, root.y} + Rotated({held.x * root.scaleX, held.y * root.scaleY}, root.rotation);
        const Vec2 to = Inverse(animation->ObjectTransform2D()).Apply(HookBend(GetEngine()));
        const Vec2 at = from + (to - from) * k;
        // Turn first, then measure the reach with the new rotation and squashed scale: placing the
        // root at minus that reach keeps the mouth on the target while the body wriggles and
        // stretches. With k at 1 a fish swings between 76 and 104 degrees.
        root.rotation += turn;
        const Vec2 reach = Rotated({held.x * scaleX, held.y * scaleY}, root.rotation);
        root.x = at.x - reach.x;
        root.y = at.y - reach.y;
    }
    root.scaleX = scaleX;
    root.scaleY = scaleY;
    skeleton->UpdateWorldTransform();
}

} // namespace reelbay
