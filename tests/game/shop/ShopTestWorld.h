/*
 * Builds the small shop the tests run on: characters and skins are created as engine assets, all
 * configured through one helper and tied to the engine's own store. Construction only prepares the
 * items. A test calls CreateSources when it wants the two source components live, and
 * DestroySources to take them down, then looks at what reached the store through Stored.
 */
#pragma once

#include "engine/core/Engine.h"
#include "game/shop/Character.h"
#include "game/shop/CharactersShopItems.h"
#include "game/shop/Skin.h"
#include "game/shop/SkinsShopItems.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace reelbay::test {

// Two characters with two skins each, as a fresh store's designer defaults would have them:
// Bruno and his Plain skin selected, everything else NotPurchased.
class ShopTestWorld : public ::testing::Test {
protected:
    ShopTestWorld() {
        bruno = &MakeCharacter("Bruno", 0, ShopItemState::Selected);
        ice = &MakeCharacter("Ice", 200, ShopItemState::NotPurchased);
        for (Character* c : {bruno, ice}) {
            // The Plain skin defaults to Selected for Ice as well as Bruno, so IcePlain is
            // Selected by default while Ice is NotPurchased.
            c->skins.push_back(&MakeSkin(c->AssetName() + "Plain", 0, ShopItemState::Selected));
            c->skins.push_back(&MakeSkin(c->AssetName() + "Sailor", 80, ShopItemState::NotPurchased));
        }
    }

    Character& MakeCharacter(const std::string& name, int32_t price, ShopItemState defaultState) {
        Character& c = engine.Assets().Create<Character>(name);
        Configure(c, price, defaultState);
        return c;
    }
    Skin& MakeSkin(const std::string& name, int32_t price, ShopItemState defaultState) {
        Skin& s = engine.Assets().Create<Skin>(name);
        Configure(s, price, defaultState);
        return s;
    }
    void Configure(ShopItem& item, int32_t price, ShopItemState defaultState) {
        item.price = price;
        item.defaultValueWhenNoSaveFound = defaultState;
        // The key follows from the asset name, so "BrunoSailor" is stored under "ShopBrunoSailor"
        // and two items with different names never share a key.
        item.shopItemStoreKey = "Shop" + item.AssetName();
        item.saveWhenStateChanged = true;
        item.store = &engine.Store();
    }

    // The two sources on one object, wired while it is inactive, then created.
    void CreateSources() {
        SceneObject& object = engine.CreateObject("ShopItems");
        object.SetActive(false);
        characters = &object.AddComponent<CharactersShopItems>();
        characters->characters = {bruno, ice};
        skins = &object.AddComponent<SkinsShopItems>();
        skins->charactersShopItems = characters;
        object.SetActive(true);
    }
    // Needs CreateSources first, since it reaches the object through characters. Both components
    // sit on that object, so one Destroy covers them, and the pointers are cleared because they
    // would dangle.
    void DestroySources() {
        engine.Destroy(characters->Object());
        engine.Step();
        characters = nullptr;
        skins = nullptr;
    }

    // The "<absent>" marker lets a test tell a key that was never written from one holding some
    // text.
    std::string Stored(const ShopItem& item) {
        return engine.Store().HasKey(item.shopItemStoreKey) ? engine.Store().GetString(item.shopItemStoreKey)
                                                            : "<absent>";
    }

    Engine engine;
    Character* bruno = nullptr;
    Character* ice = nullptr;
    CharactersShopItems* characters = nullptr;
    SkinsShopItems* skins = nullptr;
};

} // namespace reelbay::test
