/*
 * Runs the window of a level: it copies the session's figures to the HUD each frame, turns button
 * presses into game state changes, and swaps the HUD, pause and result panels. Two fields tie this
 * together. lastActivatedPart says which panel belongs on screen, and is what a later show of the
 * window goes by; isButtonsBlocked drops presses while a change is under way. A handler sets both
 * before it calls the game state or starts a transition, and the transition clears the block as
 * its last step.
 */
#include "ui/game/GameUI.h"

#include "engine/core/Input.h"
#include "engine/ui/UiElement.h"
#include "game/session/GameState.h"
#include "game/shared/SessionState.h"
#include "ui/framework/UserInterfacesCallStack.h"
#include "ui/game/GamePartUIComponent.h"
#include "ui/game/GameResultButtonUIComponent.h"
#include "ui/game/PausePartUIComponent.h"
#include "ui/game/ResultPartUIComponent.h"
#include "ui/menu/MainMenuButtonUIComponent.h"
#include "ui/shop/ShopUI.h"

namespace reelbay {

void GameUI::Awake() {
    UserInterface::Awake();
    Require(gamePart, "gamePart");
    Require(pausePart, "pausePart");
    Require(resultPart, "resultPart");
}

void GameUI::OnSetVisualElements(UiElement* parent) {
    gamePart->SetVisualElements(parent);
    pausePart->SetVisualElements(parent);
    resultPart->SetVisualElements(parent);
}

void GameUI::OnShowBeforeDelay(UserInterface* userInterface) {
    // Show() has just stopped any panel change, which would have cleared this at its end.
    isButtonsBlocked = false;
    // HandleEscape answers only for the window on top of this stack, so the push is also what lets
    // the key reach this window.
    activeUserInterfacesCallStack->PushUserInterface(userInterface);
    // Back from the shop (or the coin window opened from it) the result panel is the screen
    // again.
    const UIStates state = SessionOf(GetEngine()).uiState;
    // HandleEscape finds the home button by the Win and Lose states, so the state has to be a
    // result again while that panel is shown.
    if (lastActivatedPart == PartName::Result && (state == UIStates::Shop || state == UIStates::ShopStar))
        gameState->SetGameResultUIState(resultPart->isPlayerWon);
}

void GameUI::OnShowAfterDelay(UserInterface*) {
    SetDisplayStyleFlex();
    // All three displays are set in each case, because the window may have been hidden with
    // another panel showing. After LeaveLevel the part is Game, so the next level opens on the
    // HUD.
    switch (lastActivatedPart) {
    case PartName::Game:
        gamePart->SetDisplayStyleFlex();
        pausePart->SetDisplayStyleNone();
        resultPart->SetDisplayStyleNone();
        gamePart->StartShowAnimation();
        break;
    case PartName::Pause:
        gamePart->SetDisplayStyleNone();
        resultPart->SetDisplayStyleNone();
        pausePart->SetDisplayStyleFlex();
        pausePart->StartShowAnimation();
        break;
    case PartName::Result:
        gamePart->SetDisplayStyleNone();
        pausePart->SetDisplayStyleNone();
        resultPart->SetDisplayStyleFlex();
        resultPart->StartShowAnimation();
        break;
    }
}

void GameUI::OnHideBeforeDelay(UserInterface*) {
    gamePart->ResetShowAnimation();
    pausePart->ResetShowAnimation();
    resultPart->ResetShowAnimation();
}

void GameUI::OnHideAfterDelay(UserInterface*) {
    SetDisplayStyleNone();
}

void GameUI::Update() {
    SessionState& session = SessionOf(GetEngine());
    // The won level's figures stay on the HUD while the bear cheers; the session has moved on.
    if (session.uiState == UIStates::Win) {
        gamePart->CelebrateWin();
        HandleEscape();
        return;
    }
    gamePart->EndWin();
    // Both counts become floats before the division; whole numbers would give 0 until the goal is
    // met. With 3 of 7 fish the bar gets about 0.43.
    const float fishes = static_cast<float>(session.fishesCurrent) / static_cast<float>(session.fishesMax);
    gamePart->SetProgressBarValue(fishes);
    // The time bar shows what is left: 15 seconds gone of 60 gives 0.75.
    gamePart->SetTimeBarValue(1.0f - session.gameTime / session.maxGameTime);
    gamePart->SetLevel(session.currentLevel);
    gamePart->SetTimeLeft(session.maxGameTime - session.gameTime);
    gamePart->SetFishCount(session.fishesCurrent, session.fishesMax);
    // A changed count is the signal, and only the latest penalty is passed on, so two that fall
    // between frames show as one. The first pass, from -1, just records the count.
    if (session.timePenalties != shownTimePenalties) {
        if (shownTimePenalties >= 0)
            gamePart->ShowTimePenalty(session.lastTimePenalty);
        shownTimePenalties = session.timePenalties;
    }
    HandleEscape();
}

void GameUI::HandleEscape() {
    SessionState& session = SessionOf(GetEngine());
    if (!GetInput().KeyPressedThisFrame(Key::Escape) || isButtonsBlocked)
        return;
    // Only the window in front answers the key, and it answers by pressing the button, so the
    // player sees the press: pause in play, resume on the pause panel, home on a result.
    if (activeUserInterfacesCallStack->Top() != this || !container || !container->IsDisplayed())
        return;
    // The panel and the session state must agree for a button to be picked. Otherwise the
    // reference stays empty and the key does nothing.
    ComponentRef<MainMenuButtonUIComponent> button;
    if (lastActivatedPart == PartName::Game && session.uiState == UIStates::Game)
        button = gamePart->pauseButton;
    else if (lastActivatedPart == PartName::Pause && session.uiState == UIStates::Pause)
        button = pausePart->resumeButton;
    else if (lastActivatedPart == PartName::Result && session.uiState == UIStates::Win)
        button = resultPart->winMenuButton;
    else if (lastActivatedPart == PartName::Result && session.uiState == UIStates::Lose)
        button = resultPart->loseMenuButton;
    if (button && button->Background() && button->Background()->IsDisplayed())
        button->Background()->Click();
}

// The result is stored in the panel before the transition starts, since ResultTransition reads it
// only when it calls StartShowAnimation, one delay later.
void GameUI::UpdateState(bool isPlayerWon, bool isMaxLevelReached, int32_t rewardAmount) {
    isButtonsBlocked = true;
    lastActivatedPart = PartName::Result;
    resultPart->UpdateState(isPlayerWon, isMaxLevelReached, rewardAmount);
    StartSequence(ResultTransition());
}

void GameUI::OnPauseButtonClick() {
    if (isButtonsBlocked)
        return;
    isButtonsBlocked = true;
    lastActivatedPart = PartName::Pause;
    gameState->PauseGame();
    StartSequence(PauseTransition());
}

void GameUI::OnResumeButtonClick() {
    if (isButtonsBlocked)
        return;
    isButtonsBlocked = true;
    lastActivatedPart = PartName::Game;
    gameState->ResumeGame();
    StartSequence(GameTransition());
}

// The shared way out of a level for the menu, retry and next level buttons; `leave` is the one
// step that differs. The window is hidden while it is still on top of the stack, then popped, and
// only then does the game state move on. The block covers the whole call, so a press raised during
// it is dropped.
template <typename Leave>
void GameUI::LeaveLevel(Leave leave) {
    if (isButtonsBlocked)
        return;
    isButtonsBlocked = true;
    lastActivatedPart = PartName::Game;
    activeUserInterfacesCallStack->HideTopUserInterface();
    activeUserInterfacesCallStack->PopUserInterface();
    leave(*gameState);
    isButtonsBlocked = false;
}

void GameUI::OnPauseMenuButtonClick() {
    LeaveLevel([](GameState& state) { state.BackToSelectLevelFromGamePause(); });
}

void GameUI::OnResultLoseMenuButtonClick() {
    LeaveLevel([](GameState& state) { state.BackToSelectLevelFromGameResultLose(); });
}

void GameUI::OnResultWinMenuButtonClick() {
    LeaveLevel([](GameState& state) { state.BackToSelectLevelFromGameResultWin(); });
}

void GameUI::OnRetryButtonClick() {
    LeaveLevel([](GameState& state) { state.RetryLevelFromGameResultLose(); });
}

void GameUI::OnResultWinNextLevelButtonClick() {
    LeaveLevel([](GameState& state) { state.StartNextLevelFromGameResultWin(); });
}

void GameUI::OnResultWinWatchAdButtonClick() {
    if (isButtonsBlocked)
        return;
    // The panel stays: back from the shop, the window shows the result again.
    isButtonsBlocked = true;
    // The button goes first, so the bonus cannot be asked for a second time for this result.
    resultPart->WinWatchAdButton()->SetDisplayStyleNone();
    gameState->WatchRewardedAdFromGameResultWin();
    resultPart->UpdateWinCoinsLabelAfterRewardedAdWatched();
    isButtonsBlocked = false;
}

void GameUI::OnShopButtonClick() {
    if (isButtonsBlocked)
        return;
    // lastActivatedPart is not touched here, unlike in LeaveLevel, so showing this window again
    // brings back the panel it left.
    activeUserInterfacesCallStack->HideTopUserInterface();
    shopUI->Show();
}

// The first wait gives the HUD time to animate out before its display is cut, the second lets the
// pause panel arrive before presses count. At the default 0.25 the buttons are dead for half a
// second. The waits use real time because the game has been paused by now.
TimedSequence GameUI::PauseTransition() {
    gamePart->ResetShowAnimation();
    co_await Wait::RealSeconds(uiPartsTransitionDelay);
    gamePart->SetDisplayStyleNone();
    pausePart->SetDisplayStyleFlex();
    pausePart->StartShowAnimation();
    co_await Wait::RealSeconds(uiPartsTransitionDelay);
    isButtonsBlocked = false;
}

TimedSequence GameUI::GameTransition() {
    pausePart->ResetShowAnimation();
    co_await Wait::RealSeconds(uiPartsTransitionDelay);
    pausePart->SetDisplayStyleNone();
    gamePart->SetDisplayStyleFlex();
    gamePart->StartShowAnimation();
    co_await Wait::RealSeconds(uiPartsTransitionDelay);
    isButtonsBlocked = false;
}

// Leaves from the HUD alone; the pause panel is not touched on this path.
TimedSequence GameUI::ResultTransition() {
    gamePart->ResetShowAnimation();
    co_await Wait::RealSeconds(uiPartsTransitionDelay);
    gamePart->SetDisplayStyleNone();
    resultPart->SetDisplayStyleFlex();
    resultPart->StartShowAnimation();
    co_await Wait::RealSeconds(uiPartsTransitionDelay);
    isButtonsBlocked = false;
}

} // namespace reelbay
