/*
 * Checks chests that open at star totals and pay coins or an outfit. The fixture loads three
 * chests, Earned writes the level stars and restores from the store, and Open then pays into the
 * purse or unlocks the skin. The opened marks, the coins and the skins share one store, which the
 * disk test replaces with stores on a real file. The last test feeds broken data to a fresh
 * object.
 */
#include "game/shop/StarChests.h"

#include "engine/base/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/state/LevelStars.h"
#include "game/state/PlayerCoins.h"
#include "game/state/StarRules.h"
#include "tests/game/shop/ShopTestWorld.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace reelbay {
namespace {

// Three levels (at most 9 stars) and a chest every 3: coins, Bruno's sailor outfit, coins.
constexpr const char* kChests = R"({"starsPerChest": 3, "chests": [
    {"coins": 40},
    {"outfit": "BrunoSailor", "picture": "angler_hat_sailor", "coins": 70},
    {"coins": 90}]})";

class StarChestsTest : public test::ShopTestWorld {
protected:
    StarChestsTest() {
        Log::SetConsoleQuiet(true);
        coins.playerCoinsStoreKey = "PlayerCoins";
        coins.store = &engine.Store();
        stars.store = &engine.Store();
        stars.rules = &rules;
        // Three levels at three stars each give the 9 that is passed to LoadFromJson below.
        stars.levelCount = 3;
        chests.store = &engine.Store();
        chests.levelStars = &stars;
        chests.playerCoins = &coins;
        std::string error;
        // The characters are passed in because an outfit is looked up by name among their skins;
        // an unknown name fails the load.
        EXPECT_TRUE(chests.LoadFromJson(kChests, "chests.json", 9, {bruno, ice}, &error)) << error;
        for (Character* c : {bruno, ice}) {
            c->RestoreFromStore();
            for (Skin* s : c->skins)
                s->RestoreFromStore();
        }
    }
    // The best stars of levels 1 to 3, as a save holds them.
    void Earned(int one, int two, int three) {
        // The order matters: the store is filled first, then both objects read it again. Without
        // the restores they would go on with what they held before.
        engine.Store().SetInt(LevelStars::StoreKey(1), one);
        engine.Store().SetInt(LevelStars::StoreKey(2), two);
        engine.Store().SetInt(LevelStars::StoreKey(3), three);
        stars.RestoreFromStore();
        chests.RestoreFromStore();
    }
    Skin& Sailor() { return *bruno->skins[1]; }

    StarRules rules;
    PlayerCoins coins;
    LevelStars stars;
    StarChests chests;
};

TEST_F(StarChestsTest, AReachedChestPaysOnceAndOneBelowItsStarsPaysNothing) {
    // The chests stand at 3, 6 and 9 stars, so with 3 + 1 + 0 = 4 stars the distances are 0, 2 and
    // 5.
    Earned(3, 1, 0); // 4 stars: the first chest is reached, the second wants 2 more
    EXPECT_EQ(chests.Count(), 3);
    EXPECT_EQ(chests.StarsToGo(1), 0);
    EXPECT_EQ(chests.StarsToGo(2), 2);
    EXPECT_EQ(chests.StarsToGo(3), 5);

    // An early tap must leave no trace, not even a stored 0, hence the check that the key is
    // absent.
    const StarChests::Reward none = chests.Open(2);
    EXPECT_EQ(none.coins, 0);
    EXPECT_EQ(none.outfit, nullptr);
    EXPECT_FALSE(chests.IsOpened(2));
    EXPECT_FALSE(engine.Store().HasKey(StarChests::StoreKey(2)));

    EXPECT_EQ(chests.Open(1).coins, 40);
    EXPECT_EQ(coins.Coins(), 40);
    EXPECT_EQ(chests.Open(1).coins, 0) << "a second tap pays nothing";
    EXPECT_EQ(coins.Coins(), 40);
    EXPECT_EQ(engine.Store().GetInt(StarChests::StoreKey(1)), 1);
    // Chests are numbered from 1, so 0, 4 and -1 all lie outside the three and give an empty
    // reward.
    for (int chest : {0, 4, -1})
        EXPECT_EQ(chests.Open(chest).coins, 0) << "no chest " << chest;
}

