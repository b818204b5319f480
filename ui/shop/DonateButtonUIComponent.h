#pragma once

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"

#include <string>

namespace reelbay {

class UiElement;
class UiLabel;

// The button of the coin window's item, with its designer text. Its press counts scaled
// time, so presses are at least two durations apart.
class DonateButtonUIComponent : public Component {
public:
    // Designer-set.
    std::string containerName;
    std::string backgroundName;
    std::string labelName;
    std::string pointerDownStyleClass;
    float pointerDownAnimationDuration = 0.08f;
    CallbackList<> onClick;
    CallbackList<> onClickSound;

    // Run-time.
    UiElement* container = nullptr;
    UiElement* background = nullptr;
    UiLabel* label = nullptr;
    bool isClickable = true;

    UiElement* Container() const { return container; }
    UiElement* Background() const { return background; }
    UiLabel* Label() const { return label; }

    void SetVisualElements(UiElement* parent);
    void UpdateLabel(const std::string& text);
    void SetDisplayStyleFlex();
    void SetDisplayStyleNone();
    void ContainerAddToClassList(const std::string& className);
    void ContainerRemoveFromClassList(const std::string& className);
    void ContainerBringToFront();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBackgroundClick();
    TimedSequence ClickSequence();
};

} // namespace reelbay
