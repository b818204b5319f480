/*
 * Turns parsed designer JSON into checked C++ values. Parse builds the document, the public
 * constructor wraps its root, and Member, Optional, Members, Elements and Pair step down to
 * children that each carry their own path. At the leaves the scalar readers check type and range
 * before they convert. A failed check ends in Fail, often by way of Expected, which puts the file
 * name and path before the problem and throws.
 */
#include "engine/base/JsonField.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace reelbay {

namespace {

using nlohmann::json;

// Writes `value` into `out` until `out` is longer than `limit`. Every level of nesting writes
// at least one character first, so the recursion is never deeper than `limit`.
void ShowInto(const json& value, std::size_t limit, std::string& out) {
    if (out.size() > limit)
        return;
    switch (value.type()) {
    case json::value_t::array: {
        out += '[';
        bool first = true;
        for (const json& item : value) {
            if (out.size() > limit)
                return;
            if (!first)
                out += ", ";
            first = false;
            ShowInto(item, limit, out);
        }
        out += ']';
        return;
    }
    case json::value_t::object: {
        out += '{';
        bool first = true;
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (out.size() > limit)
                return;
            if (!first)
                out += ", ";
            first = false;
            // The key goes through the string case below by being wrapped as JSON, so it gets
            // quotes and escapes. It is cut first, so that a huge key is not copied whole; with
            // its quotes a cut key still passes `limit`.
            ShowInto(json(it.key().substr(0, limit)), limit, out);
            out += ": ";
            ShowInto(it.value(), limit, out);
        }
        out += '}';
        return;
    }
    // One byte more than `limit` is kept, so a cut string leaves `out` longer than `limit`, which
    // is how Show knows that it has to add the dots.
    case json::value_t::string:
        // Only the start of a long string; a cut through a UTF-8 sequence shows as U+FFFD.
        out += json(value.get_ref<const std::string&>().substr(0, limit + 1))
                   .dump(-1, ' ', false, json::error_handler_t::replace);
        return;
    default:
        out += value.dump();
        return;
    }
}

// Text that does not start with a bracketed tag comes back unchanged.
std::string WithoutTag(const std::string& what) {
    // nlohmann's text starts with its exception tag: "[json.exception.parse_error.101] ".
    if (auto tag = what.find("] "); !what.empty() && what[0] == '[' && tag != std::string::npos)
        return what.substr(tag + 2);
    return what;
}

// The test is made in double because converting a double outside float's range is undefined. 1e39,
// for example, is a finite double but lies above the largest float, about 3.4e38, so it is
// refused.
bool FitsFloat(double number) {
    return std::isfinite(number) && std::fabs(number) <= double{std::numeric_limits<float>::max()};
}

} // namespace

json JsonField::Parse(std::string_view text, std::string_view file) {
    try {
        return json::parse(text.begin(), text.end());
    } catch (const json::parse_error& e) {
        // nlohmann counts bytes from 1 and points at the last byte it read.
        const std::size_t at = std::min<std::size_t>(e.byte == 0 ? 0 : e.byte - 1, text.size());
        // Finds the line and column by counting newlines before `at`. In "{\n  x}" the x is byte
        // 5, so `at` is 4; the newline at index 1 makes `line` 2 and `lineStart` 2, and the column
        // is 4 - 2 + 1 = 3. Columns count bytes, not characters.
        std::size_t line = 1;
        std::size_t lineStart = 0;
        for (std::size_t i = 0; i < at; ++i) {
            if (text[i] == '\n') {
                ++line;
                lineStart = i + 1;
            }
        }
        // Keep nlohmann's explanation without its tag and its own position.
        std::string detail = WithoutTag(e.what());
        // nlohmann's own position stands between "parse error" and the first ": ", so erasing
        // through that colon leaves just the explanation.
        if (detail.rfind("parse error", 0) == 0) {
            if (auto colon = detail.find(": "); colon != std::string::npos)
                detail.erase(0, colon + 2);
        }
        throw JsonReadError(std::string(file) + ":" + std::to_string(line) + ":" +
                            std::to_string(at - lineStart + 1) + ": " + detail);
    } catch (const json::exception&) {
        // The parser throws out_of_range, with no position, for a number too large for a double.
        throw JsonReadError(std::string(file) + ": holds a number too large to read");
    }
}

std::string JsonField::ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (in)
        text << in.rdbuf();
    // Only `in` is tested. Copying an empty file sets the fail bit on `text`, not on `in`, so an
    // empty file gives an empty string instead of an error.
    if (!in || in.bad())
        throw JsonReadError(path.string() + ": cannot be read");
    return text.str();
}

std::string JsonField::Show(const json& value, std::size_t limit) {
    std::string out;
    ShowInto(value, limit, out);
    // The dots count towards the limit: with 40, 37 bytes are kept and "..." follows. The inner
    // min stops the subtraction from wrapping when `limit` is below 3.
    if (out.size() > limit)
        out = out.substr(0, limit - std::min<std::size_t>(limit, 3)) + "...";
    return out;
}

// The root has an empty path, so its messages name no place. The file name is put in shared
// storage once, and every field made from this one points to the same string.
JsonField::JsonField(const json& root, std::string fileName)
    : value(&root), file(std::make_shared<const std::string>(std::move(fileName))) {}

JsonField::JsonField(const json& child, std::shared_ptr<const std::string> fileName, std::string childPath)
    : value(&child), file(std::move(fileName)), path(std::move(childPath)) {}

JsonField JsonField::Child(const json& child, std::string childPath) const {
    return JsonField(child, file, std::move(childPath));
}

// No dot is written at the root: "pools" stays "pools", while "quantity" under "pools[3]" becomes
// "pools[3].quantity".
std::string JsonField::Join(std::string_view key) const {
    std::string out = path;
    if (!out.empty())
        out += '.';
    out += key;
    return out;
}

