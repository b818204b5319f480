/*
 * Exercises the coin balance against a real in-memory store and a real event. Increase is checked
 * for three results at once: the balance, the stored number and how often the update event was
 * raised. The restore tests go the other way, from a number in the store to the balance.
 */
#include "game/state/PlayerCoins.h"

#include "engine/base/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/events/GameEvent.h"

#include <gtest/gtest.h>
#include <limits>

namespace reelbay {
namespace {

// Counts raises; a test that makes several changes sets raises back to 0 between them.
struct Counter : IEventListener {
    void OnEventRaised() override { ++raises; }
    int raises = 0;
};

class PlayerCoinsTest : public ::testing::Test {
protected:
    PlayerCoinsTest() {
        coins.SetAssetName("Coins");
        coins.playerCoinsStoreKey = "PlayerCoins";
        coins.saveWhenCoinsChanged = true;
        coins.playerCoinsUpdateEvent = &updated;
        coins.store = &store;
        updated.RegisterListener(&counter);
    }

    KeyValueStore store;
    GameEvent updated;
    Counter counter;
    PlayerCoins coins;
};

// The amount may be negative. The sum is held between 0 and the int32 maximum: 30 - 50 gives 0,
// and kMax - 5 + kMax gives kMax instead of wrapping round. The event depends on the amount and
// not on the change, so 0 - 1 still raises once though the balance stays 0.
TEST_F(PlayerCoinsTest, IncreaseClampsWritesAndRaisesOnlyForNonZeroAmounts) {
    struct Case {
        int32_t start;
        int32_t amount;
        int32_t expected;
        int raises;
    };
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    for (const Case& c :
         {Case{30, -50, 0, 1}, Case{30, 0, 30, 0}, Case{30, 25, 55, 1}, Case{0, -1, 0, 1},
          Case{kMax - 5, kMax, kMax, 1}, Case{5, std::numeric_limits<int32_t>::min(), 0, 1}}) {
        SCOPED_TRACE(testing::Message() << c.start << " + " << c.amount);
        store.SetInt("PlayerCoins", c.start);
        coins.RestoreFromStore();
        // The start value went in through the store, so the key is removed again. Otherwise a
        // skipped write would go unnoticed where start and result are equal, as in 30 + 0.
        store.DeleteKey("PlayerCoins");
        // Reset after the restore, so that raises counts those from Increase alone.
        counter.raises = 0;

        coins.Increase(c.amount);

        EXPECT_EQ(coins.Coins(), c.expected);
        EXPECT_EQ(store.GetInt("PlayerCoins", -1), c.expected); // written even for 0
        EXPECT_EQ(counter.raises, c.raises);
    }
}

TEST_F(PlayerCoinsTest, WithoutTheSaveFlagOnlyMemoryChanges) {
    coins.saveWhenCoinsChanged = false;
    coins.Increase(40);
    EXPECT_EQ(coins.Coins(), 40);
    EXPECT_FALSE(store.HasKey("PlayerCoins"));
    EXPECT_EQ(counter.raises, 1);
}

TEST_F(PlayerCoinsTest, LogsSaveAndRestoreLines) {
    Log::Capture log;
    coins.Increase(42);
    EXPECT_TRUE(log.Contains("PlayerCoins DataAsset with name: Coins save 42 coins to KeyValueStore"));

    store.SetInt("PlayerCoins", 17);
    coins.RestoreFromStore();
    EXPECT_EQ(coins.Coins(), 17);
    EXPECT_TRUE(log.Contains("PlayerCoins DataAsset with name: Coins restore 17 coins from KeyValueStore"));
}

// The balance is first brought to 10, so the 0 that follows must come from the restore and not
// from a fresh object.
TEST_F(PlayerCoinsTest, RestoreReadsAbsentAsZeroAndNeverGoesNegative) {
    coins.Increase(10);
    store.DeleteKey("PlayerCoins");
    coins.RestoreFromStore();
    EXPECT_EQ(coins.Coins(), 0);

    store.SetInt("PlayerCoins", -30);
    coins.RestoreFromStore();
    EXPECT_EQ(coins.Coins(), 0);
}

} // namespace
} // namespace reelbay
