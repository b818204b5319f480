#include "ui/shop/ShopBuyButtonUIComponent.h"

#include "engine/ui/UiLabel.h"
#include "game/shop/ShopItem.h"
#include "ui/menu/LabelCountUp.h"
#include "ui/menu/UiElements.h"

namespace reelbay {

void ShopBuyButtonUIComponent::SetVisualElements(UiElement* parent) {
    FindFaces(parent, "ShopBuyButtonUIComponent");
    label = UiElements::FindLabel(container, labelName, "ShopBuyButtonUIComponent");
    icon = UiElements::Find(container, iconName, "ShopBuyButtonUIComponent");
}

void ShopBuyButtonUIComponent::UpdateLabel(const ShopItem& selectedItem) {
    StopSequence(countUp);
    countUp = StartSequence(
        LabelCountUp::Run(&GetTime(), label, 0.0f, static_cast<float>(selectedItem.Price()), kPriceLerpTime));
}

void ShopBuyButtonUIComponent::SetAffordable(bool canAfford) {
    if (background && !unaffordableStyleClass.empty())
        background->EnableInClassList(unaffordableStyleClass, !canAfford);
    if (label && !unaffordableStyleClass.empty())
        label->EnableInClassList(unaffordableStyleClass, !canAfford);
}

void ShopBuyButtonUIComponent::Refuse() {
    onRefuseSound.Invoke();
    StopSequence(shake);
    shake = StartSequence(Shake());
}

TimedSequence ShopBuyButtonUIComponent::Shake() {
    for (int nudge = 0; nudge < 2; ++nudge) {
        UiElements::AddClass(background, refusedStyleClass);
        co_await Wait::RealSeconds(refusedAnimationDuration);
        UiElements::RemoveClass(background, refusedStyleClass);
        co_await Wait::RealSeconds(refusedAnimationDuration);
    }
}

} // namespace reelbay
