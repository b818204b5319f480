/*
 * Finds the button's faces first, because the label is then looked up inside the container that
 * FindFaces has set.
 */
#include "ui/shop/DonateButtonUIComponent.h"

#include "engine/ui/UiLabel.h"
#include "ui/menu/UiElements.h"

namespace reelbay {

void DonateButtonUIComponent::SetVisualElements(UiElement* parent) {
    FindFaces(parent, "DonateButtonUIComponent");
    label = UiElements::FindLabel(container, labelName, "DonateButtonUIComponent");
}

void DonateButtonUIComponent::UpdateLabel(const std::string& text) {
    UiElements::SetText(label, text);
}

} // namespace reelbay
