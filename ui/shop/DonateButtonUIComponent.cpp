#include "ui/shop/DonateButtonUIComponent.h"

#include "engine/ui/UiLabel.h"
#include "ui/menu/UiElements.h"

namespace reelbay {

void DonateButtonUIComponent::SetVisualElements(UiElement* parent) {
    container = UiElements::Find(parent, containerName, "DonateButtonUIComponent");
    background = UiElements::Find(container, backgroundName, "DonateButtonUIComponent");
    label = UiElements::FindLabel(container, labelName, "DonateButtonUIComponent");
    if (background)
        background->RegisterClickCallback({this, 0}, [this] { OnBackgroundClick(); });
}

void DonateButtonUIComponent::OnEnable() {
    if (background)
        background->RegisterClickCallback({this, 0}, [this] { OnBackgroundClick(); });
}

void DonateButtonUIComponent::OnDisable() {
    if (background)
        background->UnregisterClickCallback({this, 0});
}

void DonateButtonUIComponent::OnBackgroundClick() {
    if (!isClickable || !IsActiveAndEnabled())
        return;
    isClickable = false;
    StartSequence(ClickSequence());
}

TimedSequence DonateButtonUIComponent::ClickSequence() {
    onClickSound.Invoke();
    UiElements::AddClass(background, pointerDownStyleClass);
    co_await Wait::Seconds(pointerDownAnimationDuration);
    UiElements::RemoveClass(background, pointerDownStyleClass);
    co_await Wait::Seconds(pointerDownAnimationDuration);
    onClick.Invoke();
    isClickable = true;
}

void DonateButtonUIComponent::UpdateLabel(const std::string& text) {
    UiElements::SetText(label, text);
}

void DonateButtonUIComponent::SetDisplayStyleFlex() {
    UiElements::SetDisplayed(background, true);
}

void DonateButtonUIComponent::SetDisplayStyleNone() {
    UiElements::SetDisplayed(background, false);
}

void DonateButtonUIComponent::ContainerAddToClassList(const std::string& className) {
    UiElements::AddClass(container, className);
}

void DonateButtonUIComponent::ContainerRemoveFromClassList(const std::string& className) {
    UiElements::RemoveClass(container, className);
}

void DonateButtonUIComponent::ContainerBringToFront() {
    UiElements::BringToFront(container);
}

} // namespace reelbay
