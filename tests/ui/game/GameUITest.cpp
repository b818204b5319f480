#include "ui/game/GameUI.h"

#include "../menu/UiTestKit.h"
#include "engine/animation/SkeletonAnimator.h"
#include "game/events/AudioPlaySoundGameEvent.h"
#include "game/events/AudioSetVolumeGameEvent.h"
#include "game/session/GameState.h"
#include "game/session/SessionState.h"
#include "game/state/PlayerCoins.h"
#include "ui/framework/UserInterfacesCallStack.h"
#include "ui/game/GamePartUIComponent.h"
#include "ui/game/GameProgressBarUIComponent.h"
#include "ui/game/GameResultBearUIAnimation.h"
#include "ui/game/GameResultButtonUIComponent.h"
#include "ui/game/PausePartUIComponent.h"
#include "ui/game/ResultPartUIComponent.h"
#include "ui/menu/MainMenuButtonUIComponent.h"

using namespace reelbay;
using namespace reelbay::testing;

namespace {

std::string Button(const std::string& name) {
    return R"({ "name": ")" + name + R"(", "children": [ { "name": ")" + name +
           R"(Face", "type": "button", "style": { "width": 100, "height": 100 } } ] })";
}

// The game window's elements, each panel a full-screen layer like the real layout.
std::string GameLayout() {
    const std::string layer =
        R"("style": { "position": "absolute", "left": 0, "top": 0, "width": "100%", "height": "100%" })";
    return R"({ "name": "Root", "children": [ { "name": "Game", )" + layer + R"(, "children": [
      { "name": "GamePart", )" +
           layer + R"(, "children": [
          { "name": "Top", "children": [ )" +
           Button("Pause") + R"(,
              { "name": "TimeBar", "style": { "width": 400 }, "children": [ { "name": "TimeBarLine", "style": { "height": 20 } } ] } ] },
          { "name": "Fish", "children": [
              { "name": "FishBar", "style": { "width": 400 }, "children": [ { "name": "FishBarLine", "style": { "height": 20 } } ] } ] } ] },
      { "name": "PausePart", )" +
           layer + R"(, "children": [
          { "name": "PauseDim" }, { "name": "PauseFrame", "children": [ )" +
           Button("Menu") + "," + Button("Resume") + R"( ] } ] },
      { "name": "ResultPart", )" +
           layer + R"(, "children": [
          { "name": "ResultDim" },
          { "name": "WinFrame", "children": [ { "name": "Coins", "type": "label", "text": "" }, )" +
           Button("WinMenu") + R"(,
              { "name": "Next", "type": "button", "style": { "width": 100, "height": 100 } },
              { "name": "Bonus", "type": "button", "style": { "width": 100, "height": 100 } } ] },
          { "name": "LoseFrame", "children": [ )" +
           Button("LoseMenu") + "," + Button("Retry") + R"( ] },
          )" +
           Button("Shop") + R"( ] } ] } ] })";
}

