/*
 * Keeps one pose in arrays that run parallel to the shared data, with local poses and matrices by
 * bone index and colours and attachments by slot index. Local poses are the input:
 * UpdateWorldTransform turns them into skeleton-space matrices, which BonePosition reads. Each
 * slot holds its attachment name beside the resolved pointer, so that a skin change can look the
 * same name up again.
 */
#include "engine/animation/Skeleton.h"

#include "engine/base/Log.h"
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace reelbay {

namespace {
// Stands in for the default skin of data that was never loaded.
const SkeletonData::Skin kNoSkin{"default", {}};
} // namespace

// The arrays get their sizes here and are not resized later, so the data's bone and slot counts
// must stay the same while this skeleton lives.
Skeleton::Skeleton(const SkeletonData& skeletonData)
    : data(&skeletonData), skin(skeletonData.DefaultSkin() ? skeletonData.DefaultSkin() : &kNoSkin),
      poses(skeletonData.Bones().size()), world(skeletonData.Bones().size()),
      slots(skeletonData.Slots().size()) {
    SetToSetupPose();
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
    UpdateWorldTransform();
}

void Skeleton::SetBonesToSetupPose() {
    const auto& bones = data->Bones();
    for (size_t i = 0; i < bones.size(); ++i)
        poses[i] = {bones[i].x, bones[i].y, bones[i].rotation, bones[i].scaleX, bones[i].scaleY};
}

void Skeleton::SetSlotsToSetupPose() {
    const auto& setup = data->Slots();
    for (size_t i = 0; i < setup.size(); ++i) {
        slots[i].color = setup[i].color;
        SetSlotAttachment(static_cast<int>(i), setup[i].attachment.empty() ? nullptr : &setup[i].attachment);
    }
}

void Skeleton::UpdateWorldTransform() {
    const auto& bones = data->Bones();
    for (size_t i = 0; i < poses.size(); ++i) {
        const BonePose& p = poses[i];
        float radians = p.rotation * kDeg2Rad;
        float c = std::cos(radians);
        float s = std::sin(radians);
        // Scale acts first, then rotation, then translation. With rotation 90 and scaleX 2 the
        // first pair is about (0, 2): the bone's x axis points up at double length.
        Affine2 local{c * p.scaleX, s * p.scaleX, -s * p.scaleY, c * p.scaleY, p.x, p.y};
        // Parents come before their children in the data, so theirs is already up to date.
        int parent = bones[i].parent;
        world[i] = parent < 0 ? local : world[static_cast<size_t>(parent)] * local;
    }
}

Vec2 Skeleton::BonePosition(std::string_view name) const {
    int bone = FindBone(name);
    if (bone >= 0)
        return {world[static_cast<size_t>(bone)].tx, world[static_cast<size_t>(bone)].ty};
    if (std::find(warnedBones.begin(), warnedBones.end(), name) == warnedBones.end()) {
        warnedBones.emplace_back(name);
        Log::Warn("Skeleton: skeleton '{}' has no bone '{}'", data->AssetName(), name);
    }
    return {};
}

bool Skeleton::SetSkin(std::string_view name) {
    const SkeletonData::Skin* found = data->FindSkin(name);
    if (!found) {
        Log::Warn("Skeleton: skeleton '{}' has no skin '{}'; keeping '{}'", data->AssetName(), name,
                  skin->name);
        return false;
    }
    skin = found;
    // The old pointers lead into the previous skin's maps. A name that neither skin has gives
    // null, but it is kept and tried again at the next switch.
    for (size_t i = 0; i < slots.size(); ++i)
        slots[i].attachment =
            slots[i].attachmentName ? FindAttachment(static_cast<int>(i), *slots[i].attachmentName) : nullptr;
    return true;
}

void Skeleton::SetSlotAttachment(int slot, const std::string* name) {
    SlotState& state = slots[static_cast<size_t>(slot)];
    // Equal text at another address counts as the same name. Skipping the lookup then is right
    // only because SetSkin resolves the slots itself.
    bool same =
        state.attachmentName == name || (name && state.attachmentName && *name == *state.attachmentName);
    state.attachmentName = name;
    if (same)
        return;
    state.attachment = name ? FindAttachment(slot, *name) : nullptr;
}

const SkeletonData::Attachment* Skeleton::FindAttachment(int slot, std::string_view name) const {
    if (const auto* a = skin->Find(slot, name))
        return a;
    // A skin therefore needs to hold only what differs from the default one.
    const SkeletonData::Skin* fallback = data->DefaultSkin();
    return fallback ? fallback->Find(slot, name) : nullptr;
}

} // namespace reelbay
