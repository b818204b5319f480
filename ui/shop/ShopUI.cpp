/*
 * Runs the shop window, with showing and hiding each split into two stages around a delay. The
 * first show stage fills the window, turns on the preview and pushes the window on the stack; the
 * second reveals it and starts the animations. Hiding clears isOpen and resets the animations
 * first, then takes the window out of view. The tab handlers show one tab and hide the other.
 */
#include "ui/shop/ShopUI.h"

#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiElement.h"
#include "game/sealife/SwitchBackground.h"
#include "game/session/GameState.h"
#include "game/shop/SwitchBearSkeletonDataAsset.h"
#include "ui/framework/UserInterfacesCallStack.h"
#include "ui/menu/MainMenuButtonUIComponent.h"
#include "ui/menu/MoneyBarUIComponent.h"
#include "ui/menu/UiElements.h"
#include "ui/shop/DonateUI.h"
#include "ui/shop/ShopTabItemUIComponent.h"
#include "ui/shop/ShopTabLayoutUIComponent.h"

namespace reelbay {

void ShopUI::Awake() {
    UserInterface::Awake();
    Require(backButton, "backButton");
    Require(moneyBar, "moneyBar");
    Require(charactersTab, "charactersTab");
    Require(skinsTab, "skinsTab");
    Require(charactersTabItem, "charactersTabItem");
    Require(skinsTabItem, "skinsTabItem");
    Require(donateUI, "donateUI");
    Require(shopRenderTextureCamera, "shopRenderTextureCamera");
    Require(previewBearAnim, "previewBearAnim");
    Require(previewBearSwitchAnim, "previewBearSwitchAnim");
    Require(switchBackground, "switchBackground");
    Require(gameState, "gameState");
}

// The base call comes first because the search starts from container, which this class never sets
// itself.
void ShopUI::OnEnable() {
    UserInterface::OnEnable();
    shopWindowContainer = UiElements::Find(container, shopWindowContainerName, "ShopUI");
}

void ShopUI::OnSetVisualElements(UiElement* parent) {
    backButton->SetVisualElements(parent);
    moneyBar->SetVisualElements(parent);
    charactersTab->SetVisualElements(parent);
    skinsTab->SetVisualElements(parent);
    charactersTabItem->SetVisualElements(parent);
    skinsTabItem->SetVisualElements(parent);
}

void ShopUI::OpenCharactersTab() {
    charactersTab->Show();
    charactersTabItem->SetActiveState();
    charactersTabItem->ContainerBringToFront();
    skinsTab->Hide();
    skinsTabItem->SetInactiveState();
}

void ShopUI::OnShowBeforeDelay(UserInterface* userInterface) {
    isOpen = true;
    moneyBar->UpdateLabel(*playerCoins);
    shopRenderTextureCamera->SetActive(true);
    previewBearAnim->SetActive(true);
    previewBearSwitchAnim->ResetSkeletonAnimation();
    switchBackground->SwitchTo(0);
    OpenCharactersTab();
    activeUserInterfacesCallStack->PushUserInterface(userInterface);
    gameState->SetSelectShopUIState();
}

void ShopUI::OnShowAfterDelay(UserInterface*) {
    SetDisplayStyleFlex();
    backButton->StartShowAnimation();
    moneyBar->StartShowAnimation();
    ShopWindowStartShowAnimation();
    // Repeats part of the first stage, so a preview switched off during the delay is on again when
    // the window appears.
    shopRenderTextureCamera->SetActive(true);
    previewBearAnim->SetActive(true);
    previewBearSwitchAnim->ResetSkeletonAnimation();
}

void ShopUI::OnHideBeforeDelay(UserInterface*) {
    isOpen = false;
    backButton->ResetShowAnimation();
    moneyBar->ResetShowAnimation();
    ShopWindowResetShowAnimation();
}

void ShopUI::OnHideAfterDelay(UserInterface*) {
    SetDisplayStyleNone();
    // Handing over to the coin window: it already runs on the same preview and backdrop.
    if (donateUI && donateUI->IsOpen())
        return;
    shopRenderTextureCamera->SetActive(false);
    switchBackground->DestroyCurrentBackground();
}

void ShopUI::Update() {
    if (!GetInput().KeyPressedThisFrame(Key::Escape) || !isOpen)
        return;
    // isOpen turns true before the show delay, so the display check holds Escape back until the
    // window is revealed. Clicking the button keeps Escape and the back button on one path.
    if (activeUserInterfacesCallStack->Top() == this && backButton->Background() && container &&
        container->IsDisplayed())
        backButton->Background()->Click();
}

// Take a stack of [menu, shop]. Hiding and popping leaves [menu]; if the menu pushes itself when
// shown, as this window does in OnShowBeforeDelay, the stack becomes [menu, menu], and the last
// pop drops the duplicate.
void ShopUI::OnBackButtonClick() {
    activeUserInterfacesCallStack->HideTopUserInterface();
    activeUserInterfacesCallStack->PopUserInterface();
    activeUserInterfacesCallStack->ShowTopUserInterface();
    activeUserInterfacesCallStack->PopUserInterface();
}

// The shop is hidden but not popped, so it stays on the stack beneath the coin window and going
// back can show it again.
void ShopUI::OnMoneyBarDonateButtonClick() {
    activeUserInterfacesCallStack->HideTopUserInterface();
    donateUI->Show();
}

// Show returns the tab to its Selected item, so paging done before leaving the tab is not kept.
void ShopUI::OnCharactersTabItemClick() {
    charactersTabItem->SetActiveState();
    charactersTabItem->ContainerBringToFront();
    skinsTabItem->SetInactiveState();
    charactersTab->Show();
    skinsTab->Hide();
}

void ShopUI::OnSkinsTabItemClick() {
    skinsTabItem->SetActiveState();
    skinsTabItem->ContainerBringToFront();
    charactersTabItem->SetInactiveState();
    skinsTab->Show();
    charactersTab->Hide();
}

// Removing the class is what starts the animation, so ShopWindowResetShowAnimation has to add it
// back before the next show.
void ShopUI::ShopWindowStartShowAnimation() {
    UiElements::RemoveClass(shopWindowContainer, shopWindowShowAnimationStyleClass);
}

void ShopUI::ShopWindowResetShowAnimation() {
    UiElements::AddClass(shopWindowContainer, shopWindowShowAnimationStyleClass);
}

void ShopUI::ShopWindowContainerAddToClassList(const std::string& className) {
    UiElements::AddClass(shopWindowContainer, className);
}

void ShopUI::ShopWindowContainerRemoveFromClassList(const std::string& className) {
    UiElements::RemoveClass(shopWindowContainer, className);
}

} // namespace reelbay
