#include "engine/ui/UiJson.h"

#include "engine/ui/UiLoadError.h"

#include <fstream>
#include <sstream>

namespace reelbay {

nlohmann::json UiJson::Parse(std::string_view text, const std::string& sourceName) {
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        // nlohmann counts bytes from 1 and points at the last byte it read.
        std::size_t at = std::min<std::size_t>(e.byte == 0 ? 0 : e.byte - 1, text.size());
        std::size_t line = 1;
        std::size_t lineStart = 0;
        for (std::size_t i = 0; i < at; ++i) {
            if (text[i] == '\n') {
                ++line;
                lineStart = i + 1;
            }
        }
        // Keep nlohmann's explanation, without its exception tag and its own position.
        std::string detail = e.what();
        if (auto tag = detail.find("] "); tag != std::string::npos)
            detail.erase(0, tag + 2);
        if (detail.rfind("parse error", 0) == 0) {
            if (auto colon = detail.find(": "); colon != std::string::npos)
                detail.erase(0, colon + 2);
        }
        throw UiLoadError(sourceName + ":" + std::to_string(line) + ":" + std::to_string(at - lineStart + 1) +
                          ": " + detail);
    } catch (const nlohmann::json::exception&) {
        // The parser throws out_of_range, with no position, for a number too large for a double.
        throw UiLoadError(sourceName + ": holds a number too large to read");
    }
}

std::string UiJson::ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw UiLoadError(file.string() + ": cannot open the file");
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
        throw UiLoadError(file.string() + ": cannot read the file");
    return text.str();
}

std::string UiJson::Show(const nlohmann::json& value) {
    std::string text = value.dump();
    if (text.size() > 40)
        text = text.substr(0, 37) + "...";
    return text;
}

} // namespace reelbay
