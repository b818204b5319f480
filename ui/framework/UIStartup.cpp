/*
 * Checks its references in Awake, then in Start clears the shared window stack and hides the
 * windows one after another.
 */
#include "ui/framework/UIStartup.h"

#include "engine/base/Log.h"
#include "ui/framework/UserInterface.h"
#include "ui/framework/UserInterfacesCallStack.h"

namespace reelbay {

void UIStartup::Awake() {
    Require(activeUserInterfacesCallStack, "activeUserInterfacesCallStack");
    Require(mainMenuUI, "mainMenuUI");
    Require(shopUI, "shopUI");
    Require(donateUI, "donateUI");
    Require(gameUI, "gameUI");
    Require(leaveGameUI, "leaveGameUI");
    Require(settingsUI, "settingsUI");
}

void UIStartup::Start() {
    if (activeUserInterfacesCallStack)
        activeUserInterfacesCallStack->Reset();
    // A null window is skipped, so one unset reference does not keep the others from being hidden.
    for (const auto& window : {mainMenuUI, shopUI, donateUI, gameUI, leaveGameUI, settingsUI})
        if (window)
            window->Hide();
}

} // namespace reelbay
