#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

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
// The library's message without its "[json.exception.type_error.302] " prefix.
std::string Describe(const nlohmann::json::exception& e);
// Whether `value` is a whole number that fits 32 bits.
bool IsInt32(const nlohmann::json& value);
} // namespace detail

// Parses `text` into `out`. On failure `out` is left exactly as it was, and `error` (when given)
// gets one line naming the place: the line and column of a syntax error, or the member whose
// value does not fit the record.
template <class T>
bool FromJson(std::string_view text, T& out, std::string* error = nullptr) {
    auto fail = [&](std::string message) {
        if (error)
            *error = std::move(message);
        return false;
    };
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        return fail("record is not valid JSON: " + detail::Describe(e));
    }
    if (!json.is_object())
        return fail(std::string("record is a JSON ") + json.type_name() + ", not an object");
    // A whole-number member must be given a whole number that fits 32 bits: the library would
    // convert 2.5 or -2e17 to an int without a word (and out of range, with undefined results).
    const nlohmann::json defaults = T{};
    for (const auto& [key, value] : json.items()) {
        if (!defaults.contains(key) || !defaults[key].is_number_integer() || !value.is_number())
            continue;
        if (!detail::IsInt32(value))
            return fail("record member \"" + key + "\": " + value.dump() + " is not a 32-bit whole number");
    }
    try {
        T record = json.get<T>();
        out = std::move(record);
        return true;
    } catch (const nlohmann::json::exception& e) {
        // The library does not say which member failed, so find it: swap each member of the
        // text, one at a time, into a default record's JSON and see which one throws.
        for (const auto& [key, value] : json.items()) {
            if (!defaults.contains(key))
                continue;
            nlohmann::json probe = defaults;
            probe[key] = value;
            try {
                (void)probe.get<T>();
            } catch (const nlohmann::json::exception& memberError) {
                return fail("record member \"" + key + "\": " + detail::Describe(memberError));
            }
        }
        return fail("record: " + detail::Describe(e));
    }
}

} // namespace JsonRecord
} // namespace reelbay
