/*
 * Turns a click on a tab header into a sound, a squash and, after a short wait, the action its
 * owner attached. The click callback is tied to the background element once that is found, and
 * afterwards follows the component's enabling and disabling. One flag blocks further clicks while
 * the timed sequence runs.
 */
#include "ui/shop/ShopTabItemUIComponent.h"

#include "engine/ui/UiElement.h"
#include "ui/menu/UiElements.h"

namespace reelbay {

void ShopTabItemUIComponent::SetVisualElements(UiElement* parent) {
    container = UiElements::Find(parent, containerName, "ShopTabItemUIComponent");
    background = UiElements::Find(container, backgroundName, "ShopTabItemUIComponent");
    if (background)
        background->RegisterClickCallback({this, 0}, [this] { OnBackgroundClick(); });
}

void ShopTabItemUIComponent::OnEnable() {
    // Null until SetVisualElements has found the element; that method then registers under the
    // same key itself.
    if (background)
        background->RegisterClickCallback({this, 0}, [this] { OnBackgroundClick(); });
}

void ShopTabItemUIComponent::OnDisable() {
    if (background)
        background->UnregisterClickCallback({this, 0});
}

void ShopTabItemUIComponent::OnBackgroundClick() {
    if (!isClickable || !IsActiveAndEnabled())
        return;
    // Cleared before the sequence starts, so a second click during its wait is dropped.
    isClickable = false;
    StartSequence(ClickSequence());
}

TimedSequence ShopTabItemUIComponent::ClickSequence() {
    onClickSound.Invoke();
    squash.Press(GetEngine(), background, activeAnimationDuration, EffectClock::Game);
    co_await Wait::Seconds(activeAnimationDuration);
    onClick.Invoke();
    // Set after the action has run, so a click raised from inside it is still ignored.
    isClickable = true;
}

void ShopTabItemUIComponent::SetActiveState() {
    UiElements::AddClass(background, activeStyleClass);
}

void ShopTabItemUIComponent::SetInactiveState() {
    UiElements::RemoveClass(background, activeStyleClass);
}

void ShopTabItemUIComponent::SetDisplayStyleFlex() {
    UiElements::SetDisplayed(background, true);
}

void ShopTabItemUIComponent::SetDisplayStyleNone() {
    UiElements::SetDisplayed(background, false);
}

void ShopTabItemUIComponent::BackgroundAddToClassList(const std::string& className) {
    UiElements::AddClass(background, className);
}

void ShopTabItemUIComponent::BackgroundRemoveFromClassList(const std::string& className) {
    UiElements::RemoveClass(background, className);
}

void ShopTabItemUIComponent::ContainerBringToFront() {
    UiElements::BringToFront(container);
}

} // namespace reelbay
