#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace reelbay {

// The one error of designer-data reading: a single line naming the file, the place in it and
// what is wrong, e.g.
//   pools.json: pools[3].quantity: expected a whole number >= 4, got 2
// (without a file name the line starts at the place; without a place, at the problem).
class JsonReadError : public std::runtime_error {
public:
    explicit JsonReadError(const std::string& message) : std::runtime_error(message) {}
};

// A value of a parsed designer file together with its place in it ("characters[1].skins[0].price").
// Every check that fails throws JsonReadError; values in messages are shown short, so one bad
// value, however large or deeply nested, stays one readable line. A field refers into the
// parsed document: keep the document alive while its fields are used.
class JsonField {
public:
    // Parses designer JSON. A syntax error names the line and column ("<file>:3:7: ..."); a
    // number too large for a double is reported too. Throws JsonReadError, nothing else.
    static nlohmann::json Parse(std::string_view text, std::string_view file);
    // The whole file as text, or JsonReadError "<path>: cannot be read".
    static std::string ReadFile(const std::filesystem::path& path);
    // A value as it would appear in the file, cut to about `limit` characters ("..." after).
    // Never dumps more than it shows, so a huge or very deep value costs nothing.
    static std::string Show(const nlohmann::json& value, std::size_t limit = 40);

    // The document's root, in `file` (the name used in messages).
    JsonField(const nlohmann::json& root, std::string file);

    const nlohmann::json& Json() const { return *value; }
    const std::string& Path() const { return path; }

    [[noreturn]] void Fail(std::string_view problem) const;
    // "expected <what>, got <the value>".
    [[noreturn]] void Expected(std::string_view what) const;

    // Objects. Member fails with "<path>.<key>: missing"; Optional is empty when absent.
    // OnlyMembers requires an object and fails on the first member in neither list ("unknown field").
    JsonField Member(std::string_view key) const;
    std::optional<JsonField> Optional(std::string_view key) const;
    bool Has(std::string_view key) const;
    const JsonField& OnlyMembers(std::initializer_list<std::string_view> known,
                                 std::initializer_list<std::string_view> alsoKnown = {}) const;
    // The members of an object by key, in the library's sorted order.
    std::vector<std::pair<std::string, JsonField>> Members() const;

    // Arrays. Elements requires a list (with at least `minSize` entries); Pair a list of two.
    std::vector<JsonField> Elements(std::size_t minSize = 0, std::string_view what = "a list") const;
    std::pair<JsonField, JsonField> Pair(std::string_view what) const;

    // Scalars. Every number must be finite and fit a float; whole numbers fit the range given.
    std::string String() const;
    std::string Name() const; // a non-empty string
    bool Bool() const;
    float Number() const;
    float Positive() const;    // > 0
    float NonNegative() const; // >= 0
    float Between(float min, float max) const;
    int32_t Whole(int32_t min, int32_t max, std::string_view what) const;

    bool IsString() const { return value->is_string(); }
    bool IsNumber() const { return value->is_number(); }
    bool IsArray() const { return value->is_array(); }
    bool IsNull() const { return value->is_null(); }

private:
    JsonField(const nlohmann::json& child, std::shared_ptr<const std::string> file, std::string path);
    JsonField Child(const nlohmann::json& child, std::string childPath) const;
    std::string Join(std::string_view key) const;

    const nlohmann::json* value;
    std::shared_ptr<const std::string> file;
    std::string path;
};

} // namespace reelbay
