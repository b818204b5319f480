#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace reelbay {

// A JSON object read member by member, for the player's files: one value the JSON library
// cannot take (a number past a double's range such as 1e400 or a 400-digit integer, text with
// bytes that are not UTF-8, a lone surrogate escape such as "\ud800") costs only its own
// member, where parsing the whole text would throw and lose every member.
//
// The object's frame must be sound: braces and brackets that match, keys in quotes, a colon
// after each key and commas between members, nothing but whitespace after the last brace (a
// UTF-8 byte order mark before the first is skipped, as the library does). A text that is not
// such an object is unusable as a whole: `syntaxError` or `otherType` says why.
struct JsonObjectText {
    struct Member {
        std::string key;
        nlohmann::json value;
    };
    // A member that the library cannot read, shown as far as it reads for messages: the key
    // as JSON text in quotes, at most 40 bytes of the value, bytes that are not UTF-8 as U+FFFD.
    struct Unreadable {
        std::string key; // the key itself; empty when even the key cannot be read
        std::string shownKey;
        std::string shownValue;
        std::string why;
    };

    // Where the frame breaks, e.g. "syntax error at line 3, column 2: expected a key in quotes".
    std::string syntaxError;
    // The kind of a text that is valid JSON but no object ("array", "number", ...).
    std::string otherType;
    // In the order of the text; a key given twice is here twice (the later one counts).
    std::vector<Member> members;
    std::vector<Unreadable> unreadable;

    bool IsObject() const { return syntaxError.empty() && otherType.empty(); }

    static JsonObjectText Read(std::string_view text);

    // The library's message without its "[json.exception.type_error.302] " prefix.
    static std::string Describe(const nlohmann::json::exception& e);
};

} // namespace reelbay
