#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "game/session/SessionScreens.h"

namespace reelbay {

class Fader;
class GameUI;
class MainMenuUI;
class ShopUI;
class UserInterfacesCallStack;

// The session's screens on the windows: the main menu, the game window with its result
// panel, the shop on the shared window stack, and the fade.
class SessionWindows : public Component, public SessionScreens {
public:
    // Designer-set.
    ComponentRef<MainMenuUI> mainMenuUI;
    ComponentRef<GameUI> gameUI;
    ComponentRef<ShopUI> shopUI;
    UserInterfacesCallStack* activeUserInterfacesCallStack = nullptr;
    ComponentRef<Fader> fader;

    void ShowMainMenu() override;
    void ShowGameWindow() override;
    void ShowResult(bool isPlayerWon, bool isMaxLevelReached, int32_t rewardAmount) override;
    void ShowShop() override;
    void Fade(std::function<void()> onCovered) override;
};

} // namespace reelbay
