/*
 * Runs the map's overlay through its show and hide stages and sends button taps on to other
 * windows. Before it goes on the call stack, the balance, the sound button and the album dot are
 * brought up to date; the buttons animate in once it is displayed. Exit, shop, album and coin taps
 * hide the top window and then show their own. The settings and album buttons may be absent, and
 * the stages skip them then.
 */
#include "ui/menu/MainMenuUI.h"

#include "game/session/GameState.h"
#include "game/session/SessionAnalytics.h"
#include "game/state/SoundState.h"
#include "ui/album/AlbumUI.h"
#include "ui/framework/UserInterfacesCallStack.h"
#include "ui/menu/LeaveGameUI.h"
#include "ui/menu/MainMenuButtonUIComponent.h"
#include "ui/menu/MoneyBarUIComponent.h"
#include "ui/menu/SettingsUI.h"
#include "ui/menu/UiElements.h"
#include "ui/shop/DonateUI.h"
#include "ui/shop/ShopUI.h"

namespace reelbay {

void MainMenuUI::OnSetVisualElements(UiElement* parent) {
    exitButton->SetVisualElements(parent);
    // Comes after SetVisualElements, because the face has to be found before it can be hidden.
    if (!canQuit)
        exitButton->SetDisplayStyleNone();
    moneyBar->SetVisualElements(parent);
    soundButton->SetVisualElements(parent);
    if (settingsButton)
        settingsButton->SetVisualElements(parent);
    shopButton->SetVisualElements(parent);
    // A map without the album (some tests build one) has no album button.
    if (albumButton) {
        albumButton->SetVisualElements(parent);
        albumButtonDot = UiElements::Find(parent, albumButtonDotName, "MainMenuUI");
    }
}

void MainMenuUI::OnShowBeforeDelay(UserInterface* userInterface) {
    // The first show counts the balance in. After that every change has already been counted
    // where it happened (the result panel, the shop, the coin window): the map shows the
    // balance as it is.
    if (balanceShown)
        moneyBar->ShowBalance(*playerCoins);
    else
        moneyBar->UpdateLabel(*playerCoins);
    // Hiding does not reset this, so the counting path is taken once in the life of this object,
    // however often the map comes back.
    balanceShown = true;
    UpdateMainMenuSoundButtonState();
    if (albumUI)
        albumUI->UpdateNewCatchDot(albumButtonDot);
    activeUserInterfacesCallStack->PushUserInterface(userInterface);
    gameState->SetSelectLevelUIState();
}

void MainMenuUI::OnShowAfterDelay(UserInterface*) {
    SetDisplayStyleFlex();
    exitButton->StartShowAnimation();
    moneyBar->StartShowAnimation();
    soundButton->StartShowAnimation();
    if (settingsButton)
        settingsButton->StartShowAnimation();
    shopButton->StartShowAnimation();
    if (albumButton)
        albumButton->StartShowAnimation();
}

void MainMenuUI::OnHideBeforeDelay(UserInterface*) {
    exitButton->ResetShowAnimation();
    moneyBar->ResetShowAnimation();
    soundButton->ResetShowAnimation();
    if (settingsButton)
        settingsButton->ResetShowAnimation();
    shopButton->ResetShowAnimation();
    if (albumButton)
        albumButton->ResetShowAnimation();
}

void MainMenuUI::OnHideAfterDelay(UserInterface*) {
    SetDisplayStyleNone();
}

void MainMenuUI::OnExitButtonClick() {
    // The button sits where a level's pause button does: one tap too many must not close the
    // game, so it asks first.
    activeUserInterfacesCallStack->HideTopUserInterface();
    // The question puts itself on the call stack as it opens, so the map is hidden first, while it
    // is still the top window.
    leaveGameUI->Show();
}

void MainMenuUI::OnSoundButtonClick() {
    // The target is fixed before the loop, since switching one state changes what AnySoundOn
    // returns. With the music on and the sounds off, `on` is false: the music is switched, the
    // sounds already match, and both end up off. With both off, `on` is true and both are
    // switched.
    const bool on = !AnySoundOn();
    for (SoundState* state : {soundState, musicState})
        if (state && state->IsSoundActive() != on)
            state->SwitchSoundState();
    UpdateMainMenuSoundButtonState();
}

// musicState may be null; the sounds alone decide then.
bool MainMenuUI::AnySoundOn() const {
    return soundState->IsSoundActive() || (musicState && musicState->IsSoundActive());
}

void MainMenuUI::OnSettingsButtonClick() {
    // No hide here, unlike the other buttons: OpenOverTop hides the top window itself.
    settingsUI->OpenOverTop();
}

void MainMenuUI::OnShopButtonClick() {
    activeUserInterfacesCallStack->HideTopUserInterface();
    if (analytics)
        analytics->LogEvent("open_shop");
    shopUI->Show();
}

void MainMenuUI::OnAlbumButtonClick() {
    activeUserInterfacesCallStack->HideTopUserInterface();
    albumUI->Show();
}

void MainMenuUI::OnMoneyBarDonateButtonClick() {
    activeUserInterfacesCallStack->HideTopUserInterface();
    if (analytics)
        analytics->LogEvent("open_donate_shop");
    donateUI->Show();
}

void MainMenuUI::UpdateMainMenuSoundButtonState() {
    const std::string& current =
        AnySoundOn() ? mainMenuSoundButtonSoundEnabledStyleClass : mainMenuSoundButtonSoundDisabledStyleClass;
    // Both classes come off before the current one goes on, so the container, and the icon below,
    // end with just that one whichever was set before.
    soundButton->ContainerRemoveFromClassList(mainMenuSoundButtonSoundEnabledStyleClass);
    soundButton->ContainerRemoveFromClassList(mainMenuSoundButtonSoundDisabledStyleClass);
    soundButton->ContainerAddToClassList(current);
    UiElement* icon = soundButton->Icon();
    UiElements::RemoveClass(icon, mainMenuSoundButtonSoundEnabledStyleClass);
    UiElements::RemoveClass(icon, mainMenuSoundButtonSoundDisabledStyleClass);
    UiElements::AddClass(icon, current);
}

} // namespace reelbay
