#pragma once

#include "engine/core/ComponentRef.h"
#include "engine/core/ObjectRef.h"
#include "ui/framework/UserInterface.h"

#include <cstdint>
#include <string>

namespace reelbay {

class DailyGift;
class DonateButtonUIComponent;
class DonateItemUIComponent;
class GameState;
class LanguageSetting;
class MainMenuButtonUIComponent;
class MoneyBarUIComponent;
class PlayerCoins;
class RewardedAdCoins;
class RewardedAds;
class SceneObject;
class ShopUI;
class ResetStarsSkeletonAnimation;
class SwitchBackground;
class UserInterfacesCallStack;

// The coin window: the daily gift's item, whose button collects today's gift once, and under
// it, while the ad service has a rewarded ad ready and today's ads are not used up, a second
// button that pays coins for one watched to the end; in front of the shop's backdrop with four
// animated stars. Back returns to the window it was opened
// from; Escape goes back too. The money bar follows the balance through the coin-balance
// event (wired by the scene), not by the button itself.
class DonateUI : public UserInterface {
public:
    // Designer-set.
    ComponentRef<MainMenuButtonUIComponent> backButton;
    ComponentRef<MoneyBarUIComponent> moneyBar;
    ComponentRef<DonateItemUIComponent> dailyGiftItem;
    ComponentRef<DonateButtonUIComponent> dailyGiftItemButton;
    DailyGift* dailyGift = nullptr;
    ComponentRef<DonateButtonUIComponent> rewardedAdButton; // found in the gift's item
    RewardedAds* rewardedAds = nullptr;                     // none: the button never shows
    RewardedAdCoins* rewardedAdCoins = nullptr;
    PlayerCoins* playerCoins = nullptr;
    UserInterfacesCallStack* activeUserInterfacesCallStack = nullptr;
    ObjectRef shopRenderTextureCamera;
    ObjectRef previewBearAnim;
    ObjectRef donateRenderTextureCamera1;
    ObjectRef donateRenderTextureCamera2;
    ObjectRef donateRenderTextureCamera3;
    ObjectRef donateRenderTextureCamera4;
    ComponentRef<ResetStarsSkeletonAnimation> resetStarsAnim1;
    ComponentRef<ResetStarsSkeletonAnimation> resetStarsAnim2;
    ComponentRef<ResetStarsSkeletonAnimation> resetStarsAnim3;
    ComponentRef<ResetStarsSkeletonAnimation> resetStarsAnim4;
    ComponentRef<SwitchBackground> switchBackground;
    ComponentRef<GameState> gameState;
    // The shop, which shares the preview and the backdrop.
    ComponentRef<ShopUI> shopUI;
    // The text keys of the item's line, of the button's while a gift waits (a count of
    // coins) and once it is collected; "{day}" and "{days}" stand for the streak's step and
    // the number of steps.
    const LanguageSetting* language = nullptr;
    std::string dailyGiftTextKey;
    std::string dailyGiftReadyLabelKey;
    std::string dailyGiftCollectedLabelKey;
    // The rewarded ad's button: a count of the ads left today, with "{coins}" the pay.
    std::string rewardedAdLabelKey;
    // On the button's face while today's gift is already collected.
    std::string dailyGiftCollectedStyleClass;
    std::string donateWindowContainerName;
    std::string shopWindowShowAnimationStyleClass;

    // Run-time.
    UiElement* donateWindowContainer = nullptr;

    // From the first show stage until a hide begins.
    bool IsOpen() const { return isOpen; }

    void OnDailyGiftButtonClick();
    // Brings the item's texts and the button's look to the gift's state.
    void UpdateDailyGiftItem();
    void OnRewardedAdButtonClick();
    // Shows the rewarded ad's button while an ad is ready, today's are not used up and none is
    // playing; with what it pays and how many are left.
    void UpdateRewardedAdButton();
    bool IsWatchingRewardedAd() const { return watchingRewardedAd; }
    void OnBackButtonClick();
    void ShopWindowStartShowAnimation();
    void ShopWindowResetShowAnimation();
    void ShopWindowContainerAddToClassList(const std::string& className);
    void ShopWindowContainerRemoveFromClassList(const std::string& className);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnSetVisualElements(UiElement* parent) override;
    void OnShowBeforeDelay(UserInterface* userInterface) override;
    void OnShowAfterDelay(UserInterface* userInterface) override;
    void OnHideBeforeDelay(UserInterface* userInterface) override;
    void OnHideAfterDelay(UserInterface* userInterface) override;

private:
    void SetStarCamerasActive(bool active);

    bool isOpen = false;
    bool watchingRewardedAd = false;
};

} // namespace reelbay
