#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"

#include <string>

namespace reelbay {

class MainMenuButtonUIComponent;
class UiElement;

// The pause panel: a dimmed backdrop and a frame with the menu, settings and resume buttons.
class PausePartUIComponent : public Component {
public:
    // Designer-set.
    std::string containerName;
    std::string backgroundName;
    std::string frameName;
    ComponentRef<MainMenuButtonUIComponent> menuButton;
    ComponentRef<MainMenuButtonUIComponent> resumeButton;
    ComponentRef<MainMenuButtonUIComponent> settingsButton; // none: the panel has no such button
    std::string showAnimationStyleClass;

    // Run-time.
    UiElement* container = nullptr;
    UiElement* background = nullptr;
    UiElement* frame = nullptr;

    void SetVisualElements(UiElement* parent);
    void SetDisplayStyleFlex();
    void SetDisplayStyleNone();
    void StartShowAnimation();
    void ResetShowAnimation();
};

} // namespace reelbay
