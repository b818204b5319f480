#pragma once

#include "ui/framework/UserInterface.h"

namespace reelbay {

class GameState;
class UserInterfacesCallStack;

// The window shown while a level is played.
class GameUI : public UserInterface {
public:
    UserInterfacesCallStack* activeUserInterfacesCallStack = nullptr;
    GameState* gameState = nullptr;

    // Called by the session when a level ends: lost with reward 0, won with the level's reward.
    void UpdateState(bool isPlayerWon, bool isMaxLevelReached, int rewardAmount);

    // What the result panel shows, as last set by UpdateState.
    struct Result {
        bool isPlayerWon = false;
        bool isMaxLevelReached = false;
        int rewardAmount = 0;
    };
    const Result& LastResult() const { return lastResult; }

protected:
    void OnSetVisualElements(UiElement* parent) override;
    void OnShowBeforeDelay(UserInterface* userInterface) override;
    void OnShowAfterDelay(UserInterface* userInterface) override;
    void OnHideBeforeDelay(UserInterface* userInterface) override;
    void OnHideAfterDelay(UserInterface* userInterface) override;

private:
    Result lastResult;
};

} // namespace reelbay
