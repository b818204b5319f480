/*
 * Checks the life of a shop item's state: read from the key-value store, changed by buying and
 * selecting, and written back at once or when the sources are destroyed. The tests set up stored
 * text first, then restore items directly or through CreateSources, and compare the state in
 * memory with what Stored finds under the item's key. The last tests cover the repair that makes
 * sure a list of items always ends up with a selected one.
 */
#include "game/shop/ShopItem.h"

#include "ShopTestWorld.h"
#include "engine/base/Log.h"
#include "game/state/PlayerCoins.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>

namespace reelbay {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

TEST(ShopItemStateTest, NamesAndNumbersConvertBothWays) {
    struct Case {
        const char* text;
        std::optional<ShopItemState> expected;
    };
    // Names must match exactly, including case. Numbers may have leading zeros, so 01 is read as
    // 1, NotSelected. Signs, spaces, decimals, values above 2 and a number too long for an integer
    // give no state at all.
    for (const Case& c :
         {Case{"NotPurchased", ShopItemState::NotPurchased}, Case{"NotSelected", ShopItemState::NotSelected},
          Case{"Selected", ShopItemState::Selected}, Case{"0", ShopItemState::NotPurchased},
          Case{"2", ShopItemState::Selected}, Case{"01", ShopItemState::NotSelected},
          Case{"selected", std::nullopt}, Case{"SELECTED", std::nullopt}, Case{" Selected", std::nullopt},
          Case{"3", std::nullopt}, Case{"-1", std::nullopt}, Case{"+1", std::nullopt},
          Case{"1.0", std::nullopt}, Case{"1 ", std::nullopt}, Case{"", std::nullopt},
          Case{"99999999999999999999", std::nullopt}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseShopItemState(c.text), c.expected);
    }
    // Each name that is written must parse back to the same state, or a saved item would be lost
    // on the next restore.
    for (auto s : {ShopItemState::NotPurchased, ShopItemState::NotSelected, ShopItemState::Selected})
        EXPECT_EQ(ParseShopItemState(ShopItemStateName(s)), s);
}

class ShopItemTest : public test::ShopTestWorld {
protected:
    // The wallet uses the same store as the items, so one store shows both sides of a purchase.
    ShopItemTest() {
        wallet.SetAssetName("Coins");
        wallet.playerCoinsStoreKey = "Coins";
        wallet.store = &engine.Store();
    }
    PlayerCoins wallet;
};

TEST_F(ShopItemTest, PurchaseNeedsTheWholePrice) {
    Skin& sailor = *bruno->skins[1];
    sailor.RestoreFromStore();

    // One coin short of the price of 80. The refusal must leave the coins, the state and the store
    // untouched.
    wallet.Increase(79);
    EXPECT_FALSE(sailor.TryToPurchase(wallet));
    EXPECT_EQ(wallet.Coins(), 79);
    EXPECT_EQ(sailor.State(), ShopItemState::NotPurchased);
    EXPECT_EQ(Stored(sailor), "<absent>");

    wallet.Increase(1);
    EXPECT_TRUE(sailor.TryToPurchase(wallet));
    EXPECT_EQ(wallet.Coins(), 0);
    // The spent coins are saved by the purchase itself, with no separate save call.
    EXPECT_EQ(engine.Store().GetInt("Coins"), 0);
    EXPECT_EQ(sailor.State(), ShopItemState::NotSelected); // bought, not yet worn
    EXPECT_EQ(Stored(sailor), "NotSelected");
}

TEST_F(ShopItemTest, SelectAndUnselectLeaveANotPurchasedItemAlone) {
    Skin& sailor = *bruno->skins[1];
    sailor.RestoreFromStore();
    // An item that is not owned cannot change between selected and unselected, and the attempt
    // must not create a store entry either.
    sailor.Select();
    sailor.Unselect();
    EXPECT_EQ(sailor.State(), ShopItemState::NotPurchased);
    EXPECT_EQ(Stored(sailor), "<absent>");

    wallet.Increase(100);
    ASSERT_TRUE(sailor.TryToPurchase(wallet));
    sailor.Select();
    EXPECT_EQ(Stored(sailor), "Selected");
    sailor.Unselect();
    EXPECT_EQ(Stored(sailor), "NotSelected");
}

TEST_F(ShopItemTest, RestoreParsesTheStoredNameAndFallsBackOnBadText) {
    struct Case {
        const char* stored; // null: key absent
        ShopItemState expected;
        bool error;
    };
    // Absent and unreadable text both end at NotPurchased for this item, but only unreadable text
    // is logged as an error. The number 1 is accepted without complaint.
    for (const Case& c :
         {Case{nullptr, ShopItemState::NotPurchased, false}, Case{"Selected", ShopItemState::Selected, false},
          Case{"1", ShopItemState::NotSelected, false}, Case{"selected", ShopItemState::NotPurchased, true},
          Case{"Sold out\n", ShopItemState::NotPurchased, true}}) {
        SCOPED_TRACE(c.stored ? c.stored : "absent");
        Character& item = *ice;
        // Removes the previous case's text, without which the absent case would never really be
        // absent.
        engine.Store().DeleteKey(item.shopItemStoreKey);
        if (c.stored)
            engine.Store().SetString(item.shopItemStoreKey, c.stored);

        Log::Capture log;
        item.RestoreFromStore();

        EXPECT_EQ(item.State(), c.expected);
        const auto lines = log.Lines();
        if (c.error) {
            // A failed parse logs the error first and then the usual line with the state that was
            // settled on.
            ASSERT_EQ(lines.size(), 2u);
            EXPECT_THAT(lines[0], StartsWith("Error in ShopItem DataAsset with name: Ice restore State from "
                                             "KeyValueStore failed"));
            // The stored text ends in a line break, which must not split the log entry.
            EXPECT_THAT(lines[0], Not(HasSubstr("\n")));
        } else {
            ASSERT_EQ(lines.size(), 1u);
        }
        EXPECT_EQ(lines.back(), std::string("ShopItem DataAsset with name: Ice restore State ") +
                                    std::string(ShopItemStateName(c.expected)) + " from KeyValueStore");
    }
    // Restoring never writes: a never-saved item keeps its key absent.
    engine.Store().DeleteKey(ice->shopItemStoreKey);
    ice->RestoreFromStore();
    EXPECT_EQ(Stored(*ice), "<absent>");
}

TEST_F(ShopItemTest, WithoutTheSaveFlagAPurchaseIsWrittenWhenTheSourceGoes) {
    ice->saveWhenStateChanged = false;
    CreateSources();
    wallet.Increase(500);
    ASSERT_TRUE(ice->TryToPurchase(wallet));
    EXPECT_EQ(ice->State(), ShopItemState::NotSelected);
    // Without the flag the purchase exists only in memory until the sources are destroyed.
    EXPECT_EQ(Stored(*ice), "<absent>");

    DestroySources();
    EXPECT_EQ(Stored(*ice), "NotSelected");
    EXPECT_EQ(Stored(*bruno), "Selected");
    EXPECT_EQ(Stored(*ice->skins[0]), "Selected"); // every character's skins, not only the selected one's
    // Destroying the sources writes every item, even one that was never bought or changed.
    EXPECT_EQ(Stored(*ice->skins[1]), "NotPurchased");
}

TEST_F(ShopItemTest, SourcesRestoreOnCreationAndFollowTheSelectedCharacter) {
    // The stored states have to be in place before CreateSources, which reads them. Bruno has no
    // entry and falls back to his default, Selected.
    engine.Store().SetString(ice->shopItemStoreKey, "NotSelected");
    engine.Store().SetString(ice->skins[1]->shopItemStoreKey, "Selected");
    engine.Store().SetString(ice->skins[0]->shopItemStoreKey, "NotSelected");
    CreateSources();

    EXPECT_EQ(characters->SelectedCharacter(), bruno);
    EXPECT_THAT(characters->GetShopItems(), ElementsAre(bruno, ice));
    EXPECT_THAT(skins->GetShopItems(), ElementsAre(bruno->skins[0], bruno->skins[1]));

    // What the shop does on a select click: select, then unselect the other owned items.
    ice->Select();
    // Until this call both characters are selected; afterwards Ice is the only one.
    bruno->Unselect();
    EXPECT_EQ(characters->SelectedCharacter(), ice);
    // The skins source looks up the selected character on each call, so its list changes without
    // being created again.
    EXPECT_THAT(skins->GetShopItems(), ElementsAre(ice->skins[0], ice->skins[1]));
    EXPECT_EQ(ice->SelectedSkin(), ice->skins[1]);
}

TEST_F(ShopItemTest, MissingSelectionFallsBackToAnOwnedOrTheFirstItem) {
    struct Case {
        const char* name;
        std::vector<std::pair<ShopItem*, const char*>> stored;
        Character* expectedCharacter;
        Skin* expectedBrunoSkin;
        int fallbackLines;
    };
    // The first owned item is preferred, and if none is owned the first item is taken. In the
    // third case Ice is the only owned character and skins[1] the only owned Bruno skin, so each
    // list logs one repair, 2 in all. In the last case unreadable text counts as NotPurchased even
    // for items whose default is Selected, which is why both lists need a repair there, while the
    // fresh store needs none.
    const std::vector<Case> cases = {
        {"fresh store", {}, bruno, bruno->skins[0], 0},
        {"owned character, none selected",
         {{bruno, "NotSelected"}, {ice, "NotSelected"}},
         bruno,
         bruno->skins[0],
         1},
        {"only the second owned",
         {{bruno, "NotPurchased"},
          {ice, "NotSelected"},
          {bruno->skins[0], "NotPurchased"},
          {bruno->skins[1], "NotSelected"}},
         ice,
         bruno->skins[1],
         2},
        {"nothing owned, text unreadable",
         {{bruno, "selected"},
          {ice, "NotPurchased"},
          {bruno->skins[0], "?"},
          {bruno->skins[1], "NotPurchased"}},
         bruno,
         bruno->skins[0],
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // DestroySources at the end of the previous case wrote all its states, and they would
        // otherwise count as saved ones here.
        engine.Store().DeleteAll();
        for (auto& [item, text] : c.stored)
            engine.Store().SetString(item->shopItemStoreKey, text);

        Log::Capture log;
        CreateSources();

        EXPECT_EQ(characters->SelectedCharacter(), c.expectedCharacter);
        EXPECT_EQ(bruno->SelectedSkin(), c.expectedBrunoSkin);
        // No case stores anything for Ice's skins, so their defaults must still give a selected
        // one.
        EXPECT_NE(ice->SelectedSkin(), nullptr);
        // A repair is written at once by items that save on change; a fresh store stays unwritten.
        EXPECT_EQ(Stored(*c.expectedCharacter), c.fallbackLines > 0 ? "Selected" : "<absent>");
        int fallbacks = 0;
        for (const auto& line : log.Lines())
            fallbacks += line.rfind("ShopItem: no Selected item among ", 0) == 0 ? 1 : 0;
        EXPECT_EQ(fallbacks, c.fallbackLines);
        DestroySources();
    }
}

TEST_F(ShopItemTest, FallbackLineNamesTheListAndTheItem) {
    engine.Store().SetString(bruno->shopItemStoreKey, "NotPurchased");
    bruno->saveWhenStateChanged = false;
    Log::Capture log;
    CreateSources();
    // Neither character is owned, so the repair takes the first and also makes it owned, which the
    // message has to say.
    EXPECT_TRUE(
        log.Contains("ShopItem: no Selected item among the characters in the store; selecting the first "
                     "item, now owned, Bruno"));
    EXPECT_EQ(bruno->State(), ShopItemState::Selected);
    EXPECT_EQ(Stored(*bruno), "NotPurchased"); // not written: it does not save on change
}

} // namespace
} // namespace reelbay
