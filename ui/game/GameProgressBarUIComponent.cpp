/*
 * Shows a fraction as the width of a fill, which SetVisualElements finds and anchors to the side
 * it grows from, and SetValue resizes.
 */
#include "ui/game/GameProgressBarUIComponent.h"

#include "engine/ui/UiElement.h"
#include "ui/menu/UiElements.h"

#include <algorithm>
#include <cmath>

namespace reelbay {

void GameProgressBarUIComponent::SetVisualElements(UiElement* parent) {
    container = UiElements::Find(parent, containerName, "GameProgressBarUIComponent");
    line = UiElements::Find(container, lineName, "GameProgressBarUIComponent");
    if (container)
        container->SetAlignItems(progressBarDirection == ProgressBarDirection::FromLeftToRight
                                     ? UiAlign::FlexStart
                                     : UiAlign::FlexEnd);
}

void GameProgressBarUIComponent::SetValue(float normalized) {
    if (!line)
        return;
    // Before a level's goal is set both counts are 0 and the division gives no number.
    if (std::isnan(normalized))
        normalized = 0.0f;
    // With the default full width of 100, 0.75 gives 75 px and 1.2 is held at 100. The NaN test
    // has to come first, as std::clamp would pass a NaN through.
    line->SetWidth(UiLength::Px(std::clamp(normalized, 0.0f, 1.0f) * lineFullWidthInPixels));
}

} // namespace reelbay
