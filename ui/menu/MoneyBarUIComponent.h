#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"

#include <string>

namespace reelbay {

class MainMenuButtonUIComponent;
class PlayerCoins;
class UiElement;
class UiLabel;

// The coin counter with its coin-window button. The counter's text is its only memory of
// the balance: each update counts from what it showed to the new balance over 0.6 s of
// scaled time, spins the coin icon and tints the counter for a rise or a fall.
class MoneyBarUIComponent : public Component {
public:
    static constexpr float kCountLerpTime = 0.6f;

    // Designer-set.
    std::string containerName;
    std::string barLabelName;
    std::string starIconName;
    ComponentRef<MainMenuButtonUIComponent> donateButton;
    std::string starIconPointerDownStyleClass;
    float starIconPointerDownAnimationDuration = 0.5f; // seconds of scaled time
    std::string barLabelIncreaseStyleClass;
    std::string barLabelDecreaseStyleClass;
    float barLabelAnimationDuration = 0.6f; // seconds of scaled time
    std::string showAnimationStyleClass;

    // Run-time.
    UiElement* container = nullptr;
    UiLabel* barLabel = nullptr;
    UiElement* starIcon = nullptr;
    bool isStarIconClickable = true;

    UiElement* Container() const { return container; }

    void SetVisualElements(UiElement* parent);
    // Counts to the balance; nothing happens when the counter already shows it.
    void UpdateLabel(const PlayerCoins& playerCoins);
    // Shows the balance at once, with no count: for a change already counted elsewhere.
    void ShowBalance(const PlayerCoins& playerCoins);
    void ContainerAddToClassList(const std::string& className);
    void ContainerRemoveFromClassList(const std::string& className);
    void StartShowAnimation();
    void ResetShowAnimation();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStarIconClick();
    TimedSequence StarIconSpin();
    TimedSequence CounterAnimation(bool rising);
};

} // namespace reelbay
