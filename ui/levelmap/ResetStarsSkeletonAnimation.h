#pragma once

#include "engine/core/Component.h"

namespace reelbay {

class SkeletonAnimator;

// Starts a star's skeletal animation again from the beginning (the coin window does this
// each time it shows).
class ResetStarsSkeletonAnimation : public Component {
public:
    SkeletonAnimator* targetSkeletonAnimation = nullptr;

    void ResetSkeletonAnimation();
};

} // namespace reelbay
