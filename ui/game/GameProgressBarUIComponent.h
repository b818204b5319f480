#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <string>

namespace reelbay {

class UiElement;

// A bar whose fill (`line`) is as wide as the value, anchored to one side.
class GameProgressBarUIComponent : public Component {
public:
    enum class ProgressBarDirection : int32_t { FromLeftToRight = 0, FromRightToLeft = 1 };

    // Designer-set.
    std::string containerName;
    std::string lineName;
    ProgressBarDirection progressBarDirection = ProgressBarDirection::FromLeftToRight;
    float lineFullWidthInPixels = 100.0f;

    // Run-time.
    UiElement* container = nullptr;
    UiElement* line = nullptr;

    void SetVisualElements(UiElement* parent);
    // Width = clamp(normalized, 0, 1) x full width; a value that is not a number counts as 0.
    void SetValue(float normalized);
};

} // namespace reelbay
