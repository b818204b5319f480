#include "ui/menu/MainMenuUI.h"

#include "game/session/GameState.h"
#include "ui/framework/UserInterfacesCallStack.h"

namespace reelbay {

void MainMenuUI::OnSetVisualElements(UiElement*) {}

void MainMenuUI::OnShowBeforeDelay(UserInterface* userInterface) {
    activeUserInterfacesCallStack->PushUserInterface(userInterface);
    gameState->SetSelectLevelUIState();
}

void MainMenuUI::OnShowAfterDelay(UserInterface*) {
    SetDisplayStyleFlex();
}

void MainMenuUI::OnHideBeforeDelay(UserInterface*) {}

void MainMenuUI::OnHideAfterDelay(UserInterface*) {
    SetDisplayStyleNone();
}

} // namespace reelbay
