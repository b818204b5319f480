#pragma once

#include "engine/core/ComponentRef.h"
#include "engine/core/ObjectRef.h"
#include "ui/framework/UserInterface.h"

#include <string>

namespace reelbay {

class DonateUI;
class GameState;
class MainMenuButtonUIComponent;
class MoneyBarUIComponent;
class PlayerCoins;
class SceneObject;
class ShopTabItemUIComponent;
class ShopTabLayoutUIComponent;
class SwitchBackground;
class SwitchBearSkeletonDataAsset;
class UserInterfacesCallStack;

// The shop of characters and skins around the animated preview bear, in front of a backdrop.
// It always opens on the characters tab showing the selected character. Escape goes back.
//
// The preview and the backdrop are shared with the coin window. While either window is open
// the backdrop exists exactly once and the preview is on: each window's last hide step
// leaves them alone while the other window is open, whatever the two windows' delays.
class ShopUI : public UserInterface {
public:
    // Designer-set.
    ComponentRef<MainMenuButtonUIComponent> backButton;
    ComponentRef<MoneyBarUIComponent> moneyBar;
    ComponentRef<ShopTabLayoutUIComponent> charactersTab;
    ComponentRef<ShopTabLayoutUIComponent> skinsTab;
    ComponentRef<ShopTabItemUIComponent> charactersTabItem;
    ComponentRef<ShopTabItemUIComponent> skinsTabItem;
    ComponentRef<DonateUI> donateUI;
    UserInterfacesCallStack* activeUserInterfacesCallStack = nullptr;
    PlayerCoins* playerCoins = nullptr;
    ObjectRef shopRenderTextureCamera;
    ObjectRef previewBearAnim;
    ComponentRef<SwitchBearSkeletonDataAsset> previewBearSwitchAnim;
    ComponentRef<SwitchBackground> switchBackground;
    ComponentRef<GameState> gameState;
    std::string shopWindowContainerName;
    std::string shopWindowShowAnimationStyleClass;

    // Run-time.
    UiElement* shopWindowContainer = nullptr;

    // From the first show stage until a hide begins.
    bool IsOpen() const { return isOpen; }

    void OnBackButtonClick();
    void OnMoneyBarDonateButtonClick();
    void OnCharactersTabItemClick();
    void OnSkinsTabItemClick();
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
    void OpenCharactersTab();

    bool isOpen = false;
};

} // namespace reelbay
