#pragma once

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "ui/menu/ButtonSquash.h"

#include <string>

namespace reelbay {

class UiElement;

// What every button of the windows does: a container with a pressable face. A press plays the
// click sound, squashes the face with the pressed look for one duration, lets it spring back
// for another, then runs the action (the spring settles after it); presses in between are
// dropped. Buttons that must work while the game is paused
// count real time; the shop's buttons count scaled time.
class PressableButtonUIComponent : public Component {
public:
    enum class PressClock { RealTime, ScaledTime };

    // Designer-set.
    std::string containerName;
    std::string backgroundName; // the face; empty: the container itself is pressed
    std::string pointerDownStyleClass;
    float pointerDownAnimationDuration = 0.08f; // seconds, each half of the press
    CallbackList<> onClick;
    CallbackList<> onClickSound;

    // Run-time.
    UiElement* container = nullptr;
    UiElement* background = nullptr;
    bool isClickable = true;

    CallbackList<>& OnClick() { return onClick; }
    UiElement* Container() const { return container; }
    UiElement* Background() const { return background; }

    // Show or hide the face; the container keeps its place in the layout.
    void SetDisplayStyleFlex();
    void SetDisplayStyleNone();
    void ContainerAddToClassList(const std::string& className);
    void ContainerRemoveFromClassList(const std::string& className);
    void ContainerBringToFront();

protected:
    explicit PressableButtonUIComponent(PressClock pressClock) : clock(pressClock) {}

    // Finds the container under `parent` and the face in it, and listens to the face's clicks.
    // `buttonName` names the button in the log line of a missing element.
    void FindFaces(UiElement* parent, const char* buttonName);
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFaceClick();
    TimedSequence PressSequence();

    PressClock clock;
    ButtonSquash squash;
};

} // namespace reelbay
