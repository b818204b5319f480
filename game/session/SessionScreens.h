#pragma once

#include <cstdint>
#include <functional>

namespace reelbay {

// The windows and the fade, as the session drives them: it decides which screen is live,
// the windows (ui/) show it, and the scene assembly hands the session the windows' side.
class SessionScreens {
public:
    virtual ~SessionScreens() = default;

    // The main-menu overlay over the level map.
    virtual void ShowMainMenu() = 0;
    // The game window in place of the window open now.
    virtual void ShowGameWindow() = 0;
    // The game window's result panel: a win or a loss, whether no level follows, the reward.
    virtual void ShowResult(bool isPlayerWon, bool isMaxLevelReached, int32_t rewardAmount) = 0;
    // The shop, over the game window.
    virtual void ShowShop() = 0;
    // Covers the screen, calls `onCovered` once it is covered, then clears it again.
    virtual void Fade(std::function<void()> onCovered) = 0;
};

} // namespace reelbay
