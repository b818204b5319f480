#pragma once

#include "engine/core/ComponentRef.h"
#include "game/shop/ShopItemsDataSource.h"

namespace reelbay {

class CharactersShopItems;

// The skins tab's source: the skins of whichever character is selected when it is asked.
// Restores the skins of every character when created and saves them all when destroyed.
class SkinsShopItems : public ShopItemsDataSource {
public:
    // Designer-set.
    ComponentRef<CharactersShopItems> charactersShopItems;

    // Empty while no character is selected.
    std::vector<ShopItem*> GetShopItems() const override;

protected:
    // Also repairs a character whose skins the store left with none Selected.
    void Awake() override;
    void OnDestroy() override;

private:
    bool restored = false;
};

} // namespace reelbay
