/*
 * Ties the two buttons of the leave question to their outcomes: one goes back along the call
 * stack, the other quits the engine, while CardWindow does the showing and hiding.
 */
#include "ui/menu/LeaveGameUI.h"

#include "engine/core/Engine.h"
#include "ui/framework/UserInterfacesCallStack.h"
#include "ui/menu/MainMenuButtonUIComponent.h"

namespace reelbay {

void LeaveGameUI::Awake() {
    UserInterface::Awake();
    Require(stayButton, "stayButton");
    Require(leaveButton, "leaveButton");
}

std::vector<MainMenuButtonUIComponent*> LeaveGameUI::Buttons() const {
    return {stayButton.Get(), leaveButton.Get()};
}

MainMenuButtonUIComponent* LeaveGameUI::WayBack() const {
    // Escape clicks this one, so the key leads back and not out of the game.
    return stayButton.Get();
}

void LeaveGameUI::OnStayButtonClick() {
    activeUserInterfacesCallStack->BackToPreviousUserInterface();
}

void LeaveGameUI::OnLeaveButtonClick() {
    GetEngine().Quit();
}

} // namespace reelbay
