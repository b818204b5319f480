#pragma once

#include "ui/framework/UserInterface.h"

#include <string>
#include <vector>

namespace reelbay {

class MainMenuButtonUIComponent;
class UserInterfacesCallStack;

// A card over a dimmed screen: the dim (which keeps taps off what lies under the card) and the
// card slide in and out by `showAnimationStyleClass`, and the card's buttons pop in once it shows.
// The card goes on the call stack as it opens; Escape presses its way back, so the player sees
// the press, while the card is open, in front and shown.
class CardWindow : public UserInterface {
public:
    // Designer-set.
    UserInterfacesCallStack* activeUserInterfacesCallStack = nullptr;
    std::string backgroundName; // the dim
    std::string frameName;      // the card
    std::string showAnimationStyleClass;

    // Run-time.
    UiElement* background = nullptr;
    UiElement* frame = nullptr;

    // From the first show stage until a hide begins.
    bool IsOpen() const { return isOpen; }

protected:
    // The card's buttons, in the order they pop in (a missing one is left out).
    virtual std::vector<MainMenuButtonUIComponent*> Buttons() const = 0;
    // The button Escape presses.
    virtual MainMenuButtonUIComponent* WayBack() const = 0;
    // The card's own elements under `parent`, found after the dim, the card and the buttons.
    virtual void OnSetCardElements(UiElement* /*parent*/) {}
    // Just before the card goes on the call stack: what it shows brought up to date.
    virtual void OnOpening() {}

    void Update() override;
    void OnSetVisualElements(UiElement* parent) final;
    void OnShowBeforeDelay(UserInterface* userInterface) final;
    void OnShowAfterDelay(UserInterface* userInterface) final;
    void OnHideBeforeDelay(UserInterface* userInterface) final;
    void OnHideAfterDelay(UserInterface* userInterface) final;

private:
    bool IsInFront() const;

    bool isOpen = false;
};

} // namespace reelbay
