/*
 * Turns a click on one element into a timed press: sound, pressed look, release, then the action.
 * The click callback is tied to the component being enabled, and isClickable keeps a second press
 * from starting while one runs.
 */
#include "ui/game/GameResultButtonUIComponent.h"

#include "engine/ui/UiElement.h"
#include "ui/menu/UiElements.h"

namespace reelbay {

void GameResultButtonUIComponent::SetVisualElements(UiElement* parent) {
    container = UiElements::Find(parent, containerName, "GameResultButtonUIComponent");
    // Registered under the same {this, 0} key that OnDisable uses to unregister. OnEnable
    // registers too, for when the component is enabled again after the container has been found.
    if (container)
        container->RegisterClickCallback({this, 0}, [this] { OnContainerClick(); });
}

void GameResultButtonUIComponent::OnEnable() {
    if (container)
        container->RegisterClickCallback({this, 0}, [this] { OnContainerClick(); });
}

void GameResultButtonUIComponent::OnDisable() {
    if (container)
        container->UnregisterClickCallback({this, 0});
}

void GameResultButtonUIComponent::OnContainerClick() {
    if (!isClickable || !IsActiveAndEnabled())
        return;
    // Cleared before the sequence starts, so further clicks are dropped until PressSequence sets
    // it again.
    isClickable = false;
    StartSequence(PressSequence());
}

TimedSequence GameResultButtonUIComponent::PressSequence() {
    onClickSound.Invoke();
    UiElements::AddClass(container, pointerDownStyleClass);
    co_await Wait::RealSeconds(pointerDownAnimationDuration);
    UiElements::RemoveClass(container, pointerDownStyleClass);
    // The same duration is waited twice, once pressed and once released: with 0.1 the look comes
    // off after 0.1 s and onClick fires after 0.2 s.
    co_await Wait::RealSeconds(pointerDownAnimationDuration);
    onClick.Invoke();
    // Set after onClick, so a click arriving while the handlers run is still ignored.
    isClickable = true;
}

void GameResultButtonUIComponent::SetDisplayStyleFlex() {
    UiElements::SetDisplayed(container, true);
}

void GameResultButtonUIComponent::SetDisplayStyleNone() {
    UiElements::SetDisplayed(container, false);
}

void GameResultButtonUIComponent::ContainerAddToClassList(const std::string& className) {
    UiElements::AddClass(container, className);
}

void GameResultButtonUIComponent::ContainerRemoveFromClassList(const std::string& className) {
    UiElements::RemoveClass(container, className);
}

void GameResultButtonUIComponent::ContainerBringToFront() {
    UiElements::BringToFront(container);
}

} // namespace reelbay
