#include "ui/SessionWindows.h"

#include "ui/framework/Fader.h"
#include "ui/framework/UserInterfacesCallStack.h"
#include "ui/game/GameUI.h"
#include "ui/menu/MainMenuUI.h"
#include "ui/shop/ShopUI.h"

#include <utility>

namespace reelbay {

void SessionWindows::ShowMainMenu() {
    mainMenuUI->Show();
}

void SessionWindows::ShowGameWindow() {
    activeUserInterfacesCallStack->HideTopUserInterface();
    activeUserInterfacesCallStack->PopUserInterface();
    gameUI->Show();
}

void SessionWindows::ShowResult(bool isPlayerWon, bool isMaxLevelReached, int32_t rewardAmount) {
    gameUI->UpdateState(isPlayerWon, isMaxLevelReached, rewardAmount);
}

void SessionWindows::ShowShop() {
    // The game window goes on the stack first, so the shop's back button returns to it.
    gameUI->Show();
    activeUserInterfacesCallStack->HideTopUserInterface();
    shopUI->Show();
}

void SessionWindows::Fade(std::function<void()> onCovered) {
    fader->StartAnimation(std::move(onCovered));
}

} // namespace reelbay
