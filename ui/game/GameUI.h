#pragma once

#include "engine/core/ComponentRef.h"
#include "ui/framework/UserInterface.h"

#include <cstdint>

namespace reelbay {

class GamePartUIComponent;
class GameState;
class PausePartUIComponent;
class ResultPartUIComponent;
class ShopUI;
class UserInterfacesCallStack;

// The window of a level: the HUD, the pause panel and the result panel, one at a time.
// Panel changes take two steps of `uiPartsTransitionDelay` seconds of real time (so they
// run while the game is paused), and every button handler is ignored while one runs.
// Escape presses the pause button during play, the resume button on the pause panel and the
// home button on the win and lose panels.
class GameUI : public UserInterface {
public:
    enum class PartName : int32_t { Game = 0, Pause = 1, Result = 2 };

    // Designer-set.
    ComponentRef<GamePartUIComponent> gamePart;
    ComponentRef<PausePartUIComponent> pausePart;
    ComponentRef<ResultPartUIComponent> resultPart;
    UserInterfacesCallStack* activeUserInterfacesCallStack = nullptr;
    ComponentRef<GameState> gameState;
    ComponentRef<ShopUI> shopUI;
    float uiPartsTransitionDelay = 0.25f;

    // Run-time.
    bool isButtonsBlocked = false;
    PartName lastActivatedPart = PartName::Game;

    bool TakesTaps() const override { return !isButtonsBlocked; }

    // Called by the session when a level ends: lost with reward 0, won with the level's reward.
    void UpdateState(bool isPlayerWon, bool isMaxLevelReached, int32_t rewardAmount);

    void OnPauseButtonClick();
    void OnResumeButtonClick();
    void OnPauseMenuButtonClick();
    void OnResultLoseMenuButtonClick();
    void OnResultWinMenuButtonClick();
    void OnRetryButtonClick();
    void OnResultWinNextLevelButtonClick();
    void OnResultWinWatchAdButtonClick();
    void OnShopButtonClick();

protected:
    void Awake() override;
    void Update() override;
    void OnSetVisualElements(UiElement* parent) override;
    void OnShowBeforeDelay(UserInterface* userInterface) override;
    void OnShowAfterDelay(UserInterface* userInterface) override;
    void OnHideBeforeDelay(UserInterface* userInterface) override;
    void OnHideAfterDelay(UserInterface* userInterface) override;

private:
    // The session's count of time penalties already shown; -1 before the first look, so a
    // penalty from before the HUD was built does not show.
    int shownTimePenalties = -1;

    template <typename Leave>
    void LeaveLevel(Leave leave);
    void HandleEscape();
    TimedSequence PauseTransition();
    TimedSequence GameTransition();
    TimedSequence ResultTransition();
};

} // namespace reelbay
