/*
 * Carries the playback time of track 0 over a change of skeleton data on one animator, or rebuilds
 * that animator without changing its data.
 */
#include "game/shop/SwitchBearSkeletonDataAsset.h"

#include "engine/animation/SkeletonAnimator.h"
#include "game/shop/ShopItem.h"

namespace reelbay {

void SwitchBearSkeletonDataAsset::SwitchTo(const ShopItem& bearPurchaseItem) {
    AnimationState& before = targetSkeletonAnimation->AnimationState();
    float trackTime = 0.0f;
    if (auto entry = before.GetCurrent(0))
        trackTime = entry->TrackTime();
    // Clearing the tracks drops the entry, so its time has to be read before this.
    before.ClearTracks();
    targetSkeletonAnimation->SetSkeletonData(bearPurchaseItem.SkeletonDataAsset());
    targetSkeletonAnimation->Initialize(true);
    if (auto entry = targetSkeletonAnimation->AnimationState().GetCurrent(0))
        entry->SetTrackTime(trackTime);
}

void SwitchBearSkeletonDataAsset::ResetSkeletonAnimation() {
    targetSkeletonAnimation->AnimationState().ClearTracks();
    targetSkeletonAnimation->Initialize(true);
}

} // namespace reelbay
