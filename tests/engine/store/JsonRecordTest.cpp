/*
 * A plain struct is turned into compact JSON text and back through JsonRecord, with the member
 * mapping supplied by an nlohmann macro. Reading is all or nothing: good text replaces the whole
 * record, while bad text leaves it as it was and gives a one-line error that names the position or
 * the member. Single tests cover the good texts, and a parameterised one runs through the bad
 * texts.
 */
#include "engine/store/JsonRecord.h"

#include <gtest/gtest.h>
#include <vector>

namespace reelbay {
namespace {

struct Record {
    int32_t levelUpUniqueCount = 0;
    std::string skin = "brown";
    std::vector<int> stars;
    bool operator==(const Record&) const = default;
};
// The WITH_DEFAULT form fills a missing member from a default-constructed Record; the plain form
// would throw instead. The non-empty default skin makes that visible.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Record, levelUpUniqueCount, skin, stars)

TEST(JsonRecord, RoundTripsAsOneCompactObject) {
    Record record{7, "polar \"white\"", {1, 3}};
    std::string text = JsonRecord::ToJson(record);
    EXPECT_EQ(text, R"({"levelUpUniqueCount":7,"skin":"polar \"white\"","stars":[1,3]})");

    Record back;
    std::string error;
    ASSERT_TRUE(JsonRecord::FromJson(text, back, &error)) << error;
    EXPECT_EQ(back, record);
}

TEST(JsonRecord, ReadsWhatIsPresentAndKeepsInitialValuesForTheRest) {
    // Each starting value differs from the default, so a member left over from before the call
    // would show.
    Record back{9, "old", {4}};
    ASSERT_TRUE(JsonRecord::FromJson(R"({ "levelUpUniqueCount": 2, "addedLater": [true] })", back));
    // Missing members take the record's initial values (not what `back` held), unknown ones are ignored.
    EXPECT_EQ(back, (Record{2, "brown", {}}));
}

struct BadRecord {
    const char* text;
    const char* place; // must appear in the error
};

class JsonRecordBad : public ::testing::TestWithParam<BadRecord> {};

TEST_P(JsonRecordBad, LeavesTheOutputUntouchedAndNamesThePlace) {
    // These values differ from the defaults too, so both a half-read record and one reset to
    // defaults would fail the comparison.
    const Record before{5, "kept", {2}};
    Record out = before;
    std::string error;
    EXPECT_FALSE(JsonRecord::FromJson(GetParam().text, out, &error));
    EXPECT_EQ(out, before);
    EXPECT_NE(error.find(GetParam().place), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << "one line: " << error;
    EXPECT_FALSE(JsonRecord::FromJson(GetParam().text, out)) << "error text is optional";
}

// Columns count from 1 and may point just past the end: the cut-off text has 22 characters, so its
// error is at column 23. The last two numbers lie one beyond each end of the 32-bit range.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonRecordBad,
    ::testing::Values(BadRecord{"", "line 1, column 1"},
                      BadRecord{R"({"levelUpUniqueCount":)", "line 1, column 23"},
                      BadRecord{"{\n\"skin\": \"a\",\n oops}", "line 3, column 2"},
                      BadRecord{"[1,2]", "array, not an object"}, BadRecord{"12", "number, not an object"},
                      BadRecord{R"({"levelUpUniqueCount":"three"})", "member \"levelUpUniqueCount\""},
                      // the first member reads fine, so `out` would be half-read
                      BadRecord{R"({"levelUpUniqueCount":4,"skin":3})", "member \"skin\""},
                      BadRecord{R"({"stars":[1,"two"]})", "member \"stars\""},
                      // Numbers the library would turn into some int without a word.
                      BadRecord{R"({"levelUpUniqueCount":-214948364982056111.3})",
                                "not a 32-bit whole number"},
                      BadRecord{R"({"levelUpUniqueCount":2.5})", "not a 32-bit whole number"},
                      BadRecord{R"({"levelUpUniqueCount":2147483648})", "not a 32-bit whole number"},
                      BadRecord{R"({"levelUpUniqueCount":-2147483649})", "not a 32-bit whole number"}));

} // namespace
} // namespace reelbay
