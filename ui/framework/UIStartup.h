#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"

namespace reelbay {

class UserInterface;
class UserInterfacesCallStack;

// Puts every window into its hidden state before the first frame: the stack is emptied and
// the windows are hidden. It starts before everything else, so that GameState's own
// start can show the first window onto a clean stack.
class UIStartup : public Component {
public:
    static constexpr int kExecutionOrder = -1000;

    UserInterfacesCallStack* activeUserInterfacesCallStack = nullptr;
    ComponentRef<UserInterface> mainMenuUI;
    ComponentRef<UserInterface> shopUI;
    ComponentRef<UserInterface> donateUI;
    ComponentRef<UserInterface> gameUI;
    ComponentRef<UserInterface> leaveGameUI;
    ComponentRef<UserInterface> settingsUI;

    UIStartup() { executionOrder = kExecutionOrder; }

protected:
    void Awake() override;
    void Start() override;
};

} // namespace reelbay
