#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace reelbay {

class ShopItem;

// Feeds one shop tab with its items.
class ShopItemsDataSource : public Component {
public:
    // A new list, in shop order, of the shared items (never copies).
    virtual std::vector<ShopItem*> GetShopItems() const = 0;

protected:
    ShopItemsDataSource() = default;
};

} // namespace reelbay
