/*
 * Drives the main menu window through its show and hide stages and handles its buttons. The stage
 * before the show delay fills in coins and sound state, registers the window on the call stack and
 * switches the game to level selection; the stage after it displays the window and starts the
 * button animations. Hiding runs in reverse. The shop and donate buttons replace this menu with
 * another window through the same stack.
 */
#include "ui/menu/MainMenuUI.h"

#include "engine/core/Engine.h"
#include "game/session/GameState.h"
#include "game/state/SoundState.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/framework/UserInterfacesCallStack.h"
#include "ui/menu/MainMenuButtonUIComponent.h"
#include "ui/menu/MoneyBarUIComponent.h"
#include "ui/menu/UiElements.h"
#include "ui/shop/DonateUI.h"
#include "ui/shop/ShopUI.h"

namespace reelbay {

namespace {

void LogAnalytics(const Engine& engine, const char* eventName) {
    // Without an analytics instance the event is dropped and the click carries on.
    if (AnalyticsController* analytics = AnalyticsController::Instance(engine))
        analytics->LogEvent(eventName);
}

} // namespace

void MainMenuUI::OnSetVisualElements(UiElement* parent) {
    exitButton->SetVisualElements(parent);
    moneyBar->SetVisualElements(parent);
    soundButton->SetVisualElements(parent);
    shopButton->SetVisualElements(parent);
}

void MainMenuUI::OnShowBeforeDelay(UserInterface* userInterface) {
    moneyBar->UpdateLabel(*playerCoins);
    UpdateMainMenuSoundButtonState(*soundState);
    // The shop and donate handlers hide whatever is on top of this stack, so the menu has to be on
    // it while shown.
    activeUserInterfacesCallStack->PushUserInterface(userInterface);
    gameState->SetSelectLevelUIState();
}

void MainMenuUI::OnShowAfterDelay(UserInterface*) {
    // The window is displayed before the classes change, so the buttons animate while visible.
    SetDisplayStyleFlex();
    exitButton->StartShowAnimation();
    moneyBar->StartShowAnimation();
    soundButton->StartShowAnimation();
    shopButton->StartShowAnimation();
}

void MainMenuUI::OnHideBeforeDelay(UserInterface*) {
    // Puts the classes back while the window is still displayed; it disappears only in the stage
    // after the delay.
    exitButton->ResetShowAnimation();
    moneyBar->ResetShowAnimation();
    soundButton->ResetShowAnimation();
    shopButton->ResetShowAnimation();
}

void MainMenuUI::OnHideAfterDelay(UserInterface*) {
    SetDisplayStyleNone();
}

void MainMenuUI::OnExitButtonClick() {
    GetEngine().Quit();
}

void MainMenuUI::OnSoundButtonClick() {
    // The switch comes first, because the button's look is read from the new state.
    soundState->SwitchSoundState();
    UpdateMainMenuSoundButtonState(*soundState);
}

void MainMenuUI::OnShopButtonClick() {
    // Hidden before the shop is shown: a window that pushes itself on show, as this one does,
    // would otherwise be the one on top and be hidden instead.
    activeUserInterfacesCallStack->HideTopUserInterface();
    LogAnalytics(GetEngine(), "open_shop");
    shopUI->Show();
}

void MainMenuUI::OnMoneyBarDonateButtonClick() {
    activeUserInterfacesCallStack->HideTopUserInterface();
    LogAnalytics(GetEngine(), "open_donate_shop");
    donateUI->Show();
}

void MainMenuUI::UpdateMainMenuSoundButtonState(const SoundState& state) {
    const std::string& current = state.IsSoundActive() ? mainMenuSoundButtonSoundEnabledStyleClass
                                                       : mainMenuSoundButtonSoundDisabledStyleClass;
    // Both classes are removed before one is added, so whichever was set earlier, only the current
    // one remains. The icon gets the same treatment because it carries its own copy of the class.
    soundButton->ContainerRemoveFromClassList(mainMenuSoundButtonSoundEnabledStyleClass);
    soundButton->ContainerRemoveFromClassList(mainMenuSoundButtonSoundDisabledStyleClass);
    soundButton->ContainerAddToClassList(current);
    UiElement* icon = soundButton->Icon();
    UiElements::RemoveClass(icon, mainMenuSoundButtonSoundEnabledStyleClass);
    UiElements::RemoveClass(icon, mainMenuSoundButtonSoundDisabledStyleClass);
    UiElements::AddClass(icon, current);
}

} // namespace reelbay
