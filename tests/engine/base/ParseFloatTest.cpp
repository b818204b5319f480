#include "engine/base/ParseFloat.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace reelbay {
namespace {

struct Case {
    const char* text;
    bool accepted;
    float value;
};

// What the style sheets may hold as a number, and what they must not; the browser build reads
// these with strtof, the desktop with std::from_chars, and both must agree on every one.
constexpr Case kCases[] = {
    {"12", true, 12.0f},    {"-3.5", true, -3.5f},   {"0.25", true, 0.25f}, {".5", true, 0.5f},
    {"1e3", true, 1000.0f}, {"2.5E-1", true, 0.25f}, {"007", true, 7.0f},   {"", false, 0},
    {" 12", false, 0},      {"+12", false, 0},       {"12 ", false, 0},     {"12px", false, 0},
    {"0x1A", false, 0},     {"1e99", false, 0},      {"-", false, 0},       {"1,5", false, 0},
    {"\n3", false, 0},      {"e5", false, 0},
};

TEST(ParseFloat, BothPathsReadTheSameTextsAsTheSameNumbers) {
    for (const Case& c : kCases) {
        float fromChars = -99.0f, fromStrtof = -99.0f;
        const bool a = ParseFloat(c.text, fromChars);
        const bool b = ParseFloatWithStrtof(c.text, fromStrtof);
        EXPECT_EQ(a, c.accepted) << '"' << c.text << '"';
        EXPECT_EQ(b, c.accepted) << '"' << c.text << "\" through strtof";
        if (c.accepted) {
            EXPECT_FLOAT_EQ(fromChars, c.value) << c.text;
            EXPECT_FLOAT_EQ(fromStrtof, c.value) << c.text;
        }
    }
}

TEST(ParseFloat, OnlyTheGivenCharactersAreRead) {
    // A view into a longer text: what follows it must not be read as part of the number.
    const std::string text = "1.5e2";
    float value = 0.0f;
    ASSERT_TRUE(ParseFloatWithStrtof(std::string_view(text).substr(0, 3), value));
    EXPECT_FLOAT_EQ(value, 1.5f);
    ASSERT_TRUE(ParseFloat(std::string_view(text).substr(0, 3), value));
    EXPECT_FLOAT_EQ(value, 1.5f);
}

} // namespace
} // namespace reelbay
