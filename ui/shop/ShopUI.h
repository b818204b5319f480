#pragma once

#include "ui/framework/UserInterface.h"

namespace reelbay {

class GameState;
class UserInterfacesCallStack;

// The shop of characters and skins.
class ShopUI : public UserInterface {
public:
    UserInterfacesCallStack* activeUserInterfacesCallStack = nullptr;
    GameState* gameState = nullptr;

protected:
    void OnSetVisualElements(UiElement* parent) override;
    void OnShowBeforeDelay(UserInterface* userInterface) override;
    void OnShowAfterDelay(UserInterface* userInterface) override;
    void OnHideBeforeDelay(UserInterface* userInterface) override;
    void OnHideAfterDelay(UserInterface* userInterface) override;
};

} // namespace reelbay
