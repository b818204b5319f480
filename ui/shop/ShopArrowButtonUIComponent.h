#pragma once

#include "ui/menu/PressableButtonUIComponent.h"

namespace reelbay {

class UiElement;

// A paging arrow of a shop tab. Its press counts scaled time.
class ShopArrowButtonUIComponent : public PressableButtonUIComponent {
public:
    ShopArrowButtonUIComponent() : PressableButtonUIComponent(PressClock::ScaledTime) {}

    void SetVisualElements(UiElement* parent) { FindFaces(parent, "ShopArrowButtonUIComponent"); }
};

} // namespace reelbay