void JsonField::Fail(std::string_view problem) const {
    std::string line = *file;
    if (!line.empty())
        line += ": ";
    if (!path.empty())
        line += path + ": ";
    line += problem;
    throw JsonReadError(line);
}

void JsonField::Expected(std::string_view what) const {
    Fail("expected " + std::string(what) + ", got " + Show(*value));
}

// Going through Optional means a value that is not an object is reported as such, not as a missing
// member. For an absent key the child wraps this same object merely to get a path ending in the
// key; Fail does not look at the value and does not return.
JsonField JsonField::Member(std::string_view key) const {
    if (auto member = Optional(key))
        return *std::move(member);
    Child(*value, Join(key)).Fail("missing");
}

// A member that is present but null is returned as a field, not as empty, so the reader called on
// it decides whether null is acceptable.
std::optional<JsonField> JsonField::Optional(std::string_view key) const {
    if (!value->is_object())
        Expected("an object");
    auto it = value->find(key);
    if (it == value->end())
        return std::nullopt;
    return Child(*it, Join(key));
}

// Unlike Optional, this answers false for a value that is not an object instead of throwing.
bool JsonField::Has(std::string_view key) const {
    return value->is_object() && value->contains(key);
}

// Returns the field itself, so further reads can be chained after the check. The error carries the
// unknown member's own path, which shows a misspelt key where it stands.
const JsonField& JsonField::OnlyMembers(std::initializer_list<std::string_view> known,
                                        std::initializer_list<std::string_view> alsoKnown) const {
    if (!value->is_object())
        Expected("an object");
    auto listed = [](std::initializer_list<std::string_view> list, const std::string& key) {
        return std::find(list.begin(), list.end(), key) != list.end();
    };
    for (auto it = value->begin(); it != value->end(); ++it)
        if (!listed(known, it.key()) && !listed(alsoKnown, it.key()))
            Child(*it, Join(it.key())).Fail("unknown field");
    return *this;
}

std::vector<std::pair<std::string, JsonField>> JsonField::Members() const {
    if (!value->is_object())
        Expected("an object");
    std::vector<std::pair<std::string, JsonField>> out;
    out.reserve(value->size());
    for (auto it = value->begin(); it != value->end(); ++it)
        out.emplace_back(it.key(), Child(*it, Join(it.key())));
    return out;
}

// `what` is all the message says about the requirement, so a caller that passes `minSize` should
// name the minimum in it. With the default of 0 an empty list is valid and gives an empty vector.
std::vector<JsonField> JsonField::Elements(std::size_t minSize, std::string_view what) const {
    if (!value->is_array() || value->size() < minSize)
        Expected(what);
    std::vector<JsonField> out;
    out.reserve(value->size());
    for (std::size_t i = 0; i < value->size(); ++i)
        out.push_back(Child((*value)[i], path + "[" + std::to_string(i) + "]"));
    return out;
}

std::pair<JsonField, JsonField> JsonField::Pair(std::string_view what) const {
    if (!value->is_array() || value->size() != 2)
        Expected(what);
    return {Child((*value)[0], path + "[0]"), Child((*value)[1], path + "[1]")};
}

std::string JsonField::String() const {
    if (!value->is_string())
        Expected("a string");
    return value->get<std::string>();
}

std::string JsonField::Name() const {
    if (!value->is_string() || value->get_ref<const std::string&>().empty())
        Expected("a non-empty string");
    return value->get<std::string>();
}

bool JsonField::Bool() const {
    if (!value->is_boolean())
        Expected("true or false");
    return value->get<bool>();
}

// Whole numbers are accepted too. The checks run on the double, and only a value that passed is
// narrowed, which may round it: 16777217 becomes 16777216.
float JsonField::Number() const {
    if (!value->is_number() || !FitsFloat(value->get<double>()))
        Expected("a number");
    return static_cast<float>(value->get<double>());
}

float JsonField::Positive() const {
    if (!value->is_number() || !FitsFloat(value->get<double>()) || !(value->get<double>() > 0.0))
        Expected("a positive number");
    return static_cast<float>(value->get<double>());
}

float JsonField::NonNegative() const {
    if (!value->is_number() || !FitsFloat(value->get<double>()) || value->get<double>() < 0.0)
        Expected("a number >= 0");
    return static_cast<float>(value->get<double>());
}

// Both ends are allowed. They are widened to double, so the value is compared before it is rounded
// to float.
float JsonField::Between(float min, float max) const {
    const bool number = value->is_number() && FitsFloat(value->get<double>());
    if (!number || value->get<double>() < double{min} || value->get<double>() > double{max}) {
        // Written only for the message: a stream for every number read would cost more than the
        // reading.
        std::ostringstream what;
        what << "a number from " << min << " to " << max;
        Expected(what.str());
    }
    return static_cast<float>(value->get<double>());
}

// A number written with a fraction, even 3.0, is refused because the parser stores it as floating
// point. The unsigned test has to come before the conversion to int64: 18446744073709551615 would
// turn into -1 there and could pass a range that reaches below zero.
int32_t JsonField::Whole(int32_t min, int32_t max, std::string_view what) const {
    // Unsigned values beyond int64 are out of any range we take.
    if (!value->is_number_integer() ||
        (value->is_number_unsigned() &&
         value->get<uint64_t>() > uint64_t{std::numeric_limits<int64_t>::max()}))
        Expected(what);
    const int64_t number = value->get<int64_t>();
    // Compared as int64, so a value such as 4294967297 is refused here instead of being narrowed
    // to 1.
    if (number < min || number > max)
        Expected(what);
    return static_cast<int32_t>(number);
}

} // namespace reelbay
