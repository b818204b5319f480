#include "ui/game/GameResultBearUIAnimation.h"

#include "engine/animation/SkeletonAnimator.h"
#include "engine/core/SceneObject.h"

namespace reelbay {

void GameResultBearUIAnimation::PlayAnimation(const SkeletonData* skeletonDataAsset,
                                              const std::string& animationName) {
    Object().SetActive(true);
    if (!targetSkeletonAnimation)
        return;
    targetSkeletonAnimation->AnimationState().ClearTracks();
    targetSkeletonAnimation->SetSkeletonData(skeletonDataAsset);
    targetSkeletonAnimation->Initialize(true);
    if (targetSkeletonAnimation->IsValid() && !animationName.empty())
        targetSkeletonAnimation->AnimationState().SetAnimation(0, animationName, true);
}

void GameResultBearUIAnimation::DisableAnimation() {
    if (targetSkeletonAnimation) {
        targetSkeletonAnimation->AnimationState().ClearTracks();
        targetSkeletonAnimation->Initialize(true);
    }
    Object().SetActive(false);
}

} // namespace reelbay
