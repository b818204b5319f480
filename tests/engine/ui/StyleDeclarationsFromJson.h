#pragma once

#include "engine/ui/UiStyleDeclarations.h"

#include <nlohmann/json.hpp>

namespace reelbay {

// A rule's declarations written as JSON text, as a style sheet file gives them.
inline UiStyleDeclarations Decl(const char* json) {
    return UiStyleDeclarations::Parse(nlohmann::json::parse(json));
}

} // namespace reelbay
