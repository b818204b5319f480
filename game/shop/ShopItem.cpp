/*
 * Keeps one item's state in step with the key-value store under the item's own key.
 * RestoreFromStore reads the state and registers the merge rule, later changes go through
 * ChangeState, and EnsureSelection then checks a whole restored list. Selecting touches this item
 * alone, so unselecting the previous one is up to the caller.
 */
#include "game/shop/ShopItem.h"

#include "engine/base/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/state/PlayerCoins.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace reelbay {

void ShopItem::Select() {
    if (state == ShopItemState::NotPurchased)
        return;
    ChangeState(ShopItemState::Selected);
}

void ShopItem::Unselect() {
    if (state == ShopItemState::NotPurchased)
        return;
    ChangeState(ShopItemState::NotSelected);
}

bool ShopItem::TryToPurchase(PlayerCoins& playerCoins) {
    // Having exactly the price is enough.
    if (playerCoins.Coins() < price)
        return false;
    playerCoins.Increase(-price);
    ChangeState(ShopItemState::NotSelected);
    // The price and the item's new state reach the disk together: a crash must not leave coins
    // spent on an item the player does not have.
    store->Flush();
    return true;
}

// Gives the item without payment. An owned item is refused, so a Selected one is not knocked back
// to NotSelected. Unlike TryToPurchase, this does not flush.
bool ShopItem::Grant() {
    if (state != ShopItemState::NotPurchased)
        return false;
    ChangeState(ShopItemState::NotSelected);
    return true;
}

void ShopItem::ChangeState(ShopItemState newState) {
    state = newState;
    if (saveWhenStateChanged)
        SaveToStore();
}

void ShopItem::SaveToStore() {
    store->SetString(shopItemStoreKey, std::string(ShopItemStateName(state)));
    Log::Info("ShopItem DataAsset with name: {} save State {} to KeyValueStore", AssetName(),
              ShopItemStateName(state));
}

// Keeps a purchase found on disk when memory still says NotPurchased: Selected on disk then gives
// NotSelected, so the item stays owned without becoming a second selection. In every other case
// memory wins.
KeyValueStore::Value ShopItem::KeepBought(const KeyValueStore::Value& onDisk,
                                          const KeyValueStore::Value& inMemory) {
    auto stateOf = [](const KeyValueStore::Value& value) {
        // A value that is not a string, or not a known state name, counts as no state.
        const auto* text = std::get_if<std::string>(&value);
        return text ? ParseShopItemState(*text) : std::nullopt;
    };
    const std::optional<ShopItemState> disk = stateOf(onDisk);
    const std::optional<ShopItemState> memory = stateOf(inMemory);
    const bool bought = disk && *disk != ShopItemState::NotPurchased;
    if (bought && memory == ShopItemState::NotPurchased)
        return std::string(ShopItemStateName(ShopItemState::NotSelected));
    return inMemory;
}

void ShopItem::RestoreFromStore() {
    store->SetMergeRule(shopItemStoreKey, KeepBought);
    // A missing key yields the default's name, which takes the same parsing path as saved text.
    const std::string text =
        store->GetString(shopItemStoreKey, std::string(ShopItemStateName(defaultValueWhenNoSaveFound)));
    if (auto parsed = ParseShopItemState(text)) {
        state = *parsed;
    } else {
        // Unreadable text locks the item in memory only; the store keeps that text until the next
        // save.
        state = ShopItemState::NotPurchased;
        // Quoted as JSON so that whatever the store held stays on one line.
        const std::string quoted =
            nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        Log::Error("Error in ShopItem DataAsset with name: {} restore State from KeyValueStore failed: {} "
                   "under key \"{}\" is not a ShopItemState",
                   AssetName(), quoted, shopItemStoreKey);
    }
    Log::Info("ShopItem DataAsset with name: {} restore State {} from KeyValueStore", AssetName(),
              ShopItemStateName(state));
}

// Returns the item it had to select, or null when the list is empty or already has a selection.
// With NotPurchased, NotSelected, NotSelected it picks the second.
ShopItem* ShopItem::EnsureSelection(const std::vector<ShopItem*>& items, std::string_view listName) {
    if (items.empty())
        return nullptr;
    auto has = [&](ShopItemState wanted) {
        return std::find_if(items.begin(), items.end(),
                            [&](const ShopItem* i) { return i->state == wanted; });
    };
    if (has(ShopItemState::Selected) != items.end())
        return nullptr;
    auto owned = has(ShopItemState::NotSelected);
    ShopItem* chosen = owned != items.end() ? *owned : items.front();
    const bool wasOwned = owned != items.end();
    // Select would refuse an item not yet purchased, so the state is changed directly.
    chosen->ChangeState(ShopItemState::Selected);
    Log::Warn("ShopItem: no Selected item among {} in the store; selecting {} {}", listName,
              wasOwned ? "the first owned item" : "the first item, now owned,", chosen->AssetName());
    return chosen;
}

} // namespace reelbay
