#pragma once

#include "ui/menu/PressableButtonUIComponent.h"

#include <string>

namespace reelbay {

class UiElement;
class UiLabel;

// The button of the coin window's item, with its designer text. Its press counts scaled
// time, so presses are at least two durations apart.
class DonateButtonUIComponent : public PressableButtonUIComponent {
public:
    DonateButtonUIComponent() : PressableButtonUIComponent(PressClock::ScaledTime) {}

    // Designer-set.
    std::string labelName;

    // Run-time.
    UiLabel* label = nullptr;

    UiLabel* Label() const { return label; }

    void SetVisualElements(UiElement* parent);
    void UpdateLabel(const std::string& text);
};

} // namespace reelbay
