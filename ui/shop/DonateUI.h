#pragma once

#include "ui/framework/UserInterface.h"

#include <cstdint>
#include <string>

namespace reelbay {

class DonateButtonUIComponent;
class DonateItemUIComponent;
class GameState;
class MainMenuButtonUIComponent;
class MoneyBarUIComponent;
class PlayerCoins;
class SceneObject;
class ShopUI;
class ResetStarsSkeletonAnimation;
class SwitchBackground;
class UserInterfacesCallStack;

// The coin window: one item whose button adds `watchAdRewardCoinsAmount` coins, in front of
// the shop's backdrop with four animated stars. Back returns to the window it was opened
// from; Escape goes back too. The money bar follows the balance through the coin-balance
// event (wired by the scene), not by the button itself.
class DonateUI : public UserInterface {
public:
    // Designer-set.
    MainMenuButtonUIComponent* backButton = nullptr;
    MoneyBarUIComponent* moneyBar = nullptr;
    DonateItemUIComponent* watchAdItem = nullptr;
    DonateButtonUIComponent* watchAdItemButton = nullptr;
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
    std::string watchAdItemButtonLabelText;
    int32_t watchAdRewardCoinsAmount = 50;
    std::string donateWindowContainerName;
    std::string shopWindowShowAnimationStyleClass;

    // Run-time.
    UiElement* donateWindowContainer = nullptr;

    // From the first show stage until a hide begins.
    bool IsOpen() const { return isOpen; }

    void OnWatchAdButtonClick();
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
