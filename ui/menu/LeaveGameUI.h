#pragma once

#include "engine/core/ComponentRef.h"
#include "ui/framework/UserInterface.h"

#include <string>

namespace reelbay {

class MainMenuButtonUIComponent;
class UserInterfacesCallStack;

// The question the map's exit button asks before the game closes: "Leave the game?" over a
// dimmed map, with a button to stay and one to leave. Staying, or Escape, goes back to the
// window it was opened from; leaving quits the game.
class LeaveGameUI : public UserInterface {
public:
    // Designer-set.
    ComponentRef<MainMenuButtonUIComponent> stayButton;
    ComponentRef<MainMenuButtonUIComponent> leaveButton;
    UserInterfacesCallStack* activeUserInterfacesCallStack = nullptr;
    std::string backgroundName; // the dim over the map; it keeps taps off the map
    std::string frameName;      // the card with the question and the buttons
    std::string showAnimationStyleClass;

    // Run-time.
    UiElement* background = nullptr;
    UiElement* frame = nullptr;

    // From the first show stage until a hide begins.
    bool IsOpen() const { return isOpen; }

    void OnStayButtonClick();
    void OnLeaveButtonClick();

protected:
    void Awake() override;
    void Update() override;
    void OnSetVisualElements(UiElement* parent) override;
    void OnShowBeforeDelay(UserInterface* userInterface) override;
    void OnShowAfterDelay(UserInterface* userInterface) override;
    void OnHideBeforeDelay(UserInterface* userInterface) override;
    void OnHideAfterDelay(UserInterface* userInterface) override;

private:
    // Open, on top of the stack and shown: the window Escape is meant for.
    bool IsInFront() const;

    bool isOpen = false;
};

} // namespace reelbay
