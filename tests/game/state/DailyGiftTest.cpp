/*
 * Checks the daily gift, whose payment grows with a streak of seven steps. A test sets the date
 * string and collects; the gift compares that day with the last one in the store, picks the step
 * and pays into the purse. Last day and step both live in the store, so a new object or a doctored
 * value there changes what the next visit pays.
 */
#include "game/state/DailyGift.h"

#include "engine/base/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/state/PlayerCoins.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace reelbay {
namespace {

class DailyGiftTest : public ::testing::Test {
protected:
    DailyGiftTest() {
        Log::SetConsoleQuiet(true);
        coins.playerCoinsStoreKey = "PlayerCoins";
        coins.store = &store;
        gift.store = &store;
        gift.playerCoins = &coins;
        // The date string is read on each call, so a test moves the clock by assigning to date.
        gift.today = [this] { return *CalendarDay::Parse(date); };
    }

    // Opens the coin window on `day` and collects; what it paid.
    int32_t CollectOn(const std::string& day) {
        date = day;
        return gift.Collect();
    }

    std::string date = "2026-01-01";
    KeyValueStore store;
    PlayerCoins coins;
    DailyGift gift;
};

TEST_F(DailyGiftTest, TheStreakRisesDayByDayStepsBackOneAfterAMissedDayAndNeverPaysTwiceADay) {
    struct Visit {
        const char* day;
        int32_t paid;
    };
    // The steps pay 20, 30, 40, 50, 60, 80 and 120. After step 7 on 2026-01-08 the missed day
    // leads to step 6 and 80, the next day to step 7 and 120. The gaps before 2026-01-20 and
    // 2026-01-31 take one step each, to 80 and then 60.
    const std::vector<Visit>
        visits{
            {"2026-01-01", 20},  {"2026-01-01", 0},   {"2026-01-02", 30},
            {"2026-01-03", 40},  {"2026-01-04", 50},  {"2026-01-05", 60},
            {"2026-01-06", 80},  {"2026-01-07", 120}, {"2026-01-08", 120}, // the last step repeats
            {"2026-01-10", 80},                                            // one day missed: one step back
            {"2026-01-11", 120}, {"2026-01-20", 80}, // many days missed: still only one step
            {"2026-01-31", 60},  {"2026-02-01", 80}, // across the month's end
        };
    int32_t total = 0;
    for (const Visit& visit : visits) {
        SCOPED_TRACE(visit.day);
        EXPECT_EQ(CollectOn(visit.day), visit.paid);
        EXPECT_FALSE(gift.IsReady()) << "collected today";
        total += visit.paid;
        EXPECT_EQ(coins.Coins(), total);
        // The purse must already have stored the sum, not just hold it in memory.
        EXPECT_EQ(store.GetInt("PlayerCoins"), total);
    }
}

TEST_F(DailyGiftTest, AClockSetBackPaysNothingUntilTheDayAfterTheLastGift) {
    ASSERT_EQ(CollectOn("2026-05-10"), 20);
    ASSERT_EQ(CollectOn("2026-05-11"), 30);
    // The last entry is the day of the last gift itself, which is refused just like the earlier
    // ones.
    for (const char* earlier : {"2026-05-10", "2026-05-01", "2025-12-31", "2026-05-11"}) {
        SCOPED_TRACE(earlier);
        date = earlier;
        EXPECT_FALSE(gift.IsReady());
        EXPECT_EQ(gift.Collect(), 0);
    }
    EXPECT_EQ(coins.Coins(), 50);
    // Back to the right date: the streak goes on as if the clock had never moved.
    EXPECT_EQ(CollectOn("2026-05-12"), 40);
}

TEST_F(DailyGiftTest, TheDayAndTheStepComeBackFromTheStore) {
    ASSERT_EQ(CollectOn("2026-01-01"), 20);
    ASSERT_EQ(CollectOn("2026-01-02"), 30);
    DailyGift again; // a second run on the same save
    again.store = &store;
    again.playerCoins = &coins;
    // The copied function still reads this fixture's date, so both objects see the same day.
    again.today = gift.today;
    EXPECT_FALSE(again.IsReady());
    date = "2026-01-03";
    // StreakDay and Coins tell what a visit today would bring before anything is collected: step
    // 3, worth 40.
    EXPECT_EQ(again.StreakDay(), 3);
    EXPECT_EQ(again.Coins(), 40);
}

TEST_F(DailyGiftTest, AStoredStepOutsideTheStreakIsTakenAsTheNearestStep) {
    struct Case {
        int32_t stored;
        int32_t nextDayPays;
    };
    Log::Capture log;
    for (const Case c : {Case{0, 30}, Case{-5, 30}, Case{99, 120}}) {
        SCOPED_TRACE(c.stored);
        // The last gift is set to the day before the visit, so the streak moves one step up from
        // the corrected value: 0 and -5 become 1 and pay step 2, while 99 becomes 7 and stays
        // there.
        store.SetInt(DailyGift::kLastDayKey, CalendarDay::Parse("2026-01-01")->Days());
        store.SetInt(DailyGift::kStreakDayKey, c.stored);
        EXPECT_EQ(CollectOn("2026-01-02"), c.nextDayPays);
    }
    EXPECT_TRUE(log.Contains("DailyGift: DailyGiftStreakDay is 0, not a step from 1 to 7; taken as 1"));
}

} // namespace
} // namespace reelbay
