/*
 * Numbers the screens a session can be on; SessionState starts at MainMenu, and ToString turns one
 * into text.
 */
#pragma once

#include <cstdint>

namespace reelbay {

// Which screen is live.
enum class UIStates : int32_t {
    MainMenu = 0,
    SelectLevel = 1,
    Game = 2,
    Pause = 3,
    Lose = 4,
    Win = 5,
    NextLevel = 6,
    Replay = 7,
    Shop = 8,
    ShopStar = 9,
    SelectPerson = 10,
    Album = 11,
};

const char* ToString(UIStates state);

} // namespace reelbay
