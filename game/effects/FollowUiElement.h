#pragma once

#include "engine/core/Component.h"

#include <string>

namespace reelbay {

class UiElement;

// Keeps its object on the centre of a UI element, in the world: where something flying to a
// number on the screen should land. The element is looked up by name in the scene's UI
// documents the first time it is needed, so it follows whatever the layout says.
class FollowUiElement : public Component {
public:
    std::string elementName; // designer-set

protected:
    void Update() override;

private:
    const UiElement* Find();

    const UiElement* element = nullptr;
};

} // namespace reelbay
