/*
 * Clears the target's animation tracks before initialising it again, and does nothing when no
 * target is set.
 */
#include "ui/levelmap/ResetStarsSkeletonAnimation.h"

#include "engine/animation/SkeletonAnimator.h"

namespace reelbay {

void ResetStarsSkeletonAnimation::ResetSkeletonAnimation() {
    if (!targetSkeletonAnimation)
        return;
    targetSkeletonAnimation->AnimationState().ClearTracks();
    targetSkeletonAnimation->Initialize(true);
}

} // namespace reelbay
