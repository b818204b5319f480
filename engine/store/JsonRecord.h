#pragma once

#include "engine/store/JsonObjectText.h"

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace reelbay {

// Turns a plain record into a compact JSON object text and back, through the record's own
// to_json/from_json (usually NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT next to the record:
// members missing from the text keep their initial values, unknown members are ignored).
namespace JsonRecord {

// The record as one JSON object without spaces, e.g. {"levelUpUniqueCount":2}. Bytes that are
// not UTF-8 in a string member come out as U+FFFD rather than failing the write.
template <class T>
std::string ToJson(const T& record) {
    return nlohmann::json(record).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

namespace detail {
// Whether `value` is a whole number that fits 32 bits.
bool IsInt32(const nlohmann::json& value);
} // namespace detail

// Reads `text` into `out` member by member, so one bad member costs only itself: a member of
// the wrong type, a number that is not a 32-bit whole number where the record holds one, or a
// value the JSON library cannot read at all (1e400, bytes that are not UTF-8, a lone "\ud800")
// keeps the record's initial value and gets one line in `problems` naming it; the others are
// read. Members the record does not have are ignored, readable or not. Returns true when
// every member was read. A text that is not a JSON object leaves `out` as it was and returns
// false with one line naming the place (the line and column of a syntax error).
template <class T>
bool FromJson(std::string_view text, T& out, std::vector<std::string>* problems = nullptr) {
    auto report = [&](std::string line) {
        if (problems)
            problems->push_back(std::move(line));
    };
    const JsonObjectText read = JsonObjectText::Read(text);
    if (!read.IsObject()) {
        report(read.otherType.empty() ? "record is not valid JSON: " + read.syntaxError
                                      : "record is a JSON " + read.otherType + ", not an object");
        return false;
    }
    const nlohmann::json defaults = T{};
    auto named = [](const std::string& key) {
        return "record member " +
               nlohmann::json(key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    };
    bool clean = true;
    for (const JsonObjectText::Unreadable& bad : read.unreadable) {
        if (!defaults.contains(bad.key))
            continue;
        clean = false;
        report(named(bad.key) + ": " + bad.why);
    }
    nlohmann::json accepted = defaults;
    for (const auto& [key, value] : read.members) {
        if (!defaults.contains(key))
            continue;
        // The library would convert 2.5 or -2e17 to an int without a word (and out of range,
        // with undefined results).
        if (defaults[key].is_number_integer() && value.is_number() && !detail::IsInt32(value)) {
            clean = false;
            report(named(key) + ": " + value.dump() + " is not a 32-bit whole number");
            continue;
        }
        // The library does not say which member of a record failed, so each is tried alone
        // in a default record.
        nlohmann::json probe = defaults;
        probe[key] = value;
        try {
            (void)probe.get<T>();
            accepted[key] = value;
        } catch (const nlohmann::json::exception& e) {
            clean = false;
            report(named(key) + ": " + JsonObjectText::Describe(e));
        }
    }
    out = accepted.get<T>();
    return clean;
}

} // namespace JsonRecord
} // namespace reelbay
