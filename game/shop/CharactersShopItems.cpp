#include "game/shop/CharactersShopItems.h"

#include "game/shop/Character.h"

namespace reelbay {

std::vector<ShopItem*> CharactersShopItems::GetShopItems() const {
    return {characters.begin(), characters.end()};
}

Character* CharactersShopItems::SelectedCharacter() const {
    for (Character* character : characters)
        if (character->State() == ShopItemState::Selected)
            return character;
    return nullptr;
}

void CharactersShopItems::Awake() {
    for (Character* character : characters)
        character->RestoreFromStore();
    // The game must never start without a bear.
    ShopItem::EnsureSelection(GetShopItems(), "the characters");
    restored = true;
}

void CharactersShopItems::OnDestroy() {
    // Never restored means nothing of ours to write back over the store.
    if (!restored)
        return;
    for (Character* character : characters)
        character->SaveToStore();
}

} // namespace reelbay
