/*
 * Binds one item panel of the coin window: the panel is found under the given parent first,
 * because its text and its button are then searched for inside it.
 */
#include "ui/shop/DonateItemUIComponent.h"

#include "ui/menu/UiElements.h"
#include "ui/shop/DonateButtonUIComponent.h"

namespace reelbay {

void DonateItemUIComponent::Awake() {
    Require(donateButton, "donateButton");
}

void DonateItemUIComponent::SetVisualElements(UiElement* parent) {
    container = UiElements::Find(parent, containerName, "DonateItemUIComponent");
    text = UiElements::FindLabel(container, textName, "DonateItemUIComponent");
    donateButton->SetVisualElements(container);
}

void DonateItemUIComponent::ContainerBringToFront() {
    UiElements::BringToFront(container);
}

} // namespace reelbay
