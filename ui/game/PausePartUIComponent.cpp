/*
 * Finds the pause panel's elements and switches its display and its entrance style. The panel must
 * be displayed before StartShowAnimation for the entrance to be seen, and GameUI keeps that order.
 */
#include "ui/game/PausePartUIComponent.h"

#include "ui/menu/MainMenuButtonUIComponent.h"
#include "ui/menu/UiElements.h"

namespace reelbay {

void PausePartUIComponent::SetVisualElements(UiElement* parent) {
    container = UiElements::Find(parent, containerName, "PausePartUIComponent");
    background = UiElements::Find(container, backgroundName, "PausePartUIComponent");
    frame = UiElements::Find(container, frameName, "PausePartUIComponent");
    // The buttons are searched for inside the container, so it has to be found before them.
    menuButton->SetVisualElements(container);
    resumeButton->SetVisualElements(container);
    if (settingsButton)
        settingsButton->SetVisualElements(container);
}

void PausePartUIComponent::SetDisplayStyleFlex() {
    UiElements::SetDisplayed(container, true);
}

void PausePartUIComponent::SetDisplayStyleNone() {
    UiElements::SetDisplayed(container, false);
}

// The style class marks the panel as away: showing removes it, ResetShowAnimation puts it back.
void PausePartUIComponent::StartShowAnimation() {
    UiElements::RemoveClass(background, showAnimationStyleClass);
    UiElements::RemoveClass(frame, showAnimationStyleClass);
}

void PausePartUIComponent::ResetShowAnimation() {
    UiElements::AddClass(background, showAnimationStyleClass);
    UiElements::AddClass(frame, showAnimationStyleClass);
}

} // namespace reelbay
