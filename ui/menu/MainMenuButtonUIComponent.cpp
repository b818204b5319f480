/*
 * Looks up the button's elements and switches its show animation through a style class.
 */
#include "ui/menu/MainMenuButtonUIComponent.h"

#include "engine/ui/UiElement.h"
#include "ui/menu/UiElements.h"

namespace reelbay {

void MainMenuButtonUIComponent::SetVisualElements(UiElement* parent) {
    FindFaces(parent, "MainMenuButtonUIComponent");
    icon = iconName.empty() ? nullptr : UiElements::Find(container, iconName, "MainMenuButtonUIComponent");
}

void MainMenuButtonUIComponent::StartShowAnimation() {
    // The class marks the state before showing, so removing it starts the animation and adding it
    // back rearms it.
    UiElements::RemoveClass(container, showAnimationStyleClass);
}

void MainMenuButtonUIComponent::ResetShowAnimation() {
    UiElements::AddClass(container, showAnimationStyleClass);
}

} // namespace reelbay
