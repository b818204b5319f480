/*
 * Serves the selected character's skins to the shop, and restores and saves the skins of all
 * characters.
 */
#include "game/shop/SkinsShopItems.h"

#include "game/shop/Character.h"
#include "game/shop/CharactersShopItems.h"
#include "game/shop/Skin.h"

namespace reelbay {

std::vector<ShopItem*> SkinsShopItems::GetShopItems() const {
    const Character* character = charactersShopItems->SelectedCharacter();
    // Before the characters are restored none of them is Selected, so the list can be empty early
    // on.
    if (character == nullptr)
        return {};
    return {character->Skins().begin(), character->Skins().end()};
}

void SkinsShopItems::Awake() {
    if (!Require(charactersShopItems, "charactersShopItems"))
        return;
    // The skins of every character are restored, not just the selected one's, so that switching
    // character later finds a skin in use.
    for (Character* character : charactersShopItems->Characters()) {
        for (Skin* skin : character->Skins())
            skin->RestoreFromStore();
        ShopItem::EnsureSelection({character->Skins().begin(), character->Skins().end()},
                                  "the skins of " + character->AssetName());
    }
    restored = true;
}

void SkinsShopItems::OnDestroy() {
    // This also covers a failed Require in Awake, after which charactersShopItems must not be
    // used.
    if (!restored)
        return;
    for (Character* character : charactersShopItems->Characters())
        for (Skin* skin : character->Skins())
            skin->SaveToStore();
}

} // namespace reelbay
