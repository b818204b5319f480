#pragma once

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"

#include <string>

namespace reelbay {

class UiElement;

// The game's standard button: a container with a pressable face (`background`) and an icon.
// A press plays the click sound and shows the pressed look for one duration, lets go for
// another, then runs the action; presses in between are dropped. The durations count real
// time, so the button works while the game is paused at time scale 0.
class MainMenuButtonUIComponent : public Component {
public:
    // Designer-set.
    std::string containerName;
    std::string backgroundName;
    std::string iconName;
    std::string pointerDownStyleClass;
    std::string showAnimationStyleClass;
    float pointerDownAnimationDuration = 0.08f; // seconds of real time, each half
    CallbackList<> onClick;
    CallbackList<> onClickSound;

    // Run-time.
    UiElement* container = nullptr;
    UiElement* background = nullptr;
    UiElement* icon = nullptr;
    bool isClickable = true;

    CallbackList<>& OnClick() { return onClick; }
    UiElement* Container() const { return container; }
    UiElement* Background() const { return background; }
    UiElement* Icon() const { return icon; }

    void SetVisualElements(UiElement* parent);
    // Show or hide the face; the container keeps its place in the layout.
    void SetDisplayStyleFlex();
    void SetDisplayStyleNone();
    void ContainerAddToClassList(const std::string& className);
    void ContainerRemoveFromClassList(const std::string& className);
    void ContainerBringToFront();
    void StartShowAnimation();
    void ResetShowAnimation();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBackgroundClick();
    TimedSequence PressSequence();
};

} // namespace reelbay
