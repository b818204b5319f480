#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"

#include <string>

namespace reelbay {

class DonateButtonUIComponent;
class UiElement;
class UiLabel;

// An item panel of the coin window with its line of text and its button.
class DonateItemUIComponent : public Component {
public:
    // Designer-set.
    std::string containerName;
    std::string textName;
    ComponentRef<DonateButtonUIComponent> donateButton;

    // Run-time.
    UiElement* container = nullptr;
    UiLabel* text = nullptr;

    UiElement* Container() const { return container; }

    void SetVisualElements(UiElement* parent);
    void ContainerBringToFront();

protected:
    void Awake() override;
};

} // namespace reelbay
