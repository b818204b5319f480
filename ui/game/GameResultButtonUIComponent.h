#pragma once

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"

#include <string>

namespace reelbay {

class UiElement;

// A one-element button of the result panel (next level, the bonus): the same press as the
// menu buttons, on real time.
class GameResultButtonUIComponent : public Component {
public:
    // Designer-set.
    std::string containerName;
    std::string pointerDownStyleClass;
    float pointerDownAnimationDuration = 0.08f; // seconds of real time, each half
    CallbackList<> onClick;
    CallbackList<> onClickSound;

    // Run-time.
    UiElement* container = nullptr;
    bool isClickable = true;

    CallbackList<>& OnClick() { return onClick; }
    UiElement* Container() const { return container; }

    void SetVisualElements(UiElement* parent);
    void SetDisplayStyleFlex();
    void SetDisplayStyleNone();
    void ContainerAddToClassList(const std::string& className);
    void ContainerRemoveFromClassList(const std::string& className);
    void ContainerBringToFront();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnContainerClick();
    TimedSequence PressSequence();
};

} // namespace reelbay
