#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace reelbay {

// JSON reading shared by the layout and style-sheet loaders; failures become UiLoadError
// lines of the form "<source>:<line>:<column>: <what is wrong>".
class UiJson {
public:
    static nlohmann::json Parse(std::string_view text, const std::string& sourceName);
    // The whole file as text; the error names the path.
    static std::string ReadFile(const std::filesystem::path& file);
    // A JSON value as it would appear in the file, shortened for messages.
    static std::string Show(const nlohmann::json& value);
};

} // namespace reelbay
