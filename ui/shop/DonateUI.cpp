/*
 * Runs the coin window through its show and hide stages and its two ways to earn coins. Each stage
 * switches the cameras, backdrop and animations, some of them shared with the shop, so hiding has
 * to check whether the shop is open again. The gift and the rewarded ad follow one pattern: the
 * click pays, the store is flushed if coins came of it, and the matching update method redraws the
 * item from the current state. While the window is open, Update also polls the ad button and turns
 * Escape into a click on the back button.
 */
#include "ui/shop/DonateUI.h"

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/UiElement.h"
#include "game/sealife/SwitchBackground.h"
#include "game/session/GameState.h"
#include "game/session/RewardedAds.h"
#include "game/shop/RewardedAdCoins.h"
#include "game/state/DailyGift.h"
#include "game/state/LanguageSetting.h"
#include "game/state/PlayerCoins.h"
#include "ui/framework/UserInterfacesCallStack.h"
#include "ui/levelmap/ResetStarsSkeletonAnimation.h"
#include "ui/menu/MainMenuButtonUIComponent.h"
#include "ui/menu/MoneyBarUIComponent.h"
#include "ui/menu/UiElements.h"
#include "ui/shop/DonateButtonUIComponent.h"
#include "ui/shop/DonateItemUIComponent.h"
#include "ui/shop/ShopUI.h"

