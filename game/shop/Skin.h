#pragma once

#include "game/shop/ShopItem.h"

namespace reelbay {

// One look of a character: its skeleton data is what the bear wears in play.
class Skin : public ShopItem {
public:
    Skin() = default;
};

} // namespace reelbay
