#pragma once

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
class SceneObject;
class ShopUI;
class ResetStarsSkeletonAnimation;
class SwitchBackground;
class UserInterfacesCallStack;

// The coin window: the daily gift's item, whose button collects today's gift once, in front
// of the shop's backdrop with four animated stars. Back returns to the window it was opened
// from; Escape goes back too. The money bar follows the balance through the coin-balance
// event (wired by the scene), not by the button itself.
class DonateUI : public UserInterface {
public:
    // Designer-set.
    MainMenuButtonUIComponent* backButton = nullptr;
    MoneyBarUIComponent* moneyBar = nullptr;
    DonateItemUIComponent* dailyGiftItem = nullptr;
    DonateButtonUIComponent* dailyGiftItemButton = nullptr;
    DailyGift* dailyGift = nullptr;
    PlayerCoins* playerCoins = nullptr;
    UserInterfacesCallStack* activeUserInterfacesCallStack = nullptr;
    SceneObject* shopRenderTextureCamera = nullptr;
    SceneObject* previewBearAnim = nullptr;
    SceneObject* donateRenderTextureCamera1 = nullptr;
    SceneObject* donateRenderTextureCamera2 = nullptr;
    SceneObject* donateRenderTextureCamera3 = nullptr;
    SceneObject* donateRenderTextureCamera4 = nullptr;
    ResetStarsSkeletonAnimation* resetStarsAnim1 = nullptr;
    ResetStarsSkeletonAnimation* resetStarsAnim2 = nullptr;
    ResetStarsSkeletonAnimation* resetStarsAnim3 = nullptr;
    ResetStarsSkeletonAnimation* resetStarsAnim4 = nullptr;
    SwitchBackground* switchBackground = nullptr;
    GameState* gameState = nullptr;
    // The shop, which shares the preview and the backdrop.
    ShopUI* shopUI = nullptr;
    // The text keys of the item's line, of the button's while a gift waits (a count of
    // coins) and once it is collected; "{day}" and "{days}" stand for the streak's step and
    // the number of steps.
    const LanguageSetting* language = nullptr;
    std::string dailyGiftTextKey;
    std::string dailyGiftReadyLabelKey;
    std::string dailyGiftCollectedLabelKey;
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
    void OnBackButtonClick();
    void ShopWindowStartShowAnimation();
    void ShopWindowResetShowAnimation();
    void ShopWindowContainerAddToClassList(const std::string& className);
    void ShopWindowContainerRemoveFromClassList(const std::string& className);

protected:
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
};

} // namespace reelbay
