#include "ui/shop/ShopBuyButtonUIComponent.h"

#include "engine/ui/UiLabel.h"
#include "game/shop/ShopItem.h"
#include "ui/menu/LabelCountUp.h"
#include "ui/menu/UiElements.h"

namespace reelbay {

void ShopBuyButtonUIComponent::SetVisualElements(UiElement* parent) {
    container = UiElements::Find(parent, containerName, "ShopBuyButtonUIComponent");
    background = UiElements::Find(container, backgroundName, "ShopBuyButtonUIComponent");
    label = UiElements::FindLabel(container, labelName, "ShopBuyButtonUIComponent");
    icon = UiElements::Find(container, iconName, "ShopBuyButtonUIComponent");
    if (background)
        background->RegisterClickCallback({this, 0}, [this] { OnBackgroundClick(); });
}

void ShopBuyButtonUIComponent::OnEnable() {
    if (background)
        background->RegisterClickCallback({this, 0}, [this] { OnBackgroundClick(); });
}

void ShopBuyButtonUIComponent::OnDisable() {
    if (background)
        background->UnregisterClickCallback({this, 0});
}

void ShopBuyButtonUIComponent::UpdateLabel(const ShopItem& selectedItem) {
    StopSequence(countUp);
    countUp = StartSequence(
        LabelCountUp::Run(&GetTime(), label, 0.0f, static_cast<float>(selectedItem.Price()), kPriceLerpTime));
}

void ShopBuyButtonUIComponent::OnBackgroundClick() {
    if (!isClickable || !IsActiveAndEnabled())
        return;
    isClickable = false;
    StartSequence(ClickSequence());
}

TimedSequence ShopBuyButtonUIComponent::ClickSequence() {
    onClickSound.Invoke();
    UiElements::AddClass(background, pointerDownStyleClass);
    co_await Wait::Seconds(pointerDownAnimationDuration);
    UiElements::RemoveClass(background, pointerDownStyleClass);
    co_await Wait::Seconds(pointerDownAnimationDuration);
    onClick.Invoke();
    isClickable = true;
}

void ShopBuyButtonUIComponent::SetDisplayStyleFlex() {
    UiElements::SetDisplayed(background, true);
}

void ShopBuyButtonUIComponent::SetDisplayStyleNone() {
    UiElements::SetDisplayed(background, false);
}

void ShopBuyButtonUIComponent::ContainerBringToFront() {
    UiElements::BringToFront(container);
}

} // namespace reelbay
