/*
 * Drives the in-game window through taps, keys and direct calls, inside the full set of windows
 * that WindowsScene assembles. SetUp builds the windows, lets them start, then puts the session in
 * play and shows the game window, so a test begins with the game part on screen. The session's
 * object is off, so the tests write its values themselves and read back panels, labels, coins and
 * music volume. Waits are computed from the window's own delays, so they follow a change of those
 * settings.
 */
#include "ui/game/GameUI.h"

#include "../WindowsScene.h"
#include "../menu/UiTestKit.h"
#include "engine/ui/UiDocument.h"
#include "game/events/AudioSetVolumeGameEvent.h"
#include "game/session/GameState.h"
#include "game/shared/SessionState.h"
#include "game/state/PlayerCoins.h"
#include "ui/game/GamePartUIComponent.h"
#include "ui/game/GameProgressBarUIComponent.h"
#include "ui/game/GameResultButtonUIComponent.h"
#include "ui/game/ResultPartUIComponent.h"
#include "ui/menu/MainMenuButtonUIComponent.h"

using namespace reelbay;
using namespace reelbay::testing;

namespace {

// The pointers are borrowed from the built scene and are valid only after SetUp has called Build.
class GameUITest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        windows.Build();
        document = &windows.Window<UiDocument>("UI");
        ui = &windows.Window<GameUI>("GameUI");
        game = ui->gamePart.Get();
        result = ui->resultPart.Get();
        coins = windows.context.coins;
        music2 = windows.context.music2Volume;
        // Matches the 10 coins the win tests pass to UpdateState, so the session and the window
        // agree on the reward.
        windows.context.session->currentGoldForLevel = 10;
        Frames(1); // the windows' start-up

        SessionOf(engine).uiState = UIStates::Game;
        ui->Show();
        // The extra 0.1 s carries the window past its show delay, so no test starts in the middle
        // of showing.
        Seconds(ui->showDelay + 0.1f);
    }

    bool Shown(const char* name) { return Element(name).IsDisplayed(); }
    // A button's press: down and up again, with a frame to spare.
    float Press() const { return 2 * game->pauseButton->pointerDownAnimationDuration + 0.02f; }
    float Transition() const { return ui->uiPartsTransitionDelay; }

    // The inherited engine is constructed before this member, so the reference is valid here.
    WindowsScene windows{engine};
    PlayerCoins* coins = nullptr;
    AudioSetVolumeGameEvent* music2 = nullptr;
    GameUI* ui = nullptr;
    GamePartUIComponent* game = nullptr;
    ResultPartUIComponent* result = nullptr;
};

TEST_F(GameUITest, PauseAndResumeChangePanelsOnRealTimeAndBlockButtonsMeanwhile) {
    ASSERT_TRUE(Shown("GamePart"));
    ASSERT_FALSE(Shown("PausePart"));
    engine.GetTime().SetTimeScale(0.0f); // the pause ramp would bring it there; the panels must not care
    Tap("PauseButtonFace");
    Seconds(Press()); // the press ends and pauses
    EXPECT_EQ(SessionOf(engine).uiState, UIStates::Pause);
    EXPECT_TRUE(ui->isButtonsBlocked);
    EXPECT_TRUE(Element("PauseAndTimeBar").ClassListContains("hidden"));

    ui->OnResumeButtonClick(); // mid-transition: ignored
    EXPECT_EQ(SessionOf(engine).uiState, UIStates::Pause);

    // A change of panels takes two transitions: after the first the old part is gone and the new
    // one displayed, and only after the second do the buttons work again.
    Seconds(Transition());
    EXPECT_FALSE(Shown("GamePart"));
    EXPECT_TRUE(Shown("PausePart"));
    EXPECT_FALSE(Element("PauseFrame").ClassListContains("hidden"));
    Seconds(Transition());
    EXPECT_FALSE(ui->isButtonsBlocked);

    Tap("ResumeButtonFace");
    // Waits for the whole way back at once: the press, both transitions and a small margin.
    Seconds(Press() + 2 * Transition() + 0.1f);
    EXPECT_EQ(SessionOf(engine).uiState, UIStates::Game);
    EXPECT_TRUE(Shown("GamePart"));
    EXPECT_FALSE(Shown("PausePart"));
    EXPECT_FALSE(ui->isButtonsBlocked);
}

