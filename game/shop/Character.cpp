/*
 * Finds the skin in use by scanning the skins in list order for the first Selected one.
 */
#include "game/shop/Character.h"

#include "game/shop/Skin.h"

namespace reelbay {

Skin* Character::SelectedSkin() const {
    for (Skin* skin : skins)
        if (skin->State() == ShopItemState::Selected)
            return skin;
    return nullptr;
}

} // namespace reelbay
