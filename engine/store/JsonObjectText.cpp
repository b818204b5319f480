#include "engine/store/JsonObjectText.h"

namespace reelbay {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// `text` with every byte that does not start a UTF-8 sequence shown as U+FFFD, so a message
// built from it is valid text. It is only for showing: overlong forms are not looked for.
std::string Printable(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t length = lead < 0x80         ? 1
                              : (lead >> 5) == 6  ? 2
                              : (lead >> 4) == 14 ? 3
                              : (lead >> 3) == 30 ? 4
                                                  : 0;
        bool whole = length > 0 && i + length <= text.size();
        for (size_t k = 1; whole && k < length; ++k)
            whole = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (whole) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            out += "\xEF\xBF\xBD";
            ++i;
        }
    }
    return out;
}

// At most 40 bytes of a raw value, for a message.
std::string ShownRaw(std::string_view raw) {
    if (raw.size() <= 40)
        return Printable(raw);
    return Printable(raw.substr(0, 40)) + "...";
}

// Why the library refused one member's text, without the position inside that text and
// without the bytes it last read (which are the bad bytes themselves).
std::string Why(const nlohmann::json::exception& e) {
    if (e.id == 406)
        return "it is a number beyond the range of a double";
    std::string what = e.what();
    for (const char* lead : {"syntax error while parsing value - ", ": "}) {
        if (auto at = what.find(lead); at != std::string::npos) {
            what.erase(0, at + std::string_view(lead).size());
            break;
        }
    }
    if (auto at = what.find("; last read"); at != std::string::npos)
        what.erase(at);
    return what;
}

// Walks the object's frame. Values are only stepped over here; the library reads each one.
class Scanner {
public:
    explicit Scanner(std::string_view text_) : text(text_) {}

    std::string_view text;
    size_t at = 0;

    char Peek() const { return at < text.size() ? text[at] : '\0'; }
    bool AtEnd() const { return at >= text.size(); }
    void SkipSpace() {
        while (at < text.size() && IsSpace(text[at]))
            ++at;
    }

    // From an opening quote past its closing one; false when the text ends first.
    bool SkipString() {
        for (++at; at < text.size();) {
            const char c = text[at++];
            if (c == '\\')
                ++at;
            else if (c == '"')
                return true;
        }
        return false;
    }

    // Past one value of any kind; false, with what was expected, when the frame breaks there.
    bool SkipValue(const char*& expected) {
        const char first = Peek();
        if (first == '"') {
            expected = "the closing quote of a string";
            return SkipString();
        }
        if (first == '{' || first == '[') {
            std::string open; // the brackets still open, innermost last
            while (at < text.size()) {
                const char c = text[at];
                if (c == '"') {
                    if (!SkipString())
                        break;
                    continue;
                }
                ++at;
                if (c == '{' || c == '[') {
                    open.push_back(c);
                } else if (c == '}' || c == ']') {
                    if (open.back() != (c == '}' ? '{' : '[')) {
                        --at;
                        expected = open.back() == '{' ? "'}' closing an object" : "']' closing an array";
                        return false;
                    }
                    open.pop_back();
                    if (open.empty())
                        return true;
                }
            }
            expected = "the end of an array or object";
            return false;
        }
        // A number or a literal runs to the next character that ends a value.
        const size_t start = at;
        while (at < text.size() && !IsSpace(text[at]) &&
               std::string_view(",:{}[]\"").find(text[at]) == std::string_view::npos)
            ++at;
        expected = "a value";
        return at > start;
    }

    std::string ErrorHere(const char* expected) const {
        size_t line = 1;
        size_t lineStart = 0;
        for (size_t i = 0; i < at && i < text.size(); ++i) {
            if (text[i] == '\n') {
                ++line;
                lineStart = i + 1;
            }
        }
        return "syntax error at line " + std::to_string(line) + ", column " +
               std::to_string(at - lineStart + 1) + ": " +
               (AtEnd() ? "unexpected end of text; expected " : "expected ") + expected;
    }
};

} // namespace

JsonObjectText JsonObjectText::Read(std::string_view text) {
    JsonObjectText out;
    Scanner scan(text);
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        scan.at = 3;
    scan.SkipSpace();
    if (scan.Peek() != '{') {
        // Not an object: what it is, in the library's words when it is no JSON at all.
        try {
            out.otherType = nlohmann::json::parse(text).type_name();
        } catch (const nlohmann::json::exception& e) {
            out.syntaxError = Describe(e);
        }
        return out;
    }
    auto broken = [&](const char* expected) {
        out.members.clear();
        out.unreadable.clear();
        out.syntaxError = scan.ErrorHere(expected);
        return out;
    };
    ++scan.at;
    scan.SkipSpace();
    if (scan.Peek() == '}') {
        ++scan.at;
    } else {
        for (;;) {
            scan.SkipSpace();
            if (scan.Peek() != '"')
                return broken("a key in quotes");
            const size_t keyStart = scan.at;
            if (!scan.SkipString())
                return broken("the closing quote of a key");
            const std::string_view keyText = text.substr(keyStart, scan.at - keyStart);
            scan.SkipSpace();
            if (scan.Peek() != ':')
                return broken("':' after a key");
            ++scan.at;
            scan.SkipSpace();
            const size_t valueStart = scan.at;
            const char* expected = nullptr;
            if (!scan.SkipValue(expected))
                return broken(expected);
            const std::string_view valueText = text.substr(valueStart, scan.at - valueStart);

            nlohmann::json key;
            try {
                key = nlohmann::json::parse(keyText);
            } catch (const nlohmann::json::exception& e) {
                out.unreadable.push_back(
                    {{}, ShownRaw(keyText), ShownRaw(valueText), "its key cannot be read: " + Why(e)});
            }
            if (key.is_string()) {
                const std::string keyShown =
                    key.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
                try {
                    out.members.push_back({key.get<std::string>(), nlohmann::json::parse(valueText)});
                } catch (const nlohmann::json::exception& e) {
                    out.unreadable.push_back({key.get<std::string>(), keyShown, ShownRaw(valueText), Why(e)});
                }
            }

            scan.SkipSpace();
            if (scan.Peek() == ',') {
                ++scan.at;
                continue;
            }
            if (scan.Peek() == '}') {
                ++scan.at;
                break;
            }
            return broken("',' or '}' after a member");
        }
    }
    scan.SkipSpace();
    if (!scan.AtEnd())
        return broken("nothing after the object's closing brace");
    return out;
}

std::string JsonObjectText::Describe(const nlohmann::json::exception& e) {
    std::string what = e.what();
    if (what.rfind("[json.exception", 0) == 0) {
        if (auto end = what.find("] "); end != std::string::npos)
            what.erase(0, end + 2);
    }
    return what;
}

} // namespace reelbay
