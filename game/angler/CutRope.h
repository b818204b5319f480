#pragma once

#include "engine/animation/AnimationTrackEntry.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/core/TimedSequence.h"

#include <memory>

namespace reelbay {

class SkeletonAnimator;

// On a creature that bites through the line: a sinking hook that touches it is taken away,
// and the rod reels the empty line in, after which the bear fits a new hook.
class CutRope : public Component {
public:
    // Designer reference.
    ComponentRef<SkeletonAnimator> skeleton;

    // The entry last set on the creature's track 0.
    std::shared_ptr<AnimationTrackEntry> animation;

    TimedSequence cutRope();

protected:
    void OnTriggerEnter(Collider& other) override;
};

} // namespace reelbay
