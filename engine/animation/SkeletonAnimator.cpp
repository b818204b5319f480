/*
 * Drives a Skeleton from an AnimationState and turns the result into quads. Update advances the
 * state, then ApplyPose poses the skeleton and notes the track 0 entry and time it used;
 * LateUpdate compares that note with the track and poses again if they differ. WorldBounds and
 * CollectDraw both go through ForEachQuad, so they agree on which attachments are visible and
 * where.
 */
#include "engine/animation/SkeletonAnimator.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace reelbay {

namespace {
constexpr Vec2 kCentre{0.5f, 0.5f};

// Carries no scale: an attachment's width and height travel separately, as the quad's size.
Affine2 Offset(const SkeletonData::Attachment& a) {
    float radians = a.rotation * kDeg2Rad;
    float c = std::cos(radians);
    float s = std::sin(radians);
    return {c, s, -s, c, a.x, a.y};
}

Rgba Tinted(const Rgba& a, const Rgba& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
} // namespace

void SkeletonAnimator::Initialize(bool overwrite) {
    if (skeleton && !overwrite)
        return;
    state.SetData(skeletonData);
    skeleton.reset();
    appliedEntry.reset();
    if (!skeletonData)
        return;
    skeleton = std::make_unique<reelbay::Skeleton>(*skeletonData);
    // An unknown name only logs here; the new skeleton stays on its default skin and the build
    // goes on.
    if (!skinName.empty())
        skeleton->SetSkin(skinName);
    if (!startingAnimation.empty())
        state.SetAnimation(0, startingAnimation, startingLoop);
    // Posing at once lets bone positions and bounds be read before the first Update.
    ApplyPose();
}

void SkeletonAnimator::EnsureInitialized() {
    if (!skeleton && skeletonData)
        Initialize(false);
}

reelbay::AnimationState& SkeletonAnimator::AnimationState() {
    EnsureInitialized();
    return state;
}

reelbay::Skeleton* SkeletonAnimator::Skeleton() {
    EnsureInitialized();
    return skeleton.get();
}

void SkeletonAnimator::SetToSetupPose() {
    EnsureInitialized();
    if (skeleton)
        skeleton->SetToSetupPose();
}

// Without a skeleton the name is stored unchecked and the result is true; Initialize applies it
// later. With one, a failed switch leaves skinName unchanged.
bool SkeletonAnimator::SetSkin(std::string_view name) {
    EnsureInitialized();
    if (skeleton && !skeleton->SetSkin(name))
        return false;
    skinName = name;
    return true;
}

// Being const, this does not build the skeleton as Skeleton() does, so it gives (0, 0) until
// something else has built it.
Vec2 SkeletonAnimator::BonePosition(std::string_view bone) const {
    return skeleton ? skeleton->BonePosition(bone) : Vec2{};
}

Vec2 SkeletonAnimator::BoneWorldPosition(std::string_view bone) const {
    return ObjectTransform2D().Apply(BonePosition(bone));
}

void SkeletonAnimator::Awake() {
    EnsureInitialized();
}
void SkeletonAnimator::Start() {
    EnsureInitialized();
}

void SkeletonAnimator::Update() {
    EnsureInitialized();
    if (!skeleton)
        return;
    state.Update(GetTime().DeltaTime());
    ApplyPose();
}

void SkeletonAnimator::LateUpdate() {
    if (!skeleton)
        return;
    auto entry = state.GetCurrent(0);
    // With track 0 empty the pose is left as it is.
    if (entry && (entry != appliedEntry.lock() || entry->TrackTime() != appliedTime))
        ApplyPose();
}

void SkeletonAnimator::ApplyPose() {
    auto entry = state.GetCurrent(0);
    appliedEntry = entry;
    appliedTime = entry ? entry->TrackTime() : 0;
    state.Apply(*skeleton);
}

template <typename Visit>
void SkeletonAnimator::ForEachQuad(Visit visit) const {
    if (!skeleton)
        return;
    const Affine2 object = ObjectTransform2D();
    const auto& slots = skeleton->Data().Slots();
    for (int i = 0; i < skeleton->SlotCount(); ++i) {
        const auto& slot = skeleton->Slot(i);
        if (!slot.attachment)
            continue;
        Rgba tint = Tinted(slot.color, color);
        if (tint.a <= 0)
            continue;
        const Affine2& bone = skeleton->BoneTransform(slots[static_cast<size_t>(i)].bone);
        // Read from right to left: a corner goes through the attachment's offset, then the bone,
        // then the object.
        visit(*slot.attachment, object * bone * Offset(*slot.attachment), tint);
    }
}

Bounds2 SkeletonAnimator::WorldBounds() const {
    bool any = false;
    Bounds2 bounds;
    ForEachQuad([&](const SkeletonData::Attachment& a, const Affine2& t, const Rgba&) {
        Vec2 half{a.width * 0.5f, a.height * 0.5f};
        // All four corners are needed because the quad may be turned: one of 2 by 1 rotated by 90
        // degrees covers 1 by 2.
        for (Vec2 corner : {Vec2{-half.x, -half.y}, Vec2{half.x, -half.y}, half, Vec2{-half.x, half.y}}) {
            Vec2 p = t.Apply(corner);
            // The first corner starts the box; growing the default-built bounds instead would pull
            // their initial value into the result.
            if (!any) {
                bounds = {p, p};
                any = true;
            }
            bounds.min = {std::min(bounds.min.x, p.x), std::min(bounds.min.y, p.y)};
            bounds.max = {std::max(bounds.max.x, p.x), std::max(bounds.max.y, p.y)};
        }
    });
    if (!any) {
        Vec2 at = Object().Position().xy();
        bounds = {at, at};
    }
    return bounds;
}

void SkeletonAnimator::CollectDraw(DrawList& out, int layerIndex) const {
    const float depth = Object().Position().z;
    ForEachQuad([&](const SkeletonData::Attachment& a, const Affine2& t, const Rgba& tint) {
        DrawQuad q;
        q.image = a.image;
        q.transform = t;
        q.size = {a.width, a.height};
        q.pivot = kCentre;
        q.color = tint;
        q.layer = layerIndex;
        q.order = SortingOrder();
        q.depth = depth;
        // The quads of one skeleton share layer, order and depth, so only their place in this list
        // carries the slot order.
        out.quads.push_back(q);
    });
}

} // namespace reelbay
