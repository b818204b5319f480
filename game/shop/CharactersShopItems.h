#pragma once

#include "game/shop/ShopItemsDataSource.h"

#include <vector>

namespace reelbay {

class Character;

// The characters tab's source and the place the game asks for the selected character.
// Restores every character when created (before any component's first frame) and saves
// them all when destroyed.
class CharactersShopItems : public ShopItemsDataSource {
public:
    // Designer-set, in shop order.
    std::vector<Character*> characters;

    std::vector<ShopItem*> GetShopItems() const override;
    const std::vector<Character*>& Characters() const { return characters; }
    // The first Selected character.
    Character* SelectedCharacter() const;

protected:
    // Also repairs a store that leaves no character Selected (ShopItem::EnsureSelection).
    void Awake() override;
    void OnDestroy() override;

private:
    bool restored = false;
};

} // namespace reelbay
