/*
 * Shows the coin balance in a label that counts towards a new value, beside an icon that spins on
 * a tap or a change. UpdateLabel reads the old value back from the label and starts the count, the
 * spin and the tint as separate sequences; ShowBalance stops them and writes the balance straight
 * in. The spin and the tint each add a style class, wait, and remove it. Taps and counts share
 * isStarIconClickable, which drops taps while a spin runs.
 */
#include "ui/menu/MoneyBarUIComponent.h"

#include "engine/core/Time.h"
#include "engine/ui/UiLabel.h"
#include "game/state/PlayerCoins.h"
#include "ui/menu/LabelCountUp.h"
#include "ui/menu/MainMenuButtonUIComponent.h"
#include "ui/menu/UiElements.h"

#include <charconv>

namespace reelbay {

namespace {

// The counter's text as a whole number; anything else (an empty text) counts as 0.
int ShownValue(const UiLabel* label) {
    if (!label)
        return 0;
    const std::string& text = label->Text();
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: a value too large for int sets the error code, while a text such as
    // "120 x" parses as 120 without an error but stops short of the end. Either way the result is
    // 0.
    if (ec != std::errc() || end != text.data() + text.size())
        return 0;
    return value;
}

} // namespace

void MoneyBarUIComponent::SetVisualElements(UiElement* parent) {
    container = UiElements::Find(parent, containerName, "MoneyBarUIComponent");
    barLabel = UiElements::FindLabel(container, barLabelName, "MoneyBarUIComponent");
    starIcon = UiElements::Find(container, starIconName, "MoneyBarUIComponent");
    // OnEnable and OnDisable use the same key, so OnDisable can take the callback off whichever
    // place registered it. If OnEnable runs before the icon is found, its null test skips it and
    // this registration does the work.
    if (starIcon)
        starIcon->RegisterClickCallback({this, 0}, [this] { OnStarIconClick(); });
    if (donateButton)
        donateButton->SetVisualElements(container);
}

void MoneyBarUIComponent::OnEnable() {
    if (starIcon)
        starIcon->RegisterClickCallback({this, 0}, [this] { OnStarIconClick(); });
}

void MoneyBarUIComponent::OnDisable() {
    if (starIcon)
        starIcon->UnregisterClickCallback({this, 0});
}

void MoneyBarUIComponent::UpdateLabel(const PlayerCoins& playerCoins) {
    // Read before a new count starts, because LabelCountUp empties the label first and an empty
    // text reads as 0. In the middle of a count this is the number on show: if a count from 120 to
    // 150 is at 130 when the balance becomes 100, the next one falls from 130 to 100.
    const int shown = ShownValue(barLabel);
    const int coins = playerCoins.Coins();
    if (shown == coins) {
        // An empty counter at a balance of 0 would show nothing at all.
        if (barLabel && barLabel->Text() != std::to_string(coins))
            barLabel->SetText(std::to_string(coins));
        return;
    }
    // An earlier count still running would go on writing to the same label as the new one.
    StopAllSequences();
    if (!IsActiveAndEnabled()) {
        // Nothing runs on a hidden bar; it simply shows the balance.
        UiElements::SetText(barLabel, std::to_string(coins));
        return;
    }
    StartSequence(LabelCountUp::Run(&GetTime(), barLabel, static_cast<float>(shown),
                                    static_cast<float>(coins), kCountLerpTime));
    // StarIconSpin sets this back to true when it ends.
    isStarIconClickable = false;
    StartSequence(StarIconSpin());
    StartSequence(CounterAnimation(coins > shown));
}

void MoneyBarUIComponent::ShowBalance(const PlayerCoins& playerCoins) {
    StopAllSequences();
    // What the stopped sequences would have undone at their end.
    UiElements::RemoveClass(starIcon, starIconPointerDownStyleClass);
    UiElements::RemoveClass(barLabel, barLabelIncreaseStyleClass);
    UiElements::RemoveClass(barLabel, barLabelDecreaseStyleClass);
    isStarIconClickable = true;
    UiElements::SetText(barLabel, std::to_string(playerCoins.Coins()));
}

void MoneyBarUIComponent::OnStarIconClick() {
    if (!isStarIconClickable || !IsActiveAndEnabled())
        return;
    isStarIconClickable = false;
    StartSequence(StarIconSpin());
}

TimedSequence MoneyBarUIComponent::StarIconSpin() {
    UiElements::AddClass(starIcon, starIconPointerDownStyleClass);
    co_await Wait::Seconds(starIconPointerDownAnimationDuration);
    UiElements::RemoveClass(starIcon, starIconPointerDownStyleClass);
    isStarIconClickable = true;
}

TimedSequence MoneyBarUIComponent::CounterAnimation(bool rising) {
    // A copy, not a reference: it lives in the sequence across the wait, so the class removed is
    // the one that was added.
    const std::string className = rising ? barLabelIncreaseStyleClass : barLabelDecreaseStyleClass;
    UiElements::AddClass(barLabel, className);
    co_await Wait::Seconds(barLabelAnimationDuration);
    UiElements::RemoveClass(barLabel, className);
}

void MoneyBarUIComponent::ContainerAddToClassList(const std::string& className) {
    UiElements::AddClass(container, className);
}

void MoneyBarUIComponent::ContainerRemoveFromClassList(const std::string& className) {
    UiElements::RemoveClass(container, className);
}

void MoneyBarUIComponent::StartShowAnimation() {
    // The class stands for the look before the entrance, so starting the animation removes it and
    // ResetShowAnimation puts it back.
    UiElements::RemoveClass(container, showAnimationStyleClass);
}

void MoneyBarUIComponent::ResetShowAnimation() {
    UiElements::AddClass(container, showAnimationStyleClass);
}

} // namespace reelbay
