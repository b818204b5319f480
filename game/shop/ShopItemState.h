#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace reelbay {

// Ownership of a shop item. Stored in the player's store by name.
enum class ShopItemState : int32_t {
    NotPurchased = 0, // not owned; offered for its price
    NotSelected = 1,  // owned, not in use
    Selected = 2,     // owned and in use
};

// "NotPurchased", "NotSelected" or "Selected".
std::string_view ShopItemStateName(ShopItemState state);
// The value named exactly (case-sensitive) or written as its decimal number ("0" to "2").
// Anything else, whitespace and other numbers included, is no state.
std::optional<ShopItemState> ParseShopItemState(std::string_view text);

} // namespace reelbay
