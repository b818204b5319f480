/*
 * Converts ownership states to text and back through one name table, accepting digits as well when
 * parsing.
 */
#include "game/shop/ShopItemState.h"

#include <array>
#include <charconv>

namespace reelbay {

namespace {
// The order must follow the enum's values, since the index is cast to and from the state.
constexpr std::array<std::string_view, 3> kNames = {"NotPurchased", "NotSelected", "Selected"};
} // namespace

std::string_view ShopItemStateName(ShopItemState state) {
    const auto index = static_cast<size_t>(state);
    return index < kNames.size() ? kNames[index] : std::string_view("NotPurchased");
}

std::optional<ShopItemState> ParseShopItemState(std::string_view text) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (text == kNames[i])
            return static_cast<ShopItemState>(i);
    // from_chars accepts a minus sign, so without this check "-0" would be read as 0.
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters fail: for "2x" the parse yields 2 but ends before the x.
    if (error != std::errc{} || end != text.data() + text.size() || value < 0 ||
        value >= static_cast<int64_t>(kNames.size()))
        return std::nullopt;
    return static_cast<ShopItemState>(value);
}

} // namespace reelbay
