#pragma once

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "ui/menu/ButtonSquash.h"

#include <string>

namespace reelbay {

class UiElement;

// A tab header of the shop. A click plays the sound, squashes the face as every button does,
// waits `activeAnimationDuration` of scaled time and runs the action; the shop sets the
// active look itself.
class ShopTabItemUIComponent : public Component {
public:
    // Designer-set.
    std::string containerName;
    std::string backgroundName;
    std::string activeStyleClass;
    float activeAnimationDuration = 0.1f;
    CallbackList<> onClick;
    CallbackList<> onClickSound;

    // Run-time.
    UiElement* container = nullptr;
    UiElement* background = nullptr;
    bool isClickable = true;

    UiElement* Container() const { return container; }
    UiElement* Background() const { return background; }

    void SetVisualElements(UiElement* parent);
    void SetActiveState();
    void SetInactiveState();
    void SetDisplayStyleFlex();
    void SetDisplayStyleNone();
    void BackgroundAddToClassList(const std::string& className);
    void BackgroundRemoveFromClassList(const std::string& className);
    void ContainerBringToFront();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBackgroundClick();
    TimedSequence ClickSequence();

    ButtonSquash squash;
};

} // namespace reelbay
