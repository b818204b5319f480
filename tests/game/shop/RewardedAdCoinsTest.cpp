/*
 * Checks the daily limit on coins paid for watched ads. The tests move a pretend calendar by
 * changing one date string, call PayForAd and compare the payment, the ads left and the purse. The
 * day and the count live in the store, so a second object on the same store continues where the
 * first stopped.
 */
#include "game/shop/RewardedAdCoins.h"

#include "engine/base/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/state/PlayerCoins.h"

#include <gtest/gtest.h>
#include <string>

namespace reelbay {
namespace {

class RewardedAdCoinsTest : public ::testing::Test {
protected:
    RewardedAdCoinsTest() {
        Log::SetConsoleQuiet(true);
        coins.playerCoinsStoreKey = "PlayerCoins";
        coins.store = &store;
        Configure(ads);
    }
    void Configure(RewardedAdCoins& target) {
        target.store = &store;
        target.playerCoins = &coins;
        // Reads the date string at every call, so assigning to date is all it takes to move the
        // clock for each configured object.
        target.today = [this] { return *CalendarDay::Parse(date); };
    }
    // Watches one ad to the end on `day`; what it paid.
    int32_t WatchOn(const std::string& day) {
        date = day;
        return ads.PayForAd();
    }

    std::string date = "2026-01-01";
    KeyValueStore store;
    PlayerCoins coins;
    RewardedAdCoins ads;
};

TEST_F(RewardedAdCoinsTest, ThreeAdsPayADayAndTheNextDayPaysThreeMore) {
    struct Watch {
        const char* day;
        int32_t paid;
        int leftAfter;
    };
    // An unused ad is not carried over: 2026-01-02 ends with two left, yet 2026-01-05 starts again
    // from three.
    const Watch watches[] = {
        {"2026-01-01", 50, 2}, {"2026-01-01", 50, 1}, {"2026-01-01", 50, 0}, {"2026-01-01", 0, 0},
        {"2026-01-02", 50, 2}, {"2026-01-05", 50, 2}, // a day or days later: a new day's three
        {"2026-01-05", 50, 1},
    };
    int32_t total = 0;
    for (const Watch& w : watches) {
        SCOPED_TRACE(w.day);
        EXPECT_EQ(WatchOn(w.day), w.paid);
        EXPECT_EQ(ads.AdsLeftToday(), w.leftAfter);
        total += w.paid;
        EXPECT_EQ(coins.Coins(), total);
    }
}

TEST_F(RewardedAdCoinsTest, ARestartKeepsTheDaysCountAndAClockSetBackPaysNothing) {
    ASSERT_EQ(WatchOn("2026-05-10"), 50);
    ASSERT_EQ(WatchOn("2026-05-10"), 50);
    RewardedAdCoins again; // a second run on the same save
    Configure(again);
    EXPECT_EQ(again.AdsLeftToday(), 1);
    EXPECT_EQ(again.PayForAd(), 50);
    EXPECT_EQ(again.PayForAd(), 0);
    // Days before the stored one offer no ads at all, so turning the clock back cannot open a new
    // day's three.
    for (const char* earlier : {"2026-05-09", "2025-12-31"}) {
        SCOPED_TRACE(earlier);
        date = earlier;
        EXPECT_EQ(again.AdsLeftToday(), 0);
        EXPECT_EQ(again.PayForAd(), 0);
    }
    EXPECT_EQ(coins.Coins(), 150);
    // This goes through the first object, though the second made the last payments. Both work from
    // the stored day.
    EXPECT_EQ(WatchOn("2026-05-11"), 50) << "the day after, as if the clock had never moved";
}

TEST_F(RewardedAdCoinsTest, ABrokenStoredCountIsNamedOnceAndNeverPaysMoreThanTheDaysAds) {
    Log::Capture log;
    date = "2026-02-02";
    // The count applies to the stored day only, so that day must be today for the broken value to
    // matter.
    store.SetInt(RewardedAdCoins::kDayKey, CalendarDay::Parse(date)->Days());
    store.SetInt(RewardedAdCoins::kCountKey, -7);
    EXPECT_EQ(ads.AdsLeftToday(), 3);
    EXPECT_EQ(ads.AdsLeftToday(), 3);
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_NE(log.Warnings()[0].find("RewardedAdCoins: RewardedAdCount is -7, not 0 to 3 ads; taken as 0"),
              std::string::npos);
    // Too large a count reads as all ads used, while a negative one reads as none used.
    store.SetInt(RewardedAdCoins::kCountKey, 99);
    EXPECT_EQ(ads.PayForAd(), 0);
}

} // namespace
} // namespace reelbay
