#include "engine/ui/UiLabel.h"

#include <utility>

namespace reelbay {

UiLabel::UiLabel(std::string name_, std::string text_)
    : UiElement(std::move(name_), UiElementType::Label), text(std::move(text_)) {}

void UiLabel::SetText(std::string newText) {
    if (newText == text)
        return;
    text = std::move(newText);
    // Counters change text every frame; only a label sized by its text moves boxes.
    const UiStyle& s = TargetStyle();
    if (s.width.isAuto || s.height.isAuto)
        MarkLayoutDirty();
}

} // namespace reelbay