class GameUITest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        MakeDocument(GameLayout());
        stack = &engine.Assets().Create<UserInterfacesCallStack>("Stack");
        coins = &engine.Assets().Create<PlayerCoins>("Coins");
        coins->store = &engine.Store();
        coins->playerCoinsStoreKey = "Coins";
        loopVolume = &engine.Assets().Create<AudioSetVolumeGameEvent>("Loop");
        music2 = &engine.Assets().Create<AudioSetVolumeGameEvent>("Music2");
        playSound = &engine.Assets().Create<AudioPlaySoundGameEvent>("Sound");

        // The session's operations that the buttons call need no scene of their own here;
        // its object stays off so it never runs its start-up.
        SceneObject& sessionObject = engine.CreateObject("GameController");
        sessionObject.SetActive(false);
        session = &sessionObject.AddComponent<GameState>();
        session->playerCoins = coins;
        session->audioSetVolumeLoopGameEvent = loopVolume;
        session->currentGoldForLevel = 10;

        SceneObject& object = engine.CreateObject("GameUI");
        object.SetActive(false);
        ui = &object.AddComponent<GameUI>();
        ui->uiDocument = document;
        ui->containerName = "Game";
        ui->showDelay = 0.1f;
        ui->hideDelay = 0.1f;
        ui->activeUserInterfacesCallStack = stack;
        ui->gameState = session;
        ui->uiPartsTransitionDelay = 0.2f;
        auto button = [&](const char* name) {
            auto& b = object.AddComponent<MainMenuButtonUIComponent>();
            b.containerName = name;
            b.backgroundName = std::string(name) + "Face";
            b.pointerDownStyleClass = "pressed";
            b.showAnimationStyleClass = "hidden";
            b.pointerDownAnimationDuration = 0.05f;
            return &b;
        };
        auto resultButton = [&](const char* name) {
            auto& b = object.AddComponent<GameResultButtonUIComponent>();
            b.containerName = name;
            b.pointerDownAnimationDuration = 0.05f;
            return &b;
        };
        auto bar = [&](const char* name) {
            auto& b = object.AddComponent<GameProgressBarUIComponent>();
            b.containerName = name;
            b.lineName = std::string(name) + "Line";
            b.lineFullWidthInPixels = 400.0f;
            return &b;
        };
        game = &object.AddComponent<GamePartUIComponent>();
        game->containerName = "GamePart";
        game->pauseAndTimeBarName = "Top";
        game->seaStarAndProgressBarName = "Fish";
        game->showAnimationStyleClass = "hidden";
        game->pauseButton = button("Pause");
        game->timeBar = bar("TimeBar");
        game->progressBar = bar("FishBar");
        pause = &object.AddComponent<PausePartUIComponent>();
        pause->containerName = "PausePart";
        pause->backgroundName = "PauseDim";
        pause->frameName = "PauseFrame";
        pause->showAnimationStyleClass = "hidden";
        pause->menuButton = button("Menu");
        pause->resumeButton = button("Resume");
        result = &object.AddComponent<ResultPartUIComponent>();
        result->containerName = "ResultPart";
        result->backgroundName = "ResultDim";
        result->loseFrameName = "LoseFrame";
        result->winFrameName = "WinFrame";
        result->winCoinsLabelName = "Coins";
        result->showAnimationStyleClass = "hidden";
        result->shopButton = button("Shop");
        result->loseMenuButton = button("LoseMenu");
        result->loseRetryButton = button("Retry");
        result->winMenuButton = button("WinMenu");
        result->winNextLevelButton = resultButton("Next");
        result->winWatchAdButton = resultButton("Bonus");
        result->audioPlaySoundGameEvent = playSound;
        result->audioSetMusic2VolumeGameEvent = music2;
        SceneObject& bear = engine.CreateObject("ResultBear");
        auto& animator = bear.AddComponent<SkeletonAnimator>();
        result->gameResultBearUIAnimation = &bear.AddComponent<GameResultBearUIAnimation>();
        result->gameResultBearUIAnimation->targetSkeletonAnimation = &animator;
        bear.SetActive(false);

        ui->gamePart = game;
        ui->pausePart = pause;
        ui->resultPart = result;
        game->pauseButton->onClick.Add([this] { ui->OnPauseButtonClick(); });
        pause->resumeButton->onClick.Add([this] { ui->OnResumeButtonClick(); });
        result->winWatchAdButton->onClick.Add([this] { ui->OnResultWinWatchAdButtonClick(); });
        object.SetActive(true);

        SessionOf(engine).uiState = UIStates::Game;
        ui->Show();
        Seconds(0.2f);
    }

    bool Shown(const char* name) { return Element(name).IsDisplayed(); }

    UserInterfacesCallStack* stack = nullptr;
    PlayerCoins* coins = nullptr;
    AudioSetVolumeGameEvent* loopVolume = nullptr;
    AudioSetVolumeGameEvent* music2 = nullptr;
    AudioPlaySoundGameEvent* playSound = nullptr;
    GameState* session = nullptr;
    GameUI* ui = nullptr;
    GamePartUIComponent* game = nullptr;
    PausePartUIComponent* pause = nullptr;
    ResultPartUIComponent* result = nullptr;
};

