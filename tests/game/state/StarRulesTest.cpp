// The star rules as designer data: the shares of time left that two and three stars ask for.
#include "game/state/StarRules.h"

#include <gtest/gtest.h>
#include <string>

namespace reelbay {
namespace {

TEST(StarRules, ALevelAsksForThirtyAndFiftyPercentABossForLessUnlessTheDataSaysOtherwise) {
    StarRules rules;
    std::string error;
    ASSERT_TRUE(rules.LoadFromJson(R"({"highestLevel": 50, "bands": [], "levels": [
        {"level": 3, "background": "Back_Lagoon_3"},
        {"level": 7, "kind": "peak", "stars": [0.25, 0.3]},
        {"level": 20, "stars": [0.1, 0.6]}]})",
                                   "levels.json", 50, &error))
        << error;
    struct Case {
        int level;
        float left;
        int stars;
    } cases[] = {
        {1, 0.0f, 1},   {1, 0.29f, 1},  {1, 0.30f, 2},  {1, 0.49f, 2},  {1, 0.50f, 3}, {3, 1.0f, 3},
        {10, 0.19f, 1}, {10, 0.2f, 2},  {10, 0.35f, 3}, {49, 0.36f, 2}, // a boss, and the level before
        {7, 0.26f, 2},  {7, 0.3f, 3},                                   // the data's own
        {20, 0.12f, 2}, {20, 0.55f, 2}, {20, 0.6f, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rules.StarsFor(c.level, c.left), c.stars)
            << "level " << c.level << ", " << c.left << " left";
}

TEST(StarRules, BrokenSharesAreRefusedInOneLineAndLeaveTheRulesAsTheyWere) {
    struct Case {
        const char* json;
        const char* says;
    } cases[] = {
        {R"({"levels": [{"level": 5, "stars": [0.6, 0.5]}]})", "levels[0].stars"},
        {R"({"levels": [{"level": 5, "stars": [0.0, 0.5]}]})", "0 < two stars"},
        {R"({"levels": [{"level": 5, "stars": [0.3, 1.5]}]})", "levels[0].stars[1]"},
        {R"({"levels": [{"level": 5, "stars": 0.3}]})", "two shares"},
        {R"({"levels": [{"level": 51, "stars": [0.3, 0.5]}]})", "levels[0].level"},
        {R"({"levels": [{"stars": [0.3, 0.5]}]})", "level: missing"},
    };
    for (const Case& c : cases) {
        StarRules rules;
        std::string error;
        ASSERT_TRUE(
            rules.LoadFromJson(R"({"levels": [{"level": 1, "stars": [0.6, 0.8]}]})", "levels.json", 50));
        EXPECT_FALSE(rules.LoadFromJson(c.json, "levels.json", 50, &error)) << c.json;
        EXPECT_NE(error.find("levels.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        EXPECT_EQ(rules.StarsFor(1, 0.5f), 1) << "unchanged after " << c.json;
    }
}

} // namespace
} // namespace reelbay
