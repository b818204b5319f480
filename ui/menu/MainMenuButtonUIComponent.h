#pragma once

#include "ui/menu/PressableButtonUIComponent.h"

#include <string>

namespace reelbay {

class UiElement;

// The game's standard button: a container with a pressable face (`background`) and an icon,
// pressed on real time so it works while the game is paused at time scale 0.
class MainMenuButtonUIComponent : public PressableButtonUIComponent {
public:
    MainMenuButtonUIComponent() : PressableButtonUIComponent(PressClock::RealTime) {}

    // Designer-set.
    std::string iconName;
    std::string showAnimationStyleClass;

    // Run-time.
    UiElement* icon = nullptr;

    UiElement* Icon() const { return icon; }

    void SetVisualElements(UiElement* parent);
    void StartShowAnimation();
    void ResetShowAnimation();
};

} // namespace reelbay
