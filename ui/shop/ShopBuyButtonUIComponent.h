#pragma once

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"

#include <string>

namespace reelbay {

class ShopItem;
class UiElement;
class UiLabel;

// The buy button of a shop tab, with the price counting up beside a coin. Its press counts
// scaled time.
class ShopBuyButtonUIComponent : public Component {
public:
    static constexpr float kPriceLerpTime = 0.6f;

    // Designer-set.
    std::string containerName;
    std::string backgroundName;
    std::string labelName;
    std::string iconName;
    std::string pointerDownStyleClass;
    float pointerDownAnimationDuration = 0.08f;
    CallbackList<> onClick;
    CallbackList<> onClickSound;

    // Run-time.
    UiElement* container = nullptr;
    UiElement* background = nullptr;
    UiLabel* label = nullptr;
    UiElement* icon = nullptr;
    bool isClickable = true;

    UiElement* Container() const { return container; }
    UiElement* Background() const { return background; }
    UiLabel* Label() const { return label; }
    UiElement* Icon() const { return icon; }

    void SetVisualElements(UiElement* parent);
    // Restarts the price count from 0; an unfinished count stops, a running press goes on.
    void UpdateLabel(const ShopItem& selectedItem);
    void SetDisplayStyleFlex();
    void SetDisplayStyleNone();
    void ContainerBringToFront();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBackgroundClick();
    TimedSequence ClickSequence();

    SequenceId countUp = 0;
};

} // namespace reelbay
