#pragma once

#include "ui/menu/PressableButtonUIComponent.h"

#include <string>

namespace reelbay {

class ShopItem;
class UiElement;
class UiLabel;

// The buy button of a shop tab, with the price counting up beside a coin. Its press counts
// scaled time. A price above the balance gets a plainly different look, and a tap on it only
// shakes the button with a "no" sound.
class ShopBuyButtonUIComponent : public PressableButtonUIComponent {
public:
    static constexpr float kPriceLerpTime = 0.6f;

    ShopBuyButtonUIComponent() : PressableButtonUIComponent(PressClock::ScaledTime) {}

    // Designer-set.
    std::string labelName;
    std::string iconName;
    std::string unaffordableStyleClass;     // on the face and the label while the coins fall short
    std::string refusedStyleClass;          // the face's nudge aside when a purchase is refused
    float refusedAnimationDuration = 0.07f; // real seconds of each of the two nudges
    CallbackList<> onRefuseSound;

    // Run-time.
    UiLabel* label = nullptr;
    UiElement* icon = nullptr;

    UiLabel* Label() const { return label; }
    UiElement* Icon() const { return icon; }

    void SetVisualElements(UiElement* parent);
    // Restarts the price count from 0; an unfinished count stops, a running press goes on.
    void UpdateLabel(const ShopItem& selectedItem);
    // The can't-afford look on or off.
    void SetAffordable(bool affordable);
    // The "no" of a refused purchase: the sound and a short shake of the face.
    void Refuse();

private:
    TimedSequence Shake();

    SequenceId countUp = 0;
    SequenceId shake = 0;
};

} // namespace reelbay
