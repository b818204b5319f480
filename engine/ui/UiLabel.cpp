#include "engine/ui/UiLabel.h"

#include <utility>

namespace reelbay {

UiLabel::UiLabel(std::string name_, std::string text_)
    : UiElement(std::move(name_), UiElementType::Label), text(std::move(text_)) {}

void UiLabel::SetText(std::string newText) {
    if (newText == text)
        return;
    const bool longer = newText.size() > text.size();
    text = std::move(newText);
    // Counters change text every frame; only a label sized by its text moves boxes, and only a
    // longer text or one that was shrunk to fit may need another fit.
    const UiStyle& s = TargetStyle();
    if (s.width.isAuto || s.height.isAuto || longer || fitScale < 1.0f)
        MarkLayoutDirty();
}

} // namespace reelbay