namespace reelbay {

namespace {

// The star animations and the cameras are not among the references Awake requires, so this helper
// and SetActive skip an empty one.
void RestartStar(const ComponentRef<ResetStarsSkeletonAnimation>& star) {
    if (star)
        star->ResetSkeletonAnimation();
}

void SetActive(const ObjectRef& object, bool active) {
    if (object)
        object->SetActive(active);
}

} // namespace

void DonateUI::Awake() {
    UserInterface::Awake();
    Require(backButton, "backButton");
    Require(moneyBar, "moneyBar");
    Require(dailyGiftItem, "dailyGiftItem");
    Require(dailyGiftItemButton, "dailyGiftItemButton");
    Require(switchBackground, "switchBackground");
    Require(gameState, "gameState");
}

void DonateUI::OnEnable() {
    UserInterface::OnEnable();
    donateWindowContainer = UiElements::Find(container, donateWindowContainerName, "DonateUI");
}

void DonateUI::OnSetVisualElements(UiElement* parent) {
    backButton->SetVisualElements(parent);
    moneyBar->SetVisualElements(parent);
    // This has to come before the ad button's lookup, which searches inside the container that
    // this call finds.
    dailyGiftItem->SetVisualElements(parent);
    if (rewardedAdButton)
        rewardedAdButton->SetVisualElements(dailyGiftItem->Container());
    UpdateDailyGiftItem();
    UpdateRewardedAdButton();
}

void DonateUI::UpdateRewardedAdButton() {
    if (!rewardedAdButton)
        return;
    // Without rewardedAdCoins the count is 0, so offered is false and the label code below never
    // reads the null pointer.
    const int left = rewardedAdCoins ? rewardedAdCoins->AdsLeftToday() : 0;
    // watchingRewardedAd keeps the button hidden while an ad plays, even if the service already
    // has another one ready.
    const bool offered = rewardedAds && !watchingRewardedAd && left > 0 && rewardedAds->IsRewardedAdReady();
    UiElements::SetDisplayed(rewardedAdButton->Container(), offered);
    if (offered)
        rewardedAdButton->UpdateLabel(language->Texts().Count(
            rewardedAdLabelKey, left, {{"coins", std::to_string(rewardedAdCoins->coinsPerAd)}}));
}

void DonateUI::OnRewardedAdButtonClick() {
    // The conditions are checked again at the click, since the button's look may date from an
    // earlier frame.
    if (watchingRewardedAd || !rewardedAds || !rewardedAdCoins || rewardedAdCoins->AdsLeftToday() <= 0)
        return;
    // The flag takes the call's result: if no ad starts, it stays false and the button can still
    // be offered. The callback captures this, so the window must outlive the ad.
    watchingRewardedAd = rewardedAds->WatchRewardedAd([this](bool watchedToTheEnd) {
        watchingRewardedAd = false;
        // Closed early earns nothing; watched, the coins and the day's count are kept at once.
        if (watchedToTheEnd && rewardedAdCoins->PayForAd() > 0)
            GetEngine().Store().Flush();
        UpdateRewardedAdButton();
    });
    // Takes the button away at once when an ad has started, without waiting for the next Update.
    UpdateRewardedAdButton();
}

void DonateUI::UpdateDailyGiftItem() {
    // Read once, so that the label and the style class below cannot disagree about the gift.
    const bool ready = dailyGift->IsReady();
    const StringTable& texts = language->Texts();
    UiElements::SetText(
        dailyGiftItem->text,
        texts.Text(dailyGiftTextKey, {{"day", std::to_string(dailyGift->StreakDay())},
                                      {"days", std::to_string(dailyGift->coinsByStreakDay.size())}}));
    dailyGiftItemButton->UpdateLabel(ready ? texts.Count(dailyGiftReadyLabelKey, dailyGift->Coins())
                                           : texts.Text(dailyGiftCollectedLabelKey));
    if (ready)
        UiElements::RemoveClass(dailyGiftItemButton->Background(), dailyGiftCollectedStyleClass);
    else
        UiElements::AddClass(dailyGiftItemButton->Background(), dailyGiftCollectedStyleClass);
}

void DonateUI::SetStarCamerasActive(bool active) {
    SetActive(donateRenderTextureCamera1, active);
    SetActive(donateRenderTextureCamera2, active);
    SetActive(donateRenderTextureCamera3, active);
    SetActive(donateRenderTextureCamera4, active);
}

// First show stage, before the window itself is displayed. The texts and the money bar are
// refreshed here so that no old values appear when OnShowAfterDelay displays the window.
void DonateUI::OnShowBeforeDelay(UserInterface* userInterface) {
    isOpen = true;
    moneyBar->UpdateLabel(*playerCoins);
    UpdateDailyGiftItem(); // the day may have turned since the window was last open
    UpdateRewardedAdButton();
    SetActive(shopRenderTextureCamera, true);
    SetActive(previewBearAnim, false);
    SetStarCamerasActive(true);
    RestartStar(resetStarsAnim1);
    RestartStar(resetStarsAnim2);
    RestartStar(resetStarsAnim3);
    RestartStar(resetStarsAnim4);
    switchBackground->SwitchTo(0);
    // The window puts itself on the stack here, which Update relies on when it compares the top
    // with this, and OnBackButtonClick when it pops.
    activeUserInterfacesCallStack->PushUserInterface(userInterface);
    gameState->SetSelectShopStarUIState();
}

void DonateUI::OnShowAfterDelay(UserInterface*) {
    // Repeats the first stage's settings, so a change made to the shared camera or bear during the
    // delay does not last.
    SetActive(shopRenderTextureCamera, true);
    SetActive(previewBearAnim, false);
    SetDisplayStyleFlex();
    backButton->StartShowAnimation();
    moneyBar->StartShowAnimation();
    ShopWindowStartShowAnimation();
}

void DonateUI::OnHideBeforeDelay(UserInterface*) {
    // Cleared before the hide delay, so Escape and the ad button's polling stop while the window
    // is still leaving.
    isOpen = false;
    backButton->ResetShowAnimation();
    moneyBar->ResetShowAnimation();
    ShopWindowResetShowAnimation();
}

void DonateUI::OnHideAfterDelay(UserInterface*) {
    SetDisplayStyleNone();
    // Back in the shop already: it runs on the same preview and backdrop.
    if (!(shopUI && shopUI->IsOpen())) {
        SetActive(shopRenderTextureCamera, false);
        switchBackground->DestroyCurrentBackground();
    }
    // Outside the shop check because these four cameras serve the coin window alone, whichever
    // window comes next.
    SetStarCamerasActive(false);
}

void DonateUI::Update() {
    if (isOpen)
        UpdateRewardedAdButton(); // the ad service's readiness comes and goes on its own
    if (!GetInput().KeyPressedThisFrame(Key::Escape) || !isOpen)
        return;
    // Only the top window answers Escape. Clicking the button's background sends the key down the
    // same path as a tap, rather than calling OnBackButtonClick directly.
    if (activeUserInterfacesCallStack->Top() == this && backButton->Background() && container &&
        container->IsDisplayed())
        backButton->Background()->Click();
}

void DonateUI::OnDailyGiftButtonClick() {
    if (dailyGift->Collect() > 0)
        GetEngine().Store().Flush(); // the gift and its day are kept at once, together
    // Redrawn even when Collect paid nothing, so the button shows the gift's true state after any
    // click.
    UpdateDailyGiftItem();
}

// With the shop below this window, the first pair hides and removes this window and the second
// shows the shop and removes its entry. A window that pushes itself when shown, as this one does
// in OnShowBeforeDelay, would otherwise end up on the stack twice.
void DonateUI::OnBackButtonClick() {
    activeUserInterfacesCallStack->HideTopUserInterface();
    activeUserInterfacesCallStack->PopUserInterface();
    activeUserInterfacesCallStack->ShowTopUserInterface();
    activeUserInterfacesCallStack->PopUserInterface();
}

// The class works opposite to its name: it is on while the window is away, and taking it off
// brings the window in. ShopWindowResetShowAnimation puts it back for the next opening.
void DonateUI::ShopWindowStartShowAnimation() {
    UiElements::RemoveClass(donateWindowContainer, shopWindowShowAnimationStyleClass);
}

void DonateUI::ShopWindowResetShowAnimation() {
    UiElements::AddClass(donateWindowContainer, shopWindowShowAnimationStyleClass);
}

void DonateUI::ShopWindowContainerAddToClassList(const std::string& className) {
    UiElements::AddClass(donateWindowContainer, className);
}

void DonateUI::ShopWindowContainerRemoveFromClassList(const std::string& className) {
    UiElements::RemoveClass(donateWindowContainer, className);
}

} // namespace reelbay
