#pragma once

#include "engine/core/Component.h"

#include <string>

namespace reelbay {

class DonateButtonUIComponent;
class UiElement;

// An item panel of the coin window with its button.
class DonateItemUIComponent : public Component {
public:
    // Designer-set.
    std::string containerName;
    DonateButtonUIComponent* donateButton = nullptr;

    // Run-time.
    UiElement* container = nullptr;

    UiElement* Container() const { return container; }

    void SetVisualElements(UiElement* parent);
    void ContainerBringToFront();
};

} // namespace reelbay
