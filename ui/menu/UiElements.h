#pragma once

#include "engine/ui/UiElement.h"

#include <string>
#include <string_view>

namespace reelbay {

class UiLabel;

// Small null-safe element operations shared by the windows' parts. A layout that lacks a
// named element leaves the part's reference empty; one error line names the owner and the
// element, and every later operation on it does nothing.
class UiElements {
public:
    static UiElement* Find(UiElement* parent, std::string_view name, std::string_view owner);
    static UiLabel* FindLabel(UiElement* parent, std::string_view name, std::string_view owner);

    static void AddClass(UiElement* element, std::string_view className);
    static void RemoveClass(UiElement* element, std::string_view className);
    static void SetDisplayed(UiElement* element, bool displayed);
    static void BringToFront(UiElement* element);
    static void SetText(UiLabel* label, std::string text);
};

} // namespace reelbay
