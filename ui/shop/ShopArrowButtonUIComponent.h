#pragma once

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"

#include <string>

namespace reelbay {

class UiElement;

// A paging arrow of a shop tab. Its press counts scaled time.
class ShopArrowButtonUIComponent : public Component {
public:
    // Designer-set.
    std::string containerName;
    std::string backgroundName;
    std::string pointerDownStyleClass;
    float pointerDownAnimationDuration = 0.08f;
    CallbackList<> onClick;
    CallbackList<> onClickSound;

    // Run-time.
    UiElement* container = nullptr;
    UiElement* background = nullptr;
    bool isClickable = true;

    UiElement* Container() const { return container; }
    UiElement* Background() const { return background; }

    void SetVisualElements(UiElement* parent);
    void SetDisplayStyleFlex();
    void SetDisplayStyleNone();
    void ContainerAddToClassList(const std::string& className);
    void ContainerRemoveFromClassList(const std::string& className);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBackgroundClick();
    TimedSequence ClickSequence();
};

} // namespace reelbay
