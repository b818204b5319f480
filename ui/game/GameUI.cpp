#include "ui/game/GameUI.h"

#include "game/session/GameState.h"
#include "ui/framework/UserInterfacesCallStack.h"

namespace reelbay {

void GameUI::OnSetVisualElements(UiElement*) {}

void GameUI::OnShowBeforeDelay(UserInterface* userInterface) {
    activeUserInterfacesCallStack->PushUserInterface(userInterface);
}

void GameUI::OnShowAfterDelay(UserInterface*) {
    SetDisplayStyleFlex();
}

void GameUI::OnHideBeforeDelay(UserInterface*) {}

void GameUI::OnHideAfterDelay(UserInterface*) {
    SetDisplayStyleNone();
}

void GameUI::UpdateState(bool isPlayerWon, bool isMaxLevelReached, int rewardAmount) {
    lastResult = {isPlayerWon, isMaxLevelReached, rewardAmount};
}

} // namespace reelbay