TEST_F(StarChestsTest, AnOutfitChestUnlocksTheSkinAndPaysItsCoinsWhenTheSkinIsOwnedAlready) {
    // Six stars, exactly what the second chest asks for.
    Earned(3, 3, 0);
    StarChests::Reward reward = chests.Open(2);
    EXPECT_EQ(reward.outfit, &Sailor());
    EXPECT_EQ(reward.outfitPicture, "angler_hat_sailor");
    EXPECT_EQ(reward.coins, 0);
    EXPECT_EQ(Sailor().State(), ShopItemState::NotSelected) << "owned, not worn";
    // The unlocked state must reach the store too, or the outfit would be lost on the next start.
    EXPECT_EQ(Stored(Sailor()), "NotSelected");
    EXPECT_EQ(coins.Coins(), 0);

    // Another player bought it first: the chest pays coins.
    engine.Store().SetInt(StarChests::StoreKey(2), 0);
    // Restoring after the stored mark is set to 0 closes the chest again, while the skin stays
    // owned. The second opening therefore takes the coin branch and pays the 70 that were not paid
    // the first time.
    chests.RestoreFromStore();
    ASSERT_FALSE(chests.IsOpened(2));
    reward = chests.Open(2);
    EXPECT_EQ(reward.outfit, nullptr);
    EXPECT_EQ(reward.coins, 70);
    EXPECT_EQ(coins.Coins(), 70);
}

TEST_F(StarChestsTest, TheOpenedChestAndItsRewardReachTheDiskInOneWriteAndASecondWriterCannotCloseIt) {
    // The process id keeps test runs at the same time from sharing one file.
    const auto file =
        std::filesystem::temp_directory_path() / ("reelbay-chests-" + std::to_string(::getpid()) + ".json");
    std::filesystem::remove(file);
    {
        // Both stores load before any chest is opened, so the second holds an outdated view of the
        // file from here on.
        KeyValueStore first(file), second(file);
        first.SetInt(LevelStars::StoreKey(1), 3);
        ASSERT_TRUE(first.Flush());
        // The engine, the purse, the stars and the chests all have to move to the same store,
        // since the chest and its coins are expected in one write.
        engine.UseStore(first);
        coins.store = stars.store = chests.store = &first;
        stars.RestoreFromStore();
        chests.RestoreFromStore();
        ASSERT_EQ(chests.Open(1).coins, 40);
        // A new store reads the file as it is now. The test has not flushed since the opening, so
        // whatever is found here was written by Open itself.
        KeyValueStore disk(file);
        EXPECT_EQ(disk.GetInt(StarChests::StoreKey(1)), 1);
        EXPECT_EQ(disk.GetInt("PlayerCoins"), 40) << "the coins with the chest, without another flush";

        // A game that loaded before the chest was opened writes it as closed.
        chests.store = &second;
        chests.RestoreFromStore();
        second.SetInt(StarChests::StoreKey(1), 0);
        ASSERT_TRUE(second.Flush());
        // The flush of the second store meets a 1 on disk and its own 0, and the opened mark wins.
        // Otherwise the chest could be opened and paid again.
        EXPECT_EQ(KeyValueStore(file).GetInt(StarChests::StoreKey(1)), 1) << "still opened";
    }
    std::filesystem::remove(file);
}

TEST_F(StarChestsTest, BrokenChestDataIsRefusedWithOneLineNamingTheValue) {
    struct Case {
        const char* json;
        const char* names;
    };
    const Case cases[] = {
        {R"({"starsPerChest": 3, "chests": [{"coins": 1}, {"coins": 2}]})", "expected 3 chests"},
        {R"({"starsPerChest": 0, "chests": []})", "starsPerChest"},
        {R"({"starsPerChest": 3, "chests": [{"coins": 0}, {"coins": 2}, {"coins": 3}]})", "chests[0].coins"},
        {R"({"starsPerChest": 3, "chests": [{"coins": 1}, {"outfit": "Nobody", "picture": "p", "coins": 2},
            {"coins": 3}]})",
         "chests[1].outfit"},
        {R"({"starsPerChest": 3, "chests": [{"coins": 1}, {"outfit": "BrunoSailor", "coins": 2}, {"coins": 3}]})",
         "chests[1].picture: missing"},
        {R"({"starsPerChest": 3, "chests": [{"coins": 1, "picture": "p"}, {"coins": 2}, {"coins": 3}]})",
         "chests[0].picture"},
        {R"({"starsPerChest": 3, "chests": [{"coins": 1, "gems": 2}, {"coins": 2}, {"coins": 3}]})", "gems"},
    };
    for (const Case& c : cases) {
        StarChests fresh;
        std::string error;
        EXPECT_FALSE(fresh.LoadFromJson(c.json, "chests.json", 9, {bruno, ice}, &error)) << c.json;
        EXPECT_NE(error.find(c.names), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        // Searching backwards from position 0 can only match at the very start, so the line has to
        // begin with the file name.
        EXPECT_EQ(error.rfind("chests.json", 0), 0u) << error;
        // A refused load leaves no chests behind, not even those listed before the broken one.
        EXPECT_EQ(fresh.Count(), 0);
    }
}

} // namespace
} // namespace reelbay
