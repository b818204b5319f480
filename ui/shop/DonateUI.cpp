#include "ui/shop/DonateUI.h"

#include "game/session/GameState.h"
#include "ui/framework/UserInterfacesCallStack.h"

namespace reelbay {

void DonateUI::OnSetVisualElements(UiElement*) {}

void DonateUI::OnShowBeforeDelay(UserInterface* userInterface) {
    activeUserInterfacesCallStack->PushUserInterface(userInterface);
    gameState->SetSelectShopStarUIState();
}

void DonateUI::OnShowAfterDelay(UserInterface*) {
    SetDisplayStyleFlex();
}

void DonateUI::OnHideBeforeDelay(UserInterface*) {}

void DonateUI::OnHideAfterDelay(UserInterface*) {
    SetDisplayStyleNone();
}

} // namespace reelbay
