#pragma once

#include "engine/core/Component.h"

namespace reelbay {

// The gentle pulse and sway of a level star: shrinks a little while it swings to one side,
// then comes back, over and over with fresh random values each time.
class SelectLevelStarIdleAnimation : public Component {
public:
    float minScaleMultiplier = 0.9f;
    float maxScaleMultiplier = 1.0f;
    float minAngle = -23.0f;
    float maxAngle = 23.0f;
    float minDuration = 1.0f;
    float maxDuration = 2.25f;

    float RandomScaleMultiplier();
    float RandomAngle();
    float RandomDuration();

protected:
    void OnEnable() override;

private:
    TimedSequence Sway();
};

} // namespace reelbay
