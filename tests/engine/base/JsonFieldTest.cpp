/*
 * Checks that reading JSON through JsonField fails with one exact, readable line: file, path to
 * the value, what was expected and what was found. A text is parsed into a document, a root field
 * wraps it, and Member and Elements walk down while extending the path. The reads at the end of
 * the walk check type and range. Failures come out as JsonReadError, which ErrorOf turns into text
 * for comparing.
 */
#include "engine/base/JsonField.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

namespace reelbay {
namespace {

using nlohmann::json;
using ::testing::HasSubstr;

// The line a failing read throws.
template <typename Read>
std::string ErrorOf(Read read) {
    // Catches JsonReadError alone: an exception of the JSON library would escape and fail the
    // test. A read that passes returns a text matching no expected line.
    try {
        read();
    } catch (const JsonReadError& e) {
        return e.what();
    }
    return "(no error)";
}

TEST(JsonField, ErrorsNameTheFileThePlaceAndTheValue) {
    // The library keeps an object's members sorted by key, so the shortened text expected for
    // "characters" begins with "big" although "price" is written first here.
    const json doc = JsonField::Parse(
        R"({"characters": [{"skins": [{"price": -5, "name": "", "ok": true, "big": 3000000000}]}], "n": 1.5})",
        "shop.json");
    const JsonField root(doc, "shop.json");
    const JsonField skin = root.Member("characters").Elements()[0].Member("skins").Elements()[0];
    struct Case {
        // The reads run while this array is being filled; the loop below just compares texts.
        std::string error, expected;
    } cases[] = {
        {ErrorOf([&] { skin.Member("price").Whole(0, 100, "a whole number from 0 to 100"); }),
         "shop.json: characters[0].skins[0].price: expected a whole number from 0 to 100, got -5"},
        {ErrorOf([&] { skin.Member("big").Whole(0, 100, "a price"); }),
         "shop.json: characters[0].skins[0].big: expected a price, got 3000000000"},
        {ErrorOf([&] { skin.Member("name").Name(); }),
         "shop.json: characters[0].skins[0].name: expected a non-empty string, got \"\""},
        {ErrorOf([&] { skin.Member("colour"); }), "shop.json: characters[0].skins[0].colour: missing"},
        {ErrorOf([&] {
             // "big" is in neither list, so it is reported under its own path rather than the
             // object's.
             skin.OnlyMembers({"price", "name"}, {"ok"});
         }),
         "shop.json: characters[0].skins[0].big: unknown field"},
        {ErrorOf([&] { skin.Member("ok").Number(); }),
         "shop.json: characters[0].skins[0].ok: expected a number, got true"},
        {ErrorOf([&] { root.Member("n").Whole(0, 9, "a whole number"); }),
         "shop.json: n: expected a whole number, got 1.5"},
        {ErrorOf([&] { root.Member("n").Pair("[x, y]"); }), "shop.json: n: expected [x, y], got 1.5"},
        {ErrorOf([&] { root.Member("characters").Elements(2, "two characters"); }),
         "shop.json: characters: expected two characters, got [{\"skins\": [{\"big\": 3000000000, \"name..."},
        {ErrorOf([&] { root.Member("n").Member("x"); }), "shop.json: n: expected an object, got 1.5"},
        {ErrorOf([&] { JsonField(doc, "").Member("n").Bool(); }), "n: expected true or false, got 1.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.error, c.expected);
    // Optional gives an empty result for the absent member that Member reports as missing.
    EXPECT_FALSE(skin.Optional("colour"));
    // The -5 refused above passes here: the range given by the caller decides, not the sign.
    EXPECT_EQ(skin.Member("price").Whole(-10, 10, "small"), -5);
}

TEST(JsonField, BadTextAndNumbersBeyondAFloatAreErrorsNotExceptionsOfTheLibrary) {
    // 1e400 is beyond a double as well, so this fails while parsing, before there is any path to
    // name.
    EXPECT_EQ(ErrorOf([] { JsonField::Parse(R"({"a": 1e400})", "f.json"); }),
              "f.json: holds a number too large to read");
    EXPECT_THAT(ErrorOf([] { JsonField::Parse("{\n  \"a\": ,\n}", "f.json"); }),
                HasSubstr("f.json:2:8: syntax error"));
    EXPECT_EQ(ErrorOf([] { JsonField::ReadFile("/no/such/file.json"); }),
              "/no/such/file.json: cannot be read");

    // 1e300 fits a double but not a float, whose largest value is about 3.4e38, so it parses and
    // Number refuses it. The second value is the largest unsigned 64-bit number; passed through a
    // signed type it would be shown as -1.
    const json doc = json::parse(R"({"big": 1e300, "huge": 18446744073709551615, "neg": -1})");
    const JsonField root(doc, "f.json");
    EXPECT_EQ(ErrorOf([&] { root.Member("big").Number(); }), "f.json: big: expected a number, got 1e+300");
    EXPECT_EQ(ErrorOf([&] { root.Member("huge").Whole(0, 10, "a count"); }),
              "f.json: huge: expected a count, got 18446744073709551615");
    EXPECT_EQ(ErrorOf([&] { root.Member("neg").Positive(); }),
              "f.json: neg: expected a positive number, got -1");
    EXPECT_EQ(ErrorOf([&] { root.Member("neg").Between(0, 1); }),
              "f.json: neg: expected a number from 0 to 1, got -1");
}

TEST(JsonField, ValuesAreShownShortHoweverLargeOrDeep) {
    // A value nested 100 000 deep parses (nlohmann's parser does not recurse) and is shown
    // without walking it all.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const json doc = JsonField::Parse("{\"a\": " + deep + "}", "deep.json");
    const std::string error = ErrorOf([&] { JsonField(doc, "deep.json").Member("a").Number(); });
    EXPECT_EQ(error, "deep.json: a: expected a number, got [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[...");

    // The 40 include the dots: 37 characters of the value, then three dots.
    EXPECT_EQ(JsonField::Show(json(std::string(1 << 20, 'x'))).size(), 40u);
    // Bytes that are not UTF-8 are shown replaced instead of throwing.
    EXPECT_EQ(JsonField::Show(json(std::string("\xff\xfe"))), "\"\xEF\xBF\xBD\xEF\xBF\xBD\"");
    // At 24 characters this is under the limit and shown whole, with a space after commas and
    // colons.
    EXPECT_EQ(JsonField::Show(json::parse(R"({"a": [1, 2], "b": null})")), R"({"a": [1, 2], "b": null})");
}

} // namespace
} // namespace reelbay
