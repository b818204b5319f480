#pragma once

#include "engine/core/DataAsset.h"
#include "engine/store/KeyValueStore.h"
#include "game/shop/ShopItemState.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace reelbay {

class KeyValueStore;
class PlayerCoins;
class SkeletonData;

// Something the shop sells: a price, an ownership state and the store key that keeps it.
// Characters and skins derive from it; it is never created on its own.
class ShopItem : public DataAsset {
public:
    // Designer-set.
    SkeletonData* skeletonDataAsset = nullptr; // the preview bear's look (for a skin, also in play)
    std::string displayName;                   // the name the shop shows under the preview
    int32_t price = 0;
    ShopItemState defaultValueWhenNoSaveFound = ShopItemState::NotPurchased;
    std::string shopItemStoreKey;
    bool saveWhenStateChanged = true;
    KeyValueStore* store = nullptr;
    // The skeleton's asset name, for the scene assembly to resolve into skeletonDataAsset.
    std::string skeletonDataName;

    SkeletonData* SkeletonDataAsset() const { return skeletonDataAsset; }
    const std::string& DisplayName() const { return displayName; }
    int32_t Price() const { return price; }
    ShopItemState State() const { return state; }

    // Owned items become Selected; a NotPurchased item stays as it is.
    virtual void Select();
    // Owned items become NotSelected; a NotPurchased item stays as it is.
    void Unselect();
    // Pays the price and makes the item owned (NotSelected) when the balance covers it;
    // otherwise returns false and changes nothing. It does not look at the current state.
    bool TryToPurchase(PlayerCoins& playerCoins);
    // Makes a NotPurchased item owned (NotSelected) without paying, as a gift; false, and
    // nothing changes, when it is owned already. Flushing is the giver's.
    bool Grant();

    // Writes the state's name under the store key (memory only).
    void SaveToStore();
    // Reads the state by name, defaultValueWhenNoSaveFound when the key is absent; text that is
    // no state gives NotPurchased and an error line. It also gives the key the store's merge
    // rule KeepBought.
    void RestoreFromStore();

    // The store's merge rule for an item's key: a save never takes an item that the file holds
    // as bought back to NotPurchased (another game on the same folder bought it); it writes the
    // item as owned and not selected, so no second item of its list becomes Selected.
    static KeyValueStore::Value KeepBought(const KeyValueStore::Value& onDisk,
                                           const KeyValueStore::Value& inMemory);

    // After a restore: makes sure one item of `items` is Selected. If none is, the first owned
    // item is selected, or else the first item, which becomes owned and selected; it is written
    // when it saves on change, and one line names the fallback. `listName` says which list in
    // that line. Returns the item selected by the fallback, null when nothing had to change
    // (or the list is empty).
    static ShopItem* EnsureSelection(const std::vector<ShopItem*>& items, std::string_view listName);

protected:
    ShopItem() = default;

private:
    void ChangeState(ShopItemState newState);

    ShopItemState state = ShopItemState::NotPurchased;
};

} // namespace reelbay
