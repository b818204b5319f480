#include "ui/shop/ShopUI.h"

#include "game/session/GameState.h"
#include "ui/framework/UserInterfacesCallStack.h"

namespace reelbay {

void ShopUI::OnSetVisualElements(UiElement*) {}

void ShopUI::OnShowBeforeDelay(UserInterface* userInterface) {
    activeUserInterfacesCallStack->PushUserInterface(userInterface);
    gameState->SetSelectShopUIState();
}

void ShopUI::OnShowAfterDelay(UserInterface*) {
    SetDisplayStyleFlex();
}

void ShopUI::OnHideBeforeDelay(UserInterface*) {}

void ShopUI::OnHideAfterDelay(UserInterface*) {
    SetDisplayStyleNone();
}

} // namespace reelbay
