#pragma once

#include "ui/menu/PressableButtonUIComponent.h"

namespace reelbay {

class UiElement;

// A one-element button of the result panel (next level, the bonus): the container itself is
// pressed, on real time like the menu buttons.
class GameResultButtonUIComponent : public PressableButtonUIComponent {
public:
    GameResultButtonUIComponent() : PressableButtonUIComponent(PressClock::RealTime) {}

    void SetVisualElements(UiElement* parent) { FindFaces(parent, "GameResultButtonUIComponent"); }
};

} // namespace reelbay
