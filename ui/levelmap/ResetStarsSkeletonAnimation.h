#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"

namespace reelbay {

class SkeletonAnimator;

// Starts a star's skeletal animation again from the beginning (the coin window does this
// each time it shows).
class ResetStarsSkeletonAnimation : public Component {
public:
    ComponentRef<SkeletonAnimator> targetSkeletonAnimation;

    void ResetSkeletonAnimation();
};

} // namespace reelbay
