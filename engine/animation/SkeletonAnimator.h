#pragma once

#include "engine/animation/AnimationState.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Renderer.h"

#include <memory>
#include <string>
#include <string_view>

namespace reelbay {

// The skeletal animation component: builds a Skeleton from its SkeletonData, plays
// animations on track 0 and draws the skeleton's attachments.
//
// When it runs:
//  - Update (the per-frame phase) advances the animation state by the scaled frame time
//    (GetTime().DeltaTime(), so a time scale of 0 freezes it) and poses the skeleton.
//    Entries that complete there are seen as complete by waits of the same frame.
//  - LateUpdate poses the skeleton again if the track changed since Update (an animation set
//    or a track time moved by a sequence or another component), so bone positions read in
//    after-update and the drawn frame already show the new animation at its time.
//  - Animators run before the game's components (execution order kExecutionOrder), so a new
//    entry, wherever it is set, starts at track time 0 and first advances in the next
//    frame, and bone positions read in any after-update show this frame's pose.
//
// The skeleton is built the first time it is needed with data set (Awake, Start, Update, or
// a call to AnimationState() or Skeleton()); Initialize(true) rebuilds it, for example after
// SetSkeletonData. Changing the data alone does not touch the skeleton already built.
//
// Drawing: one DrawQuad per slot with an attachment, in slot order, on the renderer's sorting
// layer and order, at the object's world z. The quad is centred on the attachment, its
// transform is object transform x bone transform x attachment offset, its size the
// attachment's width and height, its colour the slot colour times `color`. Slots whose
// colour ends fully transparent are skipped.
class SkeletonAnimator : public Renderer {
public:
    static constexpr int kExecutionOrder = -100;

    SkeletonAnimator() { executionOrder = kExecutionOrder; }

    // Designer-set.
    const SkeletonData* skeletonData = nullptr;
    std::string startingAnimation; // empty: nothing plays after Initialize
    bool startingLoop = true;
    std::string skinName; // empty: "default"
    Rgba color;           // tint of every attachment

    void SetSkeletonData(const SkeletonData* data) { skeletonData = data; }

    // Builds the skeleton from `skeletonData`, replacing the previous one, and starts the
    // starting animation on track 0. With `overwrite` false it does nothing once a skeleton
    // exists. The animation state is cleared either way when it rebuilds; without data the
    // animator shows nothing.
    void Initialize(bool overwrite);
    bool IsValid() const { return skeleton != nullptr; }

    // Track 0 of this animator (built first if it can be).
    reelbay::AnimationState& AnimationState();
    // Null while there is no data.
    reelbay::Skeleton* Skeleton();
    const reelbay::Skeleton* Skeleton() const { return skeleton.get(); }

    void SetToSetupPose();
    // Switches the skin now (and for later rebuilds). False, with a log line, if unknown.
    bool SetSkin(std::string_view name);

    // The bone's position in skeleton space ((0, 0) without a skeleton or for an unknown bone).
    Vec2 BonePosition(std::string_view bone) const;
    // The same through the object's transform (projected onto the xy plane).
    Vec2 BoneWorldPosition(std::string_view bone) const;

    Bounds2 WorldBounds() const override;
    void CollectDraw(DrawList& out, int layerIndex) const override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void EnsureInitialized();
    void ApplyPose();
    template <typename Visit>
    void ForEachQuad(Visit visit) const;

    reelbay::AnimationState state;
    std::unique_ptr<reelbay::Skeleton> skeleton;
    // What the skeleton was last posed from, to spot track changes made after Update (weak,
    // so a new entry can never be mistaken for a freed one at the same address).
    std::weak_ptr<AnimationTrackEntry> appliedEntry;
    float appliedTime = 0;
};

} // namespace reelbay
