#pragma once

#include "ui/menu/PressableButtonUIComponent.h"

#include <string>

namespace reelbay {

class ShopItem;
class UiElement;
class UiLabel;

// The buy button of a shop tab, with the price counting up beside a coin. Its press counts
// scaled time.
class ShopBuyButtonUIComponent : public PressableButtonUIComponent {
public:
    static constexpr float kPriceLerpTime = 0.6f;

    ShopBuyButtonUIComponent() : PressableButtonUIComponent(PressClock::ScaledTime) {}

    // Designer-set.
    std::string labelName;
    std::string iconName;

    // Run-time.
    UiLabel* label = nullptr;
    UiElement* icon = nullptr;

    UiLabel* Label() const { return label; }
    UiElement* Icon() const { return icon; }

    void SetVisualElements(UiElement* parent);
    // Restarts the price count from 0; an unfinished count stops, a running press goes on.
    void UpdateLabel(const ShopItem& selectedItem);

private:
    SequenceId countUp = 0;
};

} // namespace reelbay
