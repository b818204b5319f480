#pragma once

#include "engine/ui/UiElement.h"

#include <string>

namespace reelbay {

// An element that shows one text, drawn with its style's color and font-size.
class UiLabel : public UiElement {
public:
    explicit UiLabel(std::string name_ = {}, std::string text_ = {});

    const std::string& Text() const { return text; }
    void SetText(std::string newText);

private:
    std::string text;
};

} // namespace reelbay
