// What a player sees of the sea: with the bot playing, real levels are never long without a
// fish on screen, and level 1 mostly shows three or more. The full figure, every level over
// twenty seeds, comes from reelbay_sea_watch; these few runs keep the suite quick.
#include "app/SeaWatch.h"

#include "app/GameScene.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>
#include <string>

using namespace reelbay;

namespace {

TEST(SeaWatch, TheScreenIsNeverLongWithoutAFishAndLevelOneShowsThreeMostOfTheTime) {
    Log::SetConsoleQuiet(true);
    struct Case {
        int level;
        uint64_t seed;
        bool bot;
    } cases[] = {{1, 1, true}, {18, 11, true}, {40, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " seed " + std::to_string(c.seed) +
                     (c.bot ? " with the bot" : " left alone"));
        SeaWatch watch;
        std::string error;
        ASSERT_TRUE(WatchLevel(c.level, c.seed, c.bot, GameScene::DefaultDataRoot(), watch, error)) << error;
        EXPECT_GT(watch.frames, 60 * 5) << "it watched the play";
        EXPECT_LE(watch.longestGapSeconds, 2.0f);
        if (c.level == 1) {
            EXPECT_GT(watch.ShareWithThree(), 0.75f);
        }
    }
}

} // namespace
