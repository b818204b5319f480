/*
 * Loads a small catalogue and checks what each level ends up with when its own entry, if it has
 * one, is laid over the band it falls in.
 */
#include "game/session/LevelCatalogue.h"

#include <gtest/gtest.h>

using namespace reelbay;

// Levels described one by one lay their own values over their band's; what an entry leaves
// out, and a level without an entry, plays by the band.
TEST(LevelCatalogue, ALevelsOwnEntryOverridesItsBand) {
    // The second band starts at 10 and has no end of its own, so it still serves level 20, the
    // highest.
    LevelCatalogue levels;
    std::string error;
    ASSERT_TRUE(levels.LoadFromJson(R"({"highestLevel": 20,
        "bands": [{"firstLevel": 1, "fishesMax": 7, "maxGameTime": 140, "goldForLevel": 10},
                  {"firstLevel": 10, "fishesMax": 8, "maxGameTime": 160, "goldForLevel": 15}],
        "levels": [{"level": 5, "kind": "peak", "background": "Back_Reef_1"},
                   {"level": 10, "kind": "boss", "fishesMax": 9, "maxGameTime": 150, "goldForLevel": 40,
                    "stars": [0.25, 0.4]},
                   {"level": 11, "kind": "relief", "maxGameTime": 175}]})",
                                    "levels.json", &error))
        << error;
    // Level 11 shows the mix: 175 seconds from its own entry, 8 fishes and 15 gold from the band
    // that starts at 10. A level without star shares reports 0 for both, and one without a
    // background an empty name.
    struct Case {
        int level;
        LevelCatalogue::Kind kind;
        int fishes;
        float seconds;
        int gold;
        const char* background;
        float two, three;
    } cases[] = {
        {4, LevelCatalogue::Kind::Normal, 7, 140, 10, "", 0, 0},
        {5, LevelCatalogue::Kind::Peak, 7, 140, 10, "Back_Reef_1", 0, 0},
        {10, LevelCatalogue::Kind::Boss, 9, 150, 40, "", 0.25f, 0.4f},
        {11, LevelCatalogue::Kind::Relief, 8, 175, 15, "", 0, 0},
        {20, LevelCatalogue::Kind::Normal, 8, 160, 15, "", 0, 0},
    };
    for (const Case& c : cases) {
        const LevelCatalogue::Level level = levels.LevelOf(c.level);
        SCOPED_TRACE("level " + std::to_string(c.level));
        EXPECT_EQ(level.kind, c.kind);
        EXPECT_EQ(level.fishesMax, c.fishes);
        EXPECT_EQ(level.maxGameTime, c.seconds);
        EXPECT_EQ(level.goldForLevel, c.gold);
        EXPECT_EQ(level.background, c.background);
        EXPECT_EQ(level.twoStarsShare, c.two);
        EXPECT_EQ(level.threeStarsShare, c.three);
    }
    // Only levels that name a background are listed, so the other two entries leave no trace here.
    EXPECT_EQ(levels.NamedBackgrounds(), (std::vector<std::pair<int, std::string>>{{5, "Back_Reef_1"}}));
}
