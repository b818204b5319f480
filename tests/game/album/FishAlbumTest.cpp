/*
 * Plays catches into an album and checks what it counts, stores and pays. The fixture keeps one
 * store and one purse for a whole test, while Start replaces the album and restores it from that
 * store. What holds after a second Start has therefore come through the saved keys.
 */
#include "game/album/FishAlbum.h"

#include "engine/base/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/state/PlayerCoins.h"

#include <gtest/gtest.h>

namespace reelbay {
namespace {

constexpr int kMinnow = 1;
constexpr int kGoby = 3;
constexpr int kShoe = 101;

// Two seas that share the minnow: the lagoon of minnow and shoe, the reef of minnow and goby.
class FishAlbumTest : public ::testing::Test {
protected:
    // Coins and album write to the same store, so a test can check rewards there too.
    FishAlbumTest() {
        Log::SetConsoleQuiet(true);
        coins.playerCoinsStoreKey = "PlayerCoins";
        coins.store = &store;
    }

    // A fresh album on the store, as a new start of the game makes it.
    FishAlbum& Start() {
        // Destroys the album before it, so a reference from an earlier Start must not be used
        // after this.
        album = std::make_unique<FishAlbum>();
        album->store = &store;
        album->playerCoins = &coins;
        // Kinds and seas must be in place before the restore, because the saved keys are built
        // from their names, as in AlbumCaught_Fish_Small1 and AlbumSeaPaid_bg_lagoon.
        album->kinds = {
            {kMinnow, "Fish_Small1", 8, 12}, {kGoby, "Fish_Small3", 7, 11}, {kShoe, "Shoe", 24, 30}};
        album->seas = {{"bg_lagoon", {kMinnow, kShoe}, 100}, {"bg_reef", {kMinnow, kGoby}, 150}};
        album->RestoreFromStore();
        return *album;
    }

    // Declared first and so destroyed last, since the coins and the album hold pointers to it.
    KeyValueStore store;
    PlayerCoins coins;
    std::unique_ptr<FishAlbum> album;
};

TEST_F(FishAlbumTest, ACatchCountsItsKindAndKeepsTheLongest) {
    FishAlbum& a = Start();
    EXPECT_TRUE(a.IsNew(kMinnow));
    int longest = 0;
    // The salt alone decides the length within 8 to 12, so these forty catches give the same
    // result on every run.
    for (uint64_t salt = 0; salt < 40; ++salt) {
        const int length = a.Record(kMinnow, salt);
        EXPECT_GE(length, 8);
        EXPECT_LE(length, 12);
        longest = std::max(longest, length);
    }
    EXPECT_EQ(longest, 12) << "forty catches reach the top of the range";
    EXPECT_FALSE(a.IsNew(kMinnow));
    EXPECT_EQ(a.Find(kMinnow)->caught, 40);
    EXPECT_EQ(a.Find(kMinnow)->largest, longest);
    EXPECT_EQ(store.GetInt("AlbumCaught_Fish_Small1"), 40);
    EXPECT_EQ(store.GetInt("AlbumLargest_Fish_Small1"), longest);
    EXPECT_EQ(a.Record(kMinnow, 7), a.Record(kMinnow, 7)) << "the same salt, the same length";
    EXPECT_TRUE(a.IsNew(kGoby));
    EXPECT_EQ(a.Found(), 1);
}

TEST_F(FishAlbumTest, AKindWithoutACardIsNotStored) {
    FishAlbum& a = Start();
    // 105 is in none of the album's kinds: the length comes back as 0, it doesn't count as new,
    // and no unseen mark is written.
    EXPECT_EQ(a.Record(105, 1), 0);
    EXPECT_FALSE(a.IsNew(105));
    EXPECT_FALSE(a.HasUnseen());
    EXPECT_FALSE(store.HasKey("AlbumUnseen"));
}

TEST_F(FishAlbumTest, TheAlbumSurvivesARestartWithItsUnseenMark) {
    Start().Record(kGoby, 3);
    FishAlbum& again = Start();
    EXPECT_EQ(again.Find(kGoby)->caught, 1);
    EXPECT_GE(again.Find(kGoby)->largest, 7);
    EXPECT_TRUE(again.HasUnseen());
    again.MarkSeen();
    EXPECT_FALSE(Start().HasUnseen());
    // The goby was already caught before the restart, so this second catch must not set the mark
    // again.
    Start().Record(kGoby, 4);
    EXPECT_FALSE(album->HasUnseen()) << "only a first catch is news";
}

TEST_F(FishAlbumTest, ASeasSetPaysOnceEvenAcrossRestarts) {
    FishAlbum& a = Start();
    a.Record(kMinnow, 1);
    EXPECT_EQ(coins.Coins(), 0);
    // The shoe completes the lagoon's minnow and shoe, and the reward comes within this call.
    a.Record(kShoe, 2);
    EXPECT_EQ(coins.Coins(), 100) << "the lagoon's set is complete";
    a.Record(kShoe, 3);
    a.Record(kMinnow, 4);
    EXPECT_EQ(coins.Coins(), 100);
    EXPECT_EQ(a.FoundIn(a.seas[1]), 1);

    FishAlbum& again = Start();
    EXPECT_TRUE(again.seas[0].paid);
    // The paid mark was read back from the store, so another shoe in the complete lagoon adds
    // nothing.
    again.Record(kShoe, 5);
    EXPECT_EQ(coins.Coins(), 100);
    // The minnow from before the restart counts here too: with the goby the reef is complete, and
    // 100 + 150 = 250.
    again.Record(kGoby, 6);
    EXPECT_EQ(coins.Coins(), 250) << "the reef's, which shares the minnow";
    EXPECT_EQ(store.GetInt("PlayerCoins"), 250);
}

TEST_F(FishAlbumTest, ASaveWithoutTheAlbumIsAnEmptyAlbumAndKeepsItsCoins) {
    store.SetInt("PlayerCoins", 345);
    store.SetInt("GameDataMaxLevel", 12);
    // The coins were set up before the store held 345, so they have to read it now.
    coins.RestoreFromStore();
    FishAlbum& a = Start();
    EXPECT_EQ(a.Found(), 0);
    EXPECT_FALSE(a.HasUnseen());
    for (const FishAlbum::Sea& sea : a.seas)
        EXPECT_FALSE(sea.paid);
    EXPECT_EQ(coins.Coins(), 345);
    EXPECT_EQ(store.GetInt("GameDataMaxLevel"), 12);
}

TEST_F(FishAlbumTest, ValuesOutOfRangeReadAsNone) {
    // Each value is judged by itself: the count of -4 reads as 0 and the mark of 7 as unpaid,
    // while the length of 11 is kept. With a count of 0 the kind is still new, whatever its length
    // says.
    store.SetInt("AlbumCaught_Fish_Small1", -4);
    store.SetInt("AlbumLargest_Fish_Small1", 11);
    store.SetInt("AlbumSeaPaid_bg_lagoon", 7);
    FishAlbum& a = Start();
    EXPECT_EQ(a.Find(kMinnow)->caught, 0);
    EXPECT_EQ(a.Find(kMinnow)->largest, 11);
    EXPECT_FALSE(a.seas[0].paid);
    EXPECT_TRUE(a.IsNew(kMinnow));
}

} // namespace
} // namespace reelbay
