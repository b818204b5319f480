/*
 * Counts a label from one number to another, one step per frame, as a sequence.
 */
#include "ui/menu/LabelCountUp.h"

#include "engine/core/Time.h"
#include "engine/ui/UiLabel.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace reelbay {

TimedSequence LabelCountUp::Run(Time* time, UiLabel* label, float start, float end, float lerpTime) {
    float value = start;
    float t = 0.0f;
    if (label)
        label->SetText("");
    while (std::abs(end - value) > 0.05f) {
        // A lerpTime of zero or less jumps to the end in one step; equal start and end skip the
        // loop entirely.
        t += lerpTime > 0.0f ? time->DeltaTime() / lerpTime : 1.0f;
        value = start + (end - start) * std::clamp(t, 0.0f, 1.0f);
        if (label)
            label->SetText(std::to_string(std::lround(value)));
        co_await Wait::NextFrame();
    }
    if (label)
        label->SetText(std::to_string(std::lround(end)));
}

} // namespace reelbay
