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
    std::vector<std::string> problems;
    ASSERT_TRUE(JsonRecord::FromJson(text, back, &problems));
    EXPECT_TRUE(problems.empty());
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

// A text that is no JSON object gives nothing to read: the record is left as it was.
class JsonRecordNotAnObject : public ::testing::TestWithParam<BadRecord> {};

TEST_P(JsonRecordNotAnObject, LeavesTheOutputUntouchedAndNamesThePlace) {
    const Record before{5, "kept", {2}};
    Record out = before;
    std::vector<std::string> problems;
    EXPECT_FALSE(JsonRecord::FromJson(GetParam().text, out, &problems));
    EXPECT_EQ(out, before);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find(GetParam().place), std::string::npos) << problems[0];
    EXPECT_EQ(problems[0].find('\n'), std::string::npos) << "one line: " << problems[0];
    EXPECT_FALSE(JsonRecord::FromJson(GetParam().text, out)) << "the problems are optional";
}

INSTANTIATE_TEST_SUITE_P(Cases, JsonRecordNotAnObject,
                         ::testing::Values(BadRecord{"", "line 1, column 1"},
                                           BadRecord{R"({"levelUpUniqueCount":)", "line 1, column 23"},
                                           BadRecord{"{\n\"skin\": \"a\",\n oops}", "line 3, column 2"},
                                           BadRecord{R"({"skin":"a"} x)", "line 1, column 14"},
                                           BadRecord{R"({"stars":[1,2}})", "']' closing an array"},
                                           BadRecord{"[1,2]", "array, not an object"},
                                           BadRecord{"12", "number, not an object"}));

// One member that cannot be used costs only itself: it keeps its initial value, is named in
// the problems, and every other member is read.
struct BadMember {
    std::string member; // the text of one member, placed between good ones
    const char* name;   // the member named in the problem
};

class JsonRecordBadMember : public ::testing::TestWithParam<BadMember> {};

TEST_P(JsonRecordBadMember, KeepsItsInitialValueAndTheOthersRead) {
    const BadMember& bad = GetParam();
    const bool badSkin = std::string(bad.name) == "skin";
    const std::string good = badSkin ? R"("levelUpUniqueCount":4)" : R"("skin":"polar")";
    const std::string text = "{" + good + "," + bad.member + R"(,"stars":[7]})";
    Record out{9, "old", {1}};
    std::vector<std::string> problems;
    EXPECT_FALSE(JsonRecord::FromJson(text, out, &problems));
    const Record expected = badSkin ? Record{4, "brown", {7}} : Record{0, "polar", {7}};
    EXPECT_EQ(out, expected);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find(std::string("member \"") + bad.name + "\""), std::string::npos) << problems[0];
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JsonRecordBadMember,
    ::testing::Values(BadMember{R"("skin":3)", "skin"},
                      BadMember{"\"skin\":\"caf\xe9\"", "skin"}, // Latin-1, not UTF-8
                      BadMember{R"("skin":"\ud800")", "skin"},   // a lone surrogate
                      BadMember{R"("skin":1e400)", "skin"},
                      BadMember{R"("levelUpUniqueCount":"three")", "levelUpUniqueCount"},
                      BadMember{R"("levelUpUniqueCount":1e400)", "levelUpUniqueCount"},
                      BadMember{R"("levelUpUniqueCount":)" + std::string(400, '9'), "levelUpUniqueCount"},
                      // Numbers the library would turn into some int without a word.
                      BadMember{R"("levelUpUniqueCount":-214948364982056111.3)", "levelUpUniqueCount"},
                      BadMember{R"("levelUpUniqueCount":2.5)", "levelUpUniqueCount"},
                      BadMember{R"("levelUpUniqueCount":2147483648)", "levelUpUniqueCount"},
                      BadMember{R"("levelUpUniqueCount":-2147483649)", "levelUpUniqueCount"}));

TEST(JsonRecord, AMemberTheRecordDoesNotHaveIsIgnoredEvenWhenItCannotBeRead) {
    Record out;
    std::vector<std::string> problems;
    EXPECT_TRUE(
        JsonRecord::FromJson("{\"addedLater\":1e400,\"note\":\"\xff\",\"skin\":\"polar\"}", out, &problems));
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(out, (Record{0, "polar", {}}));
}

} // namespace
} // namespace reelbay
