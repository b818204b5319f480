#pragma once

#include "engine/core/Component.h"

#include <string>

namespace reelbay {

class GameProgressBarUIComponent;
class MainMenuButtonUIComponent;
class UiElement;

// The HUD panel of a level: the pause button with the time bar, and the fish bar.
class GamePartUIComponent : public Component {
public:
    // Designer-set.
    std::string containerName;
    std::string pauseAndTimeBarName;
    std::string seaStarAndProgressBarName;
    GameProgressBarUIComponent* timeBar = nullptr;
    MainMenuButtonUIComponent* pauseButton = nullptr;
    GameProgressBarUIComponent* progressBar = nullptr;
    std::string showAnimationStyleClass;

    // Run-time.
    UiElement* container = nullptr;
    UiElement* pauseAndTimeBar = nullptr;
    UiElement* seaStarAndProgressBar = nullptr;

    void SetVisualElements(UiElement* parent);
    void SetTimeBarValue(float normalized);
    void SetProgressBarValue(float normalized);
    void SetDisplayStyleFlex();
    void SetDisplayStyleNone();
    void StartShowAnimation();
    void ResetShowAnimation();
};

} // namespace reelbay
