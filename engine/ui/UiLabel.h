#pragma once

#include "engine/ui/UiElement.h"

#include <string>

namespace reelbay {

// An element that shows one text, drawn with its style's color and font-size. A label with a
// text key shows the text of that key in the player's language (UiLayout::ApplyTexts).
//
// A text wider than the label's room (its own set width, or the inside of its parent, less what
// stands beside it in a row) is drawn smaller to fit, down to kSmallestFit of its font-size, and
// the label's box keeps to the room: a longer translation stays on its button. An element sized
// by its content keeps to its parent's room the same way, so a label in a row of an icon and a
// text shrinks too. FitScale is that factor (1 when the text fits).
class UiLabel : public UiElement {
public:
    static constexpr float kSmallestFit = 0.7f;

    explicit UiLabel(std::string name_ = {}, std::string text_ = {});

    const std::string& Text() const { return text; }
    void SetText(std::string newText);

    float FitScale() const { return fitScale; }

    const std::string& TextKey() const { return textKey; }
    void SetTextKey(std::string key) { textKey = std::move(key); }

private:
    friend class UiBoxLayout;

    std::string text;
    float fitScale = 1.0f;
    std::string textKey;
};

} // namespace reelbay
