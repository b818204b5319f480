#pragma once

#include "engine/ui/UiElement.h"

#include <string>

namespace reelbay {

// An element that shows one text, drawn with its style's color and font-size. A label with a
// text key shows the text of that key in the player's language (UiLayout::ApplyTexts).
class UiLabel : public UiElement {
public:
    explicit UiLabel(std::string name_ = {}, std::string text_ = {});

    const std::string& Text() const { return text; }
    void SetText(std::string newText);

    const std::string& TextKey() const { return textKey; }
    void SetTextKey(std::string key) { textKey = std::move(key); }

private:
    std::string text;
    std::string textKey;
};

} // namespace reelbay
