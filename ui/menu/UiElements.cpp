/*
 * Wraps element lookups and changes so that callers can pass on whatever a lookup gave them, null
 * included. Find and FindLabel log a name that is missing under an existing parent, and the other
 * operations then skip the null result.
 */
#include "ui/menu/UiElements.h"

#include "engine/base/Log.h"
#include "engine/ui/UiLabel.h"

namespace reelbay {

UiElement* UiElements::Find(UiElement* parent, std::string_view name, std::string_view owner) {
    // No log line here: the missing parent was reported by its own lookup, and its children would
    // only repeat it.
    if (!parent)
        return nullptr;
    UiElement* found = parent->Q(name);
    if (!found)
        Log::Error("{}: no element \"{}\" under \"{}\"", owner, name, parent->Name());
    return found;
}

UiLabel* UiElements::FindLabel(UiElement* parent, std::string_view name, std::string_view owner) {
    if (!parent)
        return nullptr;
    UiLabel* found = parent->Q<UiLabel>(name);
    if (!found)
        Log::Error("{}: no label \"{}\" under \"{}\"", owner, name, parent->Name());
    return found;
}

void UiElements::AddClass(UiElement* element, std::string_view className) {
    // An empty name means the designer set no such look, so the element is left alone.
    if (element && !className.empty())
        element->AddToClassList(className);
}

void UiElements::RemoveClass(UiElement* element, std::string_view className) {
    if (element && !className.empty())
        element->RemoveFromClassList(className);
}

void UiElements::SetDisplayed(UiElement* element, bool displayed) {
    if (element)
        element->SetDisplay(displayed ? UiDisplay::Flex : UiDisplay::None);
}

void UiElements::BringToFront(UiElement* element) {
    if (element)
        element->BringToFront();
}

void UiElements::SetText(UiLabel* label, std::string text) {
    if (label)
        label->SetText(std::move(text));
}

} // namespace reelbay
