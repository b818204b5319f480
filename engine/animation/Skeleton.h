#pragma once

#include "engine/animation/SkeletonData.h"
#include "engine/core/DrawList.h"

#include <string>
#include <string_view>
#include <vector>

namespace reelbay {

// One posable instance of a SkeletonData: the bones' local poses, their transforms in
// skeleton space, the slots' colours and attachments, and the chosen skin.
//
// Skeleton space is the space of the root bones (the owning object's local space). After
// changing local poses by hand, call UpdateWorldTransform(); SetToSetupPose() and
// AnimationState::Apply() do it themselves.
class Skeleton {
public:
    struct BonePose {
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    };
    struct SlotState {
        Rgba color;
        const std::string* attachmentName = nullptr; // into the data; null shows nothing
        const SkeletonData::Attachment* attachment = nullptr;
    };

    // `data` must outlive the skeleton (assets live for the whole process).
    explicit Skeleton(const SkeletonData& data);

    const SkeletonData& Data() const { return *data; }

    // Bones and slots back to the file's setup pose.
    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();

    int BoneCount() const { return static_cast<int>(poses.size()); }
    int FindBone(std::string_view name) const { return data->FindBone(name); }
    BonePose& LocalPose(int bone) { return poses[static_cast<size_t>(bone)]; }
    const BonePose& LocalPose(int bone) const { return poses[static_cast<size_t>(bone)]; }

    // Recomputes every bone's skeleton-space transform from the local poses (parents first).
    void UpdateWorldTransform();
    const Affine2& BoneTransform(int bone) const { return world[static_cast<size_t>(bone)]; }
    // Where the bone's origin is in skeleton space. An unknown name gives (0, 0) and one
    // warning per skeleton and name.
    Vec2 BonePosition(std::string_view name) const;

    // Looked up first in the chosen skin, then in "default". An unknown name logs, keeps the
    // current skin and returns false. Slots re-resolve their attachments at once.
    bool SetSkin(std::string_view name);
    const std::string& SkinName() const { return skin->name; }

    int SlotCount() const { return static_cast<int>(slots.size()); }
    const SlotState& Slot(int slot) const { return slots[static_cast<size_t>(slot)]; }
    void SetSlotColor(int slot, const Rgba& color) { slots[static_cast<size_t>(slot)].color = color; }
    // `name` must point into the data (a slot's setup attachment or a timeline key) or be null.
    void SetSlotAttachment(int slot, const std::string* name);
    const SkeletonData::Attachment* FindAttachment(int slot, std::string_view name) const;

private:
    const SkeletonData* data;
    const SkeletonData::Skin* skin;
    std::vector<BonePose> poses;
    std::vector<Affine2> world;
    std::vector<SlotState> slots;
    mutable std::vector<std::string> warnedBones;
};

} // namespace reelbay
