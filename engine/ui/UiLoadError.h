#pragma once

#include <stdexcept>
#include <string>

namespace reelbay {

// The one exception the UI loaders throw. what() is a single line that names the file and
// the place: "menu.layout.json:12:5: syntax error ..." for broken JSON, or
// "menu.layout.json: element \"PlayButton\": bad colour \"#GG0000\" for \"background-color\""
// for a value the style language does not accept. Nothing else escapes a loader.
class UiLoadError : public std::runtime_error {
public:
    explicit UiLoadError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace reelbay