TEST_F(GameUITest, EscapePausesDuringPlay) {
    engine.GetInput().QueueKeyDown(Key::Escape);
    Frames(1);
    engine.GetInput().QueueKeyUp(Key::Escape);
    // Only one transition is needed for the pause part to be displayed. No button press comes
    // first, so Press() is not part of the wait.
    Seconds(Transition() + 0.35f);
    EXPECT_EQ(SessionOf(engine).uiState, UIStates::Pause);
    EXPECT_TRUE(Shown("PausePart"));
}

TEST_F(GameUITest, BarsFollowTheSessionClampedToTheirWidth) {
    struct Case {
        int fishes, goal;
        float time, limit;
        float fishFill, timeFill; // of each bar's full width
    };
    const float fishFull = game->progressBar->lineFullWidthInPixels;
    const float timeFull = game->timeBar->lineFullWidthInPixels;
    // The fish bar shows progress, 3/12 = 0.25, and the time bar shows what remains, 1 - 35/140 =
    // 0.75. In the second case 15/12 is held at 1 and the overrun 150/140 at 0. With a goal and
    // limit of zero both bars must be empty, not the result of a division by zero.
    for (const Case& c : {Case{3, 12, 35.0f, 140.0f, 0.25f, 0.75f}, Case{15, 12, 150.0f, 140.0f, 1.0f, 0.0f},
                          Case{0, 0, 0.0f, 0.0f, 0.0f, 0.0f}}) {
        SessionOf(engine).fishesCurrent = c.fishes;
        SessionOf(engine).fishesMax = c.goal;
        SessionOf(engine).gameTime = c.time;
        SessionOf(engine).maxGameTime = c.limit;
        Seconds(0.2f); // the fills glide to their new widths
        // The comparison allows only float rounding, so the glide has to end on its target within
        // the 0.2 s and not merely come near it.
        EXPECT_FLOAT_EQ(Element("ProgressBarLine").Box().width, c.fishFill * fishFull)
            << c.fishes << "/" << c.goal;
        EXPECT_FLOAT_EQ(Element("TimeBarLine").Box().width, c.timeFill * timeFull)
            << c.time << "/" << c.limit;
    }
}

TEST_F(GameUITest, AWinAtTheLastLevelOffersNoNextLevelAndALossLeavesTheCoinsAlone) {
    // A marker text: it survives only if the loss never writes the label.
    Label("WinCoinsLabel").SetText("untouched");
    ui->UpdateState(false, false, 0);
    Seconds(2 * Transition());
    EXPECT_TRUE(Shown("LoseFrame"));
    EXPECT_FALSE(Shown("WinFrame"));
    EXPECT_EQ(Label("WinCoinsLabel").Text(), "untouched");
    EXPECT_EQ(music2->Volume(), 0.0f);

    // Hides and shows the window again, so the win is not laid over the panels the loss left
    // behind.
    ui->Hide();
    Seconds(ui->hideDelay + 0.1f);
    ui->Show();
    // The first argument picks the win frame over the lose frame, and the second, true here, takes
    // away the next-level button.
    ui->UpdateState(true, true, 10);
    Seconds(2 * Transition());
    EXPECT_TRUE(Shown("WinFrame"));
    EXPECT_FALSE(Shown("LoseFrame"));
    EXPECT_FALSE(Shown("WinNextLevelButton"));
    EXPECT_FALSE(Shown("WinWatchAdButton")); // no ad service in this scene
}

TEST_F(GameUITest, TheBonusButtonDisappearsAndTheCountEndsOnThreeTimesTheReward) {
    ui->UpdateState(true, false, 10);
    Seconds(2 * Transition());
    ASSERT_TRUE(Shown("WinNextLevelButton"));
    result->WinWatchAdButton()->SetDisplayStyleFlex(); // as when an ad is loaded
    coins->Increase(10);                               // the session's own credit at the win
    // Two taps in a row must pay once: 10 credited plus a bonus of 20 makes 30, while a second
    // payment would make 50.
    Tap("WinWatchAdButton");
    Tap("WinWatchAdButton");
    Seconds(Press() + 0.1f);
    EXPECT_FALSE(Shown("WinWatchAdButton"));
    EXPECT_EQ(coins->Coins(), 30);
    // The balance is already 30 by now; the label counts up to it and needs this extra time.
    Seconds(1.2f);
    EXPECT_EQ(Label("WinCoinsLabel").Text(), "30");
}

} // namespace
