#pragma once

#include "engine/core/TimedSequence.h"

namespace reelbay {

class Time;
class UiLabel;

// The counter every window uses for coins and prices: the label empties, then shows the
// value running from `start` to `end` over `lerpTime` seconds of scaled time, rounded to
// whole numbers, and ends on `end` exactly.
class LabelCountUp {
public:
    static TimedSequence Run(Time* time, UiLabel* label, float start, float end, float lerpTime);
};

} // namespace reelbay
