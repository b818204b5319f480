/*
 * Plays a paging arrow's press and then runs its action. A click on the face passes
 * OnBackgroundClick, which clears isClickable and starts ClickSequence; the sequence sets it again
 * at its end. The waits count scaled time, so a press stands still while game time is stopped.
 */
#include "ui/shop/ShopArrowButtonUIComponent.h"

#include "engine/ui/UiElement.h"
#include "ui/menu/UiElements.h"

namespace reelbay {

void ShopArrowButtonUIComponent::SetVisualElements(UiElement* parent) {
    container = UiElements::Find(parent, containerName, "ShopArrowButtonUIComponent");
    background = UiElements::Find(container, backgroundName, "ShopArrowButtonUIComponent");
    if (background)
        background->RegisterClickCallback({this, 0}, [this] { OnBackgroundClick(); });
}

void ShopArrowButtonUIComponent::OnEnable() {
    // Registers under the same key as SetVisualElements, so the face can be found before or after
    // the arrow is enabled.
    if (background)
        background->RegisterClickCallback({this, 0}, [this] { OnBackgroundClick(); });
}

void ShopArrowButtonUIComponent::OnDisable() {
    if (background)
        background->UnregisterClickCallback({this, 0});
}

void ShopArrowButtonUIComponent::OnBackgroundClick() {
    // Clicks during a running press are dropped, so quick taps do not queue up pages.
    if (!isClickable || !IsActiveAndEnabled())
        return;
    isClickable = false;
    StartSequence(ClickSequence());
}

TimedSequence ShopArrowButtonUIComponent::ClickSequence() {
    onClickSound.Invoke();
    UiElements::AddClass(background, pointerDownStyleClass);
    co_await Wait::Seconds(pointerDownAnimationDuration);
    UiElements::RemoveClass(background, pointerDownStyleClass);
    co_await Wait::Seconds(pointerDownAnimationDuration);
    // At a duration of 0.08 s the action comes 0.16 s after the click, and the next click counts
    // only once it has returned.
    onClick.Invoke();
    isClickable = true;
}

void ShopArrowButtonUIComponent::SetDisplayStyleFlex() {
    UiElements::SetDisplayed(background, true);
}

void ShopArrowButtonUIComponent::SetDisplayStyleNone() {
    UiElements::SetDisplayed(background, false);
}

void ShopArrowButtonUIComponent::ContainerAddToClassList(const std::string& className) {
    UiElements::AddClass(container, className);
}

void ShopArrowButtonUIComponent::ContainerRemoveFromClassList(const std::string& className) {
    UiElements::RemoveClass(container, className);
}

} // namespace reelbay
