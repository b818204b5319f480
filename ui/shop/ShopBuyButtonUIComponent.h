#pragma once

#include "engine/effects/EffectOwner.h"
#include "engine/effects/Tweens.h"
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
    std::string unaffordableStyleClass; // on the face and the label while the coins fall short
    float refusedShakeDistance = 16.0f; // layout pixels of the first swing of the "no" shake
    float refusedShakeDuration = 0.3f;  // real seconds of the whole shake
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
    // The "no" of a refused purchase: the sound and a short shake of the button, side to side
    // and dying away.
    void Refuse();
    bool IsShaking() const;

private:
    SequenceId countUp = 0;
    EffectOwner effects;
    TweenHandle shake;
};

} // namespace reelbay
