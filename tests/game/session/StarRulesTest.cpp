// The star rules as designer data: the shares of time left that two and three stars ask for.
#include "game/session/StarRules.h"

#include <gtest/gtest.h>
#include <string>

namespace reelbay {
namespace {

int Stars(const StarRules& rules, int level, float left) {
    return rules.StarsFor(level, left);
}

// Levels 10 and 50 act as bosses and ask for 20 and 35 percent, the others for 30 and 50. A share
// that exactly meets the mark earns the star, and even no time left gives one star.
TEST(StarRules, WithoutTheMemberAnOrdinaryLevelAsksForThirtyAndFiftyPercentABossForLess) {
    StarRules rules;
    std::string error;
    ASSERT_TRUE(rules.LoadFromJson(R"({"highestLevel": 50, "bands": []})", "levels.json", 50, &error))
        << error;
    // The same share tells the two kinds apart: 0.35 gives three stars on level 10, while 0.36
    // gives only two on level 49.
    struct Case {
        int level;
        float left;
        int stars;
    } cases[] = {{1, 0.0f, 1},   {1, 0.29f, 1},  {1, 0.30f, 2},  {1, 0.49f, 2},
                 {1, 0.50f, 3},  {15, 1.0f, 3},  {10, 0.19f, 1}, {10, 0.2f, 2},
                 {10, 0.35f, 3}, {50, 0.34f, 2}, {49, 0.34f, 2}, {49, 0.36f, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(Stars(rules, c.level, c.left), c.stars) << "level " << c.level << ", " << c.left << " left";
}

// Level 7 lies in both entries. At 0.3 the first would give two stars, as its three-star mark
// falls back to 0.6; the second asks for just 0.3 and gives three.
TEST(StarRules, LevelsAndRangesHaveTheirOwnValuesAndALaterEntryWins) {
    StarRules rules;
    std::string error;
    ASSERT_TRUE(rules.LoadFromJson(R"({"stars": {"twoStars": 0.4, "threeStars": 0.6, "levels": [
        {"firstLevel": 5, "lastLevel": 8, "twoStars": 0.1},
        {"levels": [7], "twoStars": 0.25, "threeStars": 0.3}]}})",
                                   "levels.json", 50, &error))
        << error;
    EXPECT_EQ(Stars(rules, 4, 0.45f), 2);
    EXPECT_EQ(Stars(rules, 5, 0.15f), 2) << "the range's own two";
    EXPECT_EQ(Stars(rules, 5, 0.59f), 2) << "three left out: the file's default";
    EXPECT_EQ(Stars(rules, 7, 0.3f), 3) << "the later entry";
    // Under the boss marks 0.45 would be enough for three stars; two means the file's own 0.4 and
    // 0.6 apply.
    EXPECT_EQ(Stars(rules, 10, 0.45f), 2) << "listing levels drops the bosses' defaults";
}

TEST(StarRules, BrokenValuesAreRefusedInOneLineAndLeaveTheRulesAsTheyWere) {
    struct Case {
        const char* json;
        const char* says;
    } cases[] = {
        {R"({"stars": {"twoStars": 1.5}})", "stars.twoStars"},
        {R"({"stars": {"twoStars": 0.6, "threeStars": 0.5}})", "below twoStars"},
        {R"({"stars": {"levels": [{"levels": [51]}]}})", "stars.levels[0].levels[0]"},
        {R"({"stars": {"levels": [{"firstLevel": 9, "lastLevel": 3}]}})", "lastLevel"},
        {R"({"stars": {"levels": [{"twoStars": 0.2}]}})", "firstLevel: missing"},
        {R"({"stars": {"three": 0.5}})", "three"},
        {R"({"stars": [0.3, 0.5]})", "stars"},
    };
    for (const Case& c : cases) {
        // A new object per case, so a value left behind by one refused load cannot hide in the
        // next.
        StarRules rules;
        std::string error;
        EXPECT_FALSE(rules.LoadFromJson(c.json, "levels.json", 50, &error)) << c.json;
        EXPECT_NE(error.find("levels.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        // These shares sit exactly on the default two-star marks. Had the refused twoStars of 0.6
        // been kept, 0.3 would drop to one star.
        EXPECT_EQ(Stars(rules, 1, 0.3f), 2) << "unchanged after " << c.json;
        EXPECT_EQ(Stars(rules, 10, 0.2f), 2) << "unchanged after " << c.json;
    }
}

} // namespace
} // namespace reelbay