TEST_F(GameUITest, PauseAndResumeChangePanelsOnRealTimeAndBlockButtonsMeanwhile) {
    ASSERT_TRUE(Shown("GamePart"));
    ASSERT_FALSE(Shown("PausePart"));
    engine.GetTime().SetTimeScale(0.0f); // the pause ramp would bring it there; the panels must not care
    Tap("PauseFace");
    Seconds(0.1f); // the press ends and pauses
    EXPECT_EQ(SessionOf(engine).uiState, UIStates::Pause);
    EXPECT_TRUE(ui->isButtonsBlocked);
    EXPECT_TRUE(Element("Top").ClassListContains("hidden"));

    ui->OnResumeButtonClick(); // mid-transition: ignored
    EXPECT_EQ(SessionOf(engine).uiState, UIStates::Pause);

    Seconds(0.2f);
    EXPECT_FALSE(Shown("GamePart"));
    EXPECT_TRUE(Shown("PausePart"));
    EXPECT_FALSE(Element("PauseFrame").ClassListContains("hidden"));
    Seconds(0.2f);
    EXPECT_FALSE(ui->isButtonsBlocked);

    Tap("ResumeFace");
    Seconds(0.5f);
    EXPECT_EQ(SessionOf(engine).uiState, UIStates::Game);
    EXPECT_TRUE(Shown("GamePart"));
    EXPECT_FALSE(Shown("PausePart"));
    EXPECT_FALSE(ui->isButtonsBlocked);
}

TEST_F(GameUITest, EscapePausesDuringPlay) {
    engine.GetInput().QueueKeyDown(Key::Escape);
    Frames(1);
    engine.GetInput().QueueKeyUp(Key::Escape);
    Seconds(0.6f);
    EXPECT_EQ(SessionOf(engine).uiState, UIStates::Pause);
    EXPECT_TRUE(Shown("PausePart"));
}

TEST_F(GameUITest, BarsFollowTheSessionClampedToTheirWidth) {
    struct Case {
        int fishes, goal;
        float time, limit;
        float fishWidth, timeWidth;
    };
    for (const Case& c : {Case{3, 12, 35.0f, 140.0f, 100.0f, 300.0f},
                          Case{15, 12, 150.0f, 140.0f, 400.0f, 0.0f}, Case{0, 0, 0.0f, 0.0f, 0.0f, 0.0f}}) {
        SessionOf(engine).fishesCurrent = c.fishes;
        SessionOf(engine).fishesMax = c.goal;
        SessionOf(engine).gameTime = c.time;
        SessionOf(engine).maxGameTime = c.limit;
        Frames(1);
        EXPECT_FLOAT_EQ(Element("FishBarLine").Box().width, c.fishWidth) << c.fishes << "/" << c.goal;
        EXPECT_FLOAT_EQ(Element("TimeBarLine").Box().width, c.timeWidth) << c.time << "/" << c.limit;
    }
}

TEST_F(GameUITest, AWinAtTheLastLevelOffersNoNextLevelAndALossLeavesTheCoinsAlone) {
    Label("Coins").SetText("untouched");
    ui->UpdateState(false, false, 0);
    Seconds(0.5f);
    EXPECT_TRUE(Shown("LoseFrame"));
    EXPECT_FALSE(Shown("WinFrame"));
    EXPECT_EQ(Label("Coins").Text(), "untouched");
    EXPECT_EQ(music2->Volume(), 0.0f);

    ui->Hide();
    Seconds(0.2f);
    ui->Show();
    ui->UpdateState(true, true, 10);
    Seconds(0.5f);
    EXPECT_TRUE(Shown("WinFrame"));
    EXPECT_FALSE(Shown("LoseFrame"));
    EXPECT_FALSE(Shown("Next"));
    EXPECT_FALSE(Shown("Bonus")); // no ad service in this scene
}

TEST_F(GameUITest, TheBonusButtonDisappearsAndTheCountEndsOnThreeTimesTheReward) {
    ui->UpdateState(true, false, 10);
    Seconds(0.5f);
    ASSERT_TRUE(Shown("Next"));
    result->WinWatchAdButton()->SetDisplayStyleFlex(); // as when an ad is loaded
    coins->Increase(10);                               // the session's own credit at the win
    Tap("Bonus");
    Tap("Bonus");
    Seconds(0.2f);
    EXPECT_FALSE(Shown("Bonus"));
    EXPECT_EQ(coins->Coins(), 30);
    Seconds(1.2f);
    EXPECT_EQ(Label("Coins").Text(), "30");
}

} // namespace
