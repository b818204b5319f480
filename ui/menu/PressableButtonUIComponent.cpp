/*
 * Runs a button's press from the click to the action. A derived button picks the clock and calls
 * FindFaces, which registers the face's click; OnFaceClick then lets one click through and
 * PressSequence plays it out and invokes onClick. The two share isClickable, which holds back
 * further clicks until the action has returned.
 */
#include "ui/menu/PressableButtonUIComponent.h"

#include "engine/ui/UiElement.h"
#include "ui/menu/UiElements.h"

namespace reelbay {

void PressableButtonUIComponent::FindFaces(UiElement* parent, const char* buttonName) {
    container = UiElements::Find(parent, containerName, buttonName);
    // With no face name the container takes the clicks, the squash and the pressed look itself.
    background = backgroundName.empty() ? container : UiElements::Find(container, backgroundName, buttonName);
    if (background)
        background->RegisterClickCallback({this, 0}, [this] { OnFaceClick(); });
}

void PressableButtonUIComponent::OnEnable() {
    // Registering again keeps one callback, so a button found before it woke stays single.
    if (background)
        background->RegisterClickCallback({this, 0}, [this] { OnFaceClick(); });
}

void PressableButtonUIComponent::OnDisable() {
    if (background)
        background->UnregisterClickCallback({this, 0});
}

void PressableButtonUIComponent::OnFaceClick() {
    if (!isClickable || !IsActiveAndEnabled())
        return;
    // Cleared before the sequence starts, so a second click right behind the first finds it false.
    isClickable = false;
    StartSequence(PressSequence());
}

TimedSequence PressableButtonUIComponent::PressSequence() {
    // Called once for each half of the press: at 0.08 s the pressed look goes after 0.08 s and the
    // action runs after 0.16 s.
    auto wait = [this] {
        return clock == PressClock::RealTime ? Wait::RealSeconds(pointerDownAnimationDuration)
                                             : Wait::Seconds(pointerDownAnimationDuration);
    };
    onClickSound.Invoke();
    // The squash runs on the same clock as the waits, so the two keep together when game time is
    // stopped.
    squash.Press(GetEngine(), background, pointerDownAnimationDuration,
                 clock == PressClock::RealTime ? EffectClock::Real : EffectClock::Game);
    UiElements::AddClass(background, pointerDownStyleClass);
    co_await wait();
    UiElements::RemoveClass(background, pointerDownStyleClass);
    co_await wait();
    // The flag comes back after the action, so an action that reopens this button's window
    // cannot start a second press inside the first.
    onClick.Invoke();
    isClickable = true;
}

void PressableButtonUIComponent::SetDisplayStyleFlex() {
    UiElements::SetDisplayed(background, true);
}

void PressableButtonUIComponent::SetDisplayStyleNone() {
    // Where the face is the container itself, this hides the whole button and its place in the
    // layout is not kept.
    UiElements::SetDisplayed(background, false);
}

void PressableButtonUIComponent::ContainerAddToClassList(const std::string& className) {
    UiElements::AddClass(container, className);
}

void PressableButtonUIComponent::ContainerRemoveFromClassList(const std::string& className) {
    UiElements::RemoveClass(container, className);
}

void PressableButtonUIComponent::ContainerBringToFront() {
    UiElements::BringToFront(container);
}

} // namespace reelbay
