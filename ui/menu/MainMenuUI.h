#pragma once

#include "engine/core/ComponentRef.h"
#include "ui/framework/UserInterface.h"

#include <string>

namespace reelbay {

class AlbumUI;
class DonateUI;
class GameState;
class LeaveGameUI;
class MainMenuButtonUIComponent;
class MoneyBarUIComponent;
class PlayerCoins;
class SessionAnalytics;
class SettingsUI;
class ShopUI;
class SoundState;
class UserInterfacesCallStack;

// The overlay of the level map: exit, sound switch, settings, shop and the coin counter. The
// sound button switches the music and the sounds together: off while either plays, else on. Showing it
// makes the map the live screen. The exit button asks before the game closes; where the game
// cannot close itself (a page in a browser) there is no exit button.
class MainMenuUI : public UserInterface {
public:
    // Designer-set.
    ComponentRef<MainMenuButtonUIComponent> exitButton;
    ComponentRef<MoneyBarUIComponent> moneyBar;
    ComponentRef<MainMenuButtonUIComponent> soundButton;
    ComponentRef<MainMenuButtonUIComponent> settingsButton;
    ComponentRef<MainMenuButtonUIComponent> shopButton;
    ComponentRef<MainMenuButtonUIComponent> albumButton;
    // The dot on the album button while a first catch waits to be seen.
    std::string albumButtonDotName;
    PlayerCoins* playerCoins = nullptr;
    SoundState* soundState = nullptr;
    SoundState* musicState = nullptr;
    UserInterfacesCallStack* activeUserInterfacesCallStack = nullptr;
    ComponentRef<GameState> gameState;
    ComponentRef<ShopUI> shopUI;
    ComponentRef<DonateUI> donateUI;
    ComponentRef<AlbumUI> albumUI;
    ComponentRef<LeaveGameUI> leaveGameUI;
    ComponentRef<SettingsUI> settingsUI;
    bool canQuit = true; // false: the exit button is not shown
    // Where the shop openings are counted; none, and they are not.
    SessionAnalytics* analytics = nullptr;
    // On the sound button's container, and on its icon too, so the icon can show the
    // speaker or the muted speaker.
    std::string mainMenuSoundButtonSoundEnabledStyleClass;
    std::string mainMenuSoundButtonSoundDisabledStyleClass;

    void OnExitButtonClick();
    void OnSoundButtonClick();
    void OnSettingsButtonClick();
    void OnShopButtonClick();
    void OnAlbumButtonClick();
    void OnMoneyBarDonateButtonClick();
    // Shows the speaker while the music or the sounds play, the muted one while neither does.
    void UpdateMainMenuSoundButtonState();

protected:
    void OnSetVisualElements(UiElement* parent) override;
    void OnShowBeforeDelay(UserInterface* userInterface) override;
    void OnShowAfterDelay(UserInterface* userInterface) override;
    void OnHideBeforeDelay(UserInterface* userInterface) override;
    void OnHideAfterDelay(UserInterface* userInterface) override;

private:
    bool AnySoundOn() const;

    bool balanceShown = false;
    UiElement* albumButtonDot = nullptr;
};

} // namespace reelbay
