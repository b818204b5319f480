// The star rules: the shares of time left that two and three stars ask for.
#include "game/state/StarRules.h"

#include "game/session/LevelCatalogue.h"

#include <gtest/gtest.h>
#include <string>

namespace reelbay {
namespace {

// A share is reached when the time left equals it: at level 1, 0.29 gives one star and 0.30 gives
// two. Level 3 has an entry without shares and keeps the usual ones. At level 20, 0.12 would earn
// one star and 0.55 three under the usual or the boss shares, so two stars for both shows that the
// data's own pair is used.
TEST(StarRules, ALevelAsksForThirtyAndFiftyPercentABossForLessUnlessTheDataSaysOtherwise) {
    LevelCatalogue levels;
    std::string error;
    ASSERT_TRUE(levels.LoadFromJson(R"({"highestLevel": 50,
        "bands": [{"firstLevel": 1, "fishesMax": 7, "maxGameTime": 140, "goldForLevel": 10}],
        "levels": [
        {"level": 3, "background": "Back_Lagoon_3"},
        {"level": 7, "kind": "peak", "stars": [0.25, 0.3]},
        {"level": 20, "stars": [0.1, 0.6]}]})",
                                    "levels.json", &error))
        << error;
    StarRules rules;
    levels.GiveStarShares(rules);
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

TEST(StarRules, BrokenSharesAreRefusedInOneLineAndLeaveTheLevelsAsTheyWere) {
    struct Case {
        const char* levels;
        const char* says;
    } cases[] = {
        {R"([{"level": 5, "stars": [0.6, 0.5]}])", "levels[0].stars"},
        {R"([{"level": 5, "stars": [0.0, 0.5]}])", "0 < two stars"},
        {R"([{"level": 5, "stars": [0.3, 1.5]}])", "levels[0].stars[1]"},
        {R"([{"level": 5, "stars": 0.3}])", "two shares"},
        {R"([{"level": 51, "stars": [0.3, 0.5]}])", "levels[0].level"},
        {R"([{"stars": [0.3, 0.5]}])", "level: missing"},
    };
    // Wraps each list in the same valid catalogue, so the list is the only thing that can be
    // refused.
    auto json = [](const std::string& list) {
        return R"({"highestLevel": 50, "bands": [{"firstLevel": 1, "fishesMax": 7, "maxGameTime": 140,
                   "goldForLevel": 10}], "levels": )" +
               list + "}";
    };
    for (const Case& c : cases) {
        LevelCatalogue levels;
        std::string error;
        // A good load comes first, to give the refused one something to spoil.
        ASSERT_TRUE(levels.LoadFromJson(json(R"([{"level": 1, "stars": [0.6, 0.8]}])"), "levels.json"));
        EXPECT_FALSE(levels.LoadFromJson(json(c.levels), "levels.json", &error)) << c.levels;
        EXPECT_NE(error.find("levels.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        StarRules rules;
        levels.GiveStarShares(rules);
        // Half the time left is below the 0.6 loaded first, so it earns one star. The usual shares
        // would give three, so this catches both a reset to them and a partly applied load.
        EXPECT_EQ(rules.StarsFor(1, 0.5f), 1) << "unchanged after " << c.levels;
    }
}

} // namespace
} // namespace reelbay
