#pragma once

#include "engine/core/Component.h"

#include <string>

namespace reelbay {

class SkeletonAnimator;
class SkeletonData;

// The character on the result panel, playing its win or lose animation in a loop.
class GameResultBearUIAnimation : public Component {
public:
    // Designer-set.
    SkeletonAnimator* targetSkeletonAnimation = nullptr;

    // Shows the object and loops `animationName` of `skeletonDataAsset` on track 0.
    void PlayAnimation(const SkeletonData* skeletonDataAsset, const std::string& animationName);
    // Stops the animation and hides the object.
    void DisableAnimation();
};

} // namespace reelbay
