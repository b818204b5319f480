#include "ui/menu/MainMenuButtonUIComponent.h"

#include "engine/core/Time.h"
#include "engine/ui/UiElement.h"
#include "ui/menu/UiElements.h"

namespace reelbay {

void MainMenuButtonUIComponent::SetVisualElements(UiElement* parent) {
    container = UiElements::Find(parent, containerName, "MainMenuButtonUIComponent");
    background = UiElements::Find(container, backgroundName, "MainMenuButtonUIComponent");
    icon = iconName.empty() ? nullptr : UiElements::Find(container, iconName, "MainMenuButtonUIComponent");
    if (background)
        background->RegisterClickCallback({this, 0}, [this] { OnBackgroundClick(); });
}

void MainMenuButtonUIComponent::OnEnable() {
    if (background)
        background->RegisterClickCallback({this, 0}, [this] { OnBackgroundClick(); });
}

void MainMenuButtonUIComponent::OnDisable() {
    if (background)
        background->UnregisterClickCallback({this, 0});
}

void MainMenuButtonUIComponent::OnBackgroundClick() {
    if (!isClickable || !IsActiveAndEnabled())
        return;
    isClickable = false;
    StartSequence(PressSequence());
}

TimedSequence MainMenuButtonUIComponent::PressSequence() {
    onClickSound.Invoke();
    UiElements::AddClass(background, pointerDownStyleClass);
    co_await Wait::RealSeconds(pointerDownAnimationDuration);
    UiElements::RemoveClass(background, pointerDownStyleClass);
    co_await Wait::RealSeconds(pointerDownAnimationDuration);
    // The flag comes back after the action, so an action that reopens this button's window
    // cannot start a second press inside the first.
    onClick.Invoke();
    isClickable = true;
}

void MainMenuButtonUIComponent::SetDisplayStyleFlex() {
    UiElements::SetDisplayed(background, true);
}

void MainMenuButtonUIComponent::SetDisplayStyleNone() {
    UiElements::SetDisplayed(background, false);
}

void MainMenuButtonUIComponent::ContainerAddToClassList(const std::string& className) {
    UiElements::AddClass(container, className);
}

void MainMenuButtonUIComponent::ContainerRemoveFromClassList(const std::string& className) {
    UiElements::RemoveClass(container, className);
}

void MainMenuButtonUIComponent::ContainerBringToFront() {
    UiElements::BringToFront(container);
}

void MainMenuButtonUIComponent::StartShowAnimation() {
    UiElements::RemoveClass(container, showAnimationStyleClass);
}

void MainMenuButtonUIComponent::ResetShowAnimation() {
    UiElements::AddClass(container, showAnimationStyleClass);
}

} // namespace reelbay
