// The session rules, run in the assembled scene with an in-memory store.
#include "app/GameScene.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/audio/NullMixer.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/SequenceScheduler.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiLabel.h"
#include "game/angler/AnglerState.h"
#include "game/angler/Bear.h"
#include "game/angler/FRod.h"
#include "game/audio/AudioController.h"
#include "game/session/GameState.h"
#include "game/session/LevelCatalogue.h"
#include "game/session/LevelIntro.h"
#include "game/session/MapState.h"
#include "game/shared/SceneSecondaryFishType.h"
#include "game/shared/SessionState.h"
#include "game/shop/Character.h"
#include "game/shop/CharactersShopItems.h"
#include "game/shop/Skin.h"
#include "game/state/DailyGift.h"
#include "game/state/PlayerCoins.h"
#include "game/state/Save.h"
#include "services/ads/AdsPlugin.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/AnalyticsEvents.h"
#include "tests/app/StoredGame.h"
#include "tests/game/angler/AnglerStateTestAccess.h"
#include "ui/framework/UserInterfacesCallStack.h"
#include "ui/game/GamePartUIComponent.h"
#include "ui/game/GameResultButtonUIComponent.h"
#include "ui/game/GameUI.h"
#include "ui/game/ResultPartUIComponent.h"
#include "ui/levelmap/SelectLevelBear.h"
#include "ui/levelmap/SelectLevelStars.h"
#include "ui/menu/MainMenuButtonUIComponent.h"
#include "ui/menu/MainMenuUI.h"
#include "ui/shop/DonateUI.h"
#include "ui/shop/ShopArrowButtonUIComponent.h"
#include "ui/shop/ShopBuyButtonUIComponent.h"
#include "ui/shop/ShopTabLayoutUIComponent.h"
#include "ui/shop/ShopUI.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>

using namespace reelbay;

namespace {

// Stands in for a real analytics backend by keeping events in the order they were logged, so a
// test can compare a whole sequence of names. Ready is true from the start because there is
// nothing to set up, and Initialize does nothing.
class RecordingAnalytics : public AnalyticsEvents {
public:
    struct Event {
        std::string name;
        AnalyticsParameters parameters;
    };
    std::vector<Event> events;
    bool Ready() override { return true; }
    void Initialize() override {}
    void LogEvent(const std::string& name, const AnalyticsParameters* parameters) override {
        // The parameters are copied, so the record stays valid after the caller's map is gone. A
        // null pointer becomes an empty set, which lets tests read the field without a null check.
        events.push_back({name, parameters ? *parameters : AnalyticsParameters{}});
    }
    // Keeps the logged order and any repeats, so comparing with an expected list checks order and
    // count as well as presence.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : events)
            names.push_back(e.name);
        return names;
    }
};

// Gives each test its own engine and assembled scene, moved forward by hand one frame at a time.
// The helpers come in two kinds. Play and Win take the short way to a state; WinAndShowResult,
// LoseAndShowResult and Press go through the panels and buttons the player uses. Frame counts
// assume 60 frames a second. The scene is declared after the engine it refers to, so it is
// destroyed first.
struct Session : ::testing::Test {
    Engine engine;
    std::unique_ptr<GameScene> scene;
    // Borrowed: the component lives on an object created in the engine. It is null until Build has
    // run.
    RecordingAnalytics* analytics = nullptr;

    void SetUp() override {
        Log::SetConsoleQuiet(true);
        Build();
    }

    // The recorder joins the controller's list after the scene is built and before the first
    // frame, so it sees events from that frame on and none from the building itself. A failed
    // assertion here returns from Build and marks SetUp as failed, and the test body is then not
    // run.
    void Build() {
        scene = std::make_unique<GameScene>(engine, GameScene::DefaultDataRoot());
        std::string error;
        ASSERT_TRUE(scene->Build(error)) << error;
        analytics = &engine.CreateObject("RecordingAnalytics").AddComponent<RecordingAnalytics>();
        AnalyticsController::Instance(engine)->analyticsEvents.push_back(analytics);
        engine.Step();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Step();
    }
    GameState& Game() { return scene->Session(); }
    // A second controller, configured like the scene's own before it wakes.
    GameState& AddSecondController() {
        SceneObject& object = engine.CreateObject("ExtraController");
        object.SetActive(false);
        GameState& extra = object.AddComponent<GameState>();
        extra.levels = scene->Context().levels;
        // The new controller wakes inside this call, so the progress has been reread by the time
        // the function returns. It has also marked its own object as destroyed, so use the
        // returned reference before the next frame.
        object.SetActive(true);
        return extra;
    }
    // A player past the first play, whose clock waits for the first throw: the clock runs
    // from the start of every level.
    void FirstPlayDone() { engine.Store().SetInt(LevelIntro::kFirstCatchKey, 1); }
    // Waits for the fader as well as the state, because a level started from another level may
    // find the state already at Game. The 300 frames are a limit of five seconds. The game keeps
    // running while the fade clears, so gameTime can be above 0 on return.
    void Play(int level) {
        scene->StartLevel(level);
        // The level loads while the fade covers the screen; the fade then clears.
        SceneObject& fader = *engine.Find("Fader");
        for (int i = 0; i < 300 && fader.ActiveSelf(); ++i)
            engine.Step();
        ASSERT_EQ(SessionOf(engine).uiState, UIStates::Game);
    }
    // Needs a level in play. One frame lets the session notice the goal; setUI is then called
    // directly in place of waiting for the celebration. By the end the session has already moved
    // on: currentLevel names the next level and fishesCurrent is back at 0.
    void Win() {
        SessionOf(engine).fishesCurrent = SessionOf(engine).fishesMax;
        engine.Step();
        ASSERT_EQ(SessionOf(engine).uiState, UIStates::Win);
        // The bear's celebration ends by showing the result.
        Game().setUI();
    }
    // Runs the fade of a result button until the map is back.
    void UntilMap() {
        // Returns without a step if the map is already up, and gives up quietly after 300 frames,
        // so a test that depends on the map checks for it afterwards.
        for (int i = 0; i < 300 && !engine.Find("SelectLevel")->ActiveSelf(); ++i)
            engine.Step();
    }

    GameUI& Window() { return *engine.Find("GameUI")->GetComponent<GameUI>(); }
    ResultPartUIComponent& Result() { return *Window().resultPart; }
    AudioController& Audio() { return *engine.Find("AudioController")->GetComponent<AudioController>(); }
    static bool Shown(const UiElement* element) { return element && element->IsDisplayed(); }
    // A visible panel is not enough: its buttons stay blocked for a while, and a test that goes on
    // to press one has to wait for both conditions.
    bool ResultShown() { return Shown(Result().container) && !Window().isButtonsBlocked; }

    // Reaches the goal and waits, as the player does, for the bear's celebration and the
    // result panel.
    void WinAndShowResult() {
        // Only the catch count is set; everything after it runs as in play. The limit of 900
        // frames is 15 seconds, and the assertion after the loop tells a timeout from a shown
        // panel.
        SessionOf(engine).fishesCurrent = SessionOf(engine).fishesMax;
        for (int i = 0; i < 900 && !ResultShown(); ++i)
            engine.Step();
        ASSERT_TRUE(ResultShown());
        ASSERT_TRUE(Result().isPlayerWon);
    }
    void LoseAndShowResult() {
        // Moves the clock to its end so that the next frames find the time used up. The catch must
        // be below the goal here, since a win is checked before the timer.
        SessionOf(engine).gameTime = SessionOf(engine).maxGameTime;
        for (int i = 0; i < 900 && !ResultShown(); ++i)
            engine.Step();
        ASSERT_TRUE(ResultShown());
        ASSERT_FALSE(Result().isPlayerWon);
    }
    // Clicks the button's face and lets its press run out to the action.
    template <class Button>
    void Press(const ComponentRef<Button>& button) {
        Press(button.Get());
    }
    // A click on a hidden button would prove nothing, so visibility is asserted first and a
    // failure returns before the click. The action follows the press animation, not the click,
    // hence the half second of frames.
    void Press(PressableButtonUIComponent* button) {
        ASSERT_TRUE(Shown(button->Background())) << button->containerName << " is not on screen";
        button->Background()->Click();
        Frames(30);
    }

    // What the player sees between a result button and the level it leads to.
    struct Journey {
        bool sawMap = false;
        std::vector<Vec3> mapBear; // the map bear's position in every frame the map was up
    };
    // Stops when a level is in play and the fade is gone. Call it while the result or the map is
    // still the current state; with a level already in play and no fade it returns an empty
    // journey. Reaching the 900-frame limit is not reported here, so callers follow with
    // ExpectFreshLevel.
    Journey UntilALevelPlays() {
        Journey journey;
        SceneObject& map = *engine.Find("SelectLevel");
        SceneObject& bear = *engine.Find("SelectLevelBear");
        SceneObject& fader = *engine.Find("Fader");
        for (int i = 0; i < 900 && (SessionOf(engine).uiState != UIStates::Game || fader.ActiveSelf()); ++i) {
            engine.Step();
            if (map.ActiveSelf()) {
                journey.sawMap = true;
                journey.mapBear.push_back(bear.Position());
            }
        }
        return journey;
    }
    // A level that has just started: timer from 0, no fish yet, the HUD up; its music comes
    // back to full volume within the fade's time.
    void ExpectFreshLevel(int level) {
        EXPECT_EQ(SessionOf(engine).uiState, UIStates::Game);
        EXPECT_EQ(SessionOf(engine).currentLevel, level);
        EXPECT_EQ(SessionOf(engine).fishesCurrent, 0);
        EXPECT_TRUE(SessionOf(engine).isRunningTime);
        // Below one second rather than exactly 0, because the clock may have run while the fade
        // cleared. This has to come before the 90 frames further down, which advance the clock by
        // a second and a half.
        EXPECT_LT(SessionOf(engine).gameTime, 1.0f);
        EXPECT_TRUE(Shown(Window().gamePart->container));
        EXPECT_FALSE(Shown(Result().container));
        Frames(90);
        EXPECT_TRUE(Audio().music2->IsPlaying());
        EXPECT_NEAR(Audio().music2->Volume(), AudioController::kMusic2Volume, 0.01f);
    }
    // Writes the store and the live session together, so that the running game agrees with what a
    // reload would read.
    void StoreProgress(int current, int max) {
        engine.Store().SetInt(GameState::kCurrentLevelKey, current);
        engine.Store().SetInt(GameState::kMaxLevelKey, max);
        SessionOf(engine).currentLevel = current;
        SessionOf(engine).maxLevel = max;
    }
};

} // namespace

// With an empty store the session holds level 0, meaning no level stored yet, while the maximum
// starts at 1 so that the first level is open.
TEST_F(Session, StartsOnTheMapWithTheMainMenuAndFreshProgress) {
    EXPECT_EQ(SessionOf(engine).uiState, UIStates::SelectLevel);
    EXPECT_EQ(SessionOf(engine).currentLevel, 0);
    EXPECT_EQ(SessionOf(engine).maxLevel, 1);
    auto* stack = engine.Assets().Find<UserInterfacesCallStack>("UserInterfacesCallStack");
    ASSERT_EQ(stack->Count(), 1u);
    EXPECT_EQ(stack->Top()->Object().Name(), "MainMenuUI");
    EXPECT_TRUE(engine.Find("SelectLevel")->ActiveSelf());
    EXPECT_FALSE(engine.Find("Game")->ActiveSelf());
    EXPECT_EQ(engine.GetTime().TargetFrameRate(), 60);
}

// The session plays each level by the level data: the bands, and the levels' own values over them.
TEST_F(Session, LevelParametersFollowTheLevelData) {
    LevelCatalogue levels;
    std::string error;
    ASSERT_TRUE(levels.LoadFromFile(GameScene::DefaultDataRoot() / "levels" / "levels.json", &error))
        << error;
    // The samples sit on both sides of the tens and at the end of the range, where the values may
    // change from one level to the next. Play follows Play without a return to the map, so this
    // also covers starting a level over a running one.
    for (int level : {1, 9, 10, 11, 19, 20, 30, 40, 49, 50}) {
        Play(level);
        const LevelCatalogue::Level expected = levels.LevelOf(level);
        EXPECT_EQ(SessionOf(engine).fishesMax, expected.fishesMax) << "level " << level;
        EXPECT_EQ(SessionOf(engine).maxGameTime, expected.maxGameTime) << "level " << level;
        EXPECT_EQ(Game().CurrentGoldForLevel(), expected.goldForLevel) << "level " << level;
        EXPECT_EQ(SessionOf(engine).fishesCurrent, 0);
        EXPECT_TRUE(SessionOf(engine).isRunningTime);
    }
    // Bosses pay more than the levels around them.
    EXPECT_GT(levels.LevelOf(10).goldForLevel, levels.LevelOf(9).goldForLevel);
    EXPECT_GT(levels.LevelOf(50).goldForLevel, levels.LevelOf(49).goldForLevel);
}

TEST_F(Session, WithoutACatchTheTimerEndsLevelOneInALoss) {
    FirstPlayDone();
    Play(1);
    EXPECT_EQ(SessionOf(engine).fishesMax, 7);
    EXPECT_EQ(SessionOf(engine).maxGameTime, 155.0f);
    // The timer started while the fade cleared; count the rest of the 155 s.
    int remaining = static_cast<int>((SessionOf(engine).maxGameTime - SessionOf(engine).gameTime) * 60.0f);
    // If 0.5 s has already passed, 154.5 s remain, or 9270 frames. The test checks that the level
    // still runs after 9268 and has ended after 9271. The few frames of margin absorb the
    // truncation to int and the rounding of summed frame times.
    Frames(remaining - 2);
    EXPECT_EQ(SessionOf(engine).uiState, UIStates::Game);
    Frames(3);
    EXPECT_EQ(SessionOf(engine).uiState, UIStates::Lose);
    EXPECT_FALSE(SessionOf(engine).isRunningTime);
    Frames(1); // the finish sequence sees bear and rod at rest
    auto* gameUI = engine.Find("GameUI")->GetComponent<GameUI>();
    EXPECT_FALSE(gameUI->resultPart->isPlayerWon);
    EXPECT_TRUE(SessionOf(engine).isPaused);
    EXPECT_FALSE(engine.Store().HasKey(GameState::kCurrentLevelKey)) << "a loss writes no progress";

    // The goal is met after the loss, and the session must ignore it: a result once reached is
    // final, even if a late catch completes the count.
    SessionOf(engine).fishesCurrent = SessionOf(engine).fishesMax;
    Frames(1);
    EXPECT_EQ(SessionOf(engine).uiState, UIStates::Lose) << "no win after a loss";
}

TEST_F(Session, TheLosePanelWaitsForBearAndRodToRest) {
    FirstPlayDone();
    Play(1);
    // Test access writes state that other code reads through AnglerOf. The rod was not thrown in
    // this test, so the bear alone holds the panel back.
    AnglerStateTestAccess::Of(engine).bearState = bearStates::HookDown; // the bear is busy with a catch
    SessionOf(engine).gameTime = SessionOf(engine).maxGameTime;
    Frames(30);
    EXPECT_EQ(SessionOf(engine).uiState, UIStates::Lose);
    auto* gameUI = engine.Find("GameUI")->GetComponent<GameUI>();
    // isPaused serves as the sign that the panel has come up. The state changes to Lose at once,
    // while the pause waits for the finish sequence.
    EXPECT_FALSE(SessionOf(engine).isPaused) << "not shown while the bear is busy";
    AnglerStateTestAccess::Of(engine).bearState = bearStates::Waiting;
    Frames(1);
    EXPECT_TRUE(SessionOf(engine).isPaused);
    EXPECT_FALSE(gameUI->resultPart->isPlayerWon);
}

TEST_F(Session, AWinIsCheckedBeforeTheTimerAndStoresTheProgress) {
    Play(1);
    // Both end conditions are made true for the same frame, so the order of the checks decides the
    // result. With the timer first, this would be a loss that stores no progress and pays no
    // coins.
    SessionOf(engine).gameTime = SessionOf(engine).maxGameTime;
    SessionOf(engine).fishesCurrent = SessionOf(engine).fishesMax;
    Frames(1);
    EXPECT_EQ(SessionOf(engine).uiState, UIStates::Win);
    EXPECT_EQ(SessionOf(engine).currentLevel, 2);
    EXPECT_EQ(SessionOf(engine).maxLevel, 2);
    EXPECT_EQ(SessionOf(engine).fishesCurrent, 0);
    EXPECT_EQ(engine.Store().GetInt(GameState::kCurrentLevelKey), 2);
    EXPECT_EQ(engine.Store().GetInt(GameState::kMaxLevelKey), 2);
    // The reward and the level-up belong to the win, not to its panel.
    EXPECT_EQ(scene->Coins().Coins(), 10);
    EXPECT_EQ(analytics->Names(), (std::vector<std::string>{"level_up", "level_up_unique_one"}));
    Frames(60); // the bear celebrates after a short pause
    EXPECT_EQ(AnglerOf(engine).bearAnimation->AnimationState().CurrentAnimationName(), "happy");
}

TEST_F(Session, NoWinDuringThePausePanel) {
    Play(3);
    Game().PauseGame();
    SessionOf(engine).fishesCurrent = SessionOf(engine).fishesMax;
    // The time scale takes a second to reach 0, so the game is still moving during these five
    // frames. What holds the win back is the Pause state, not a stopped clock.
    Frames(5);
    EXPECT_EQ(SessionOf(engine).uiState, UIStates::Pause);
}

TEST_F(Session, LevelsStopAtFiftyAndOlderWinsKeepTheMaximum) {
    engine.Store().SetInt(GameState::kMaxLevelKey, 50);
    Play(50);
    // Winning level 50 would lead to 51, so the next level is held at 50. The later win of level 7
    // moves currentLevel to 8, while the maximum stays at the larger of 50 and 8.
    Win();
    EXPECT_EQ(SessionOf(engine).currentLevel, 50);
    EXPECT_EQ(SessionOf(engine).maxLevel, 50);
    EXPECT_EQ(engine.Store().GetInt(GameState::kCurrentLevelKey), 50);
    EXPECT_TRUE(engine.Find("GameUI")->GetComponent<GameUI>()->resultPart->isMaxLevelReached);

    Play(7);
    Win();
    EXPECT_EQ(SessionOf(engine).currentLevel, 8);
    EXPECT_EQ(SessionOf(engine).maxLevel, 50);
}

TEST_F(Session, WinPaysTheRewardAndTheAdButtonTwiceMore) {
    Play(1);
    Win();
    EXPECT_EQ(scene->Coins().Coins(), 10);
    // The bonus is twice the level's reward on top of the reward already paid: 10 + 2 * 10 = 30.
    Game().WatchRewardedAdFromGameResultWin();
    EXPECT_EQ(scene->Coins().Coins(), 30);
    // Taking 100 from 30 leaves 0, not -70: the balance stops at zero.
    Game().RemoveGold(100);
    EXPECT_EQ(Game().GetCurrentGold(), 0);
}

TEST_F(Session, LevelUpsAreReportedWithLevelAndCharacter) {
    // The same level is won five times, yet the unique events count on from one to five. They
    // follow the number of wins stored in the save, not the number of different levels. The fifth
    // win logs an extra event between the usual two.
    for (int i = 0; i < 5; ++i) {
        Play(1);
        Win();
    }
    auto names = analytics->Names();
    std::vector<std::string> expected = {"level_up",
                                         "level_up_unique_one",
                                         "level_up",
                                         "level_up_unique_two",
                                         "level_up",
                                         "level_up_unique_three",
                                         "level_up",
                                         "level_up_unique_four",
                                         "level_up",
                                         "level_up_five",
                                         "level_up_unique_five"};
    EXPECT_EQ(names, expected);
    // Refers into the recorded events, so it must not be used after the list is cleared further
    // down.
    const auto& p = analytics->events[0].parameters;
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].first, AnalyticsController::kLevelParameterName);
    // The reported level is the one the win leads to: level 1 was played, and the event says 2.
    EXPECT_EQ(ToText(p[0].second), "2");
    EXPECT_EQ(p[1].first, AnalyticsController::kCharacterParameterName);
    EXPECT_FALSE(ToText(p[1].second).empty());
    EXPECT_EQ(Save::Instance(engine)->saveObject.levelUpUniqueCount, 5);

    Save::Instance(engine)->saveObject.levelUpUniqueCount = 15;
    analytics->events.clear();
    Play(1);
    Win();
    EXPECT_EQ(analytics->Names(), (std::vector<std::string>{"level_up"})) << "only the first 15 are unique";
}

TEST_F(Session, PauseAndResumeRampTheTimeScaleOnRealTime) {
    Play(2);
    Game().PauseGame();
    EXPECT_EQ(engine.GetTime().TimeScale(), 1.0f) << "the first value is written in the frame of the call";
    // The ramp lasts one second, so 30 of its 60 frames bring the scale from 1 to about 0.5. It
    // has to run on real time: measured in scaled time it would slow itself down as the scale fell
    // and not arrive at 0. The 31 frames that follow pass the end by one, so the exact end value
    // can be checked.
    Frames(30);
    EXPECT_NEAR(engine.GetTime().TimeScale(), 0.5f, 0.02f);
    Frames(31);
    EXPECT_EQ(engine.GetTime().TimeScale(), 0.0f);
    float before = SessionOf(engine).gameTime;
    Frames(60);
    EXPECT_EQ(SessionOf(engine).gameTime, before) << "the timer stands still during the pause";

    Game().ResumeGame();
    EXPECT_EQ(SessionOf(engine).uiState, UIStates::Game);
    Frames(61);
    EXPECT_EQ(engine.GetTime().TimeScale(), 1.0f);
}

TEST_F(Session, ANewTimeScaleRampReplacesTheOneRunning) {
    Play(2);
    const SequenceScheduler& sequences = engine.Sequences();
    // Pause and resume within one second, then pause again: each ramp stops the one before.
    Game().PauseGame();
    Frames(30);
    // The resume ramp starts from 0, not from the 0.5 reached so far, so 30 frames later the scale
    // is about 0.5 again; continuing from 0.5 would give about 0.75. A count of one shows that the
    // pause ramp was stopped, since two ramps would both write the scale.
    Game().ResumeGame();
    EXPECT_EQ(sequences.RunningCount(Game()), 1u);
    Frames(30);
    EXPECT_NEAR(engine.GetTime().TimeScale(), 0.5f, 0.02f) << "the resume ramps up from 0";
    Game().PauseGame();
    EXPECT_EQ(sequences.RunningCount(Game()), 1u);
    Frames(61);
    EXPECT_EQ(engine.GetTime().TimeScale(), 0.0f);
    EXPECT_EQ(sequences.RunningCount(Game()), 0u);

    // Leaving through the pause menu while the pause still ramps down.
    Game().ResumeGame();
    Frames(61);
    Game().PauseGame();
    Frames(20);
    // The scale is about 0.67 here and still falling. Leaving must replace the pause ramp with one
    // that rises to 1; if the old ramp lived on, it would pull the map's time down to 0.
    Game().BackToSelectLevelFromGamePause();
    EXPECT_EQ(sequences.RunningCount(Game()), 1u);
    Frames(61);
    EXPECT_EQ(engine.GetTime().TimeScale(), 1.0f);
}

TEST_F(Session, MenuButtonsOfTheResultLeaveForTheMapThroughTheFade) {
    Play(1);
    WinAndShowResult(); // currentLevel 2 == maxLevel 2
    Press(Result().winMenuButton);
    EXPECT_EQ(SessionOf(engine).uiState, UIStates::SelectLevel) << "at once";
    EXPECT_TRUE(MapOf(engine).updateBear);
    EXPECT_FALSE(engine.Find("SelectLevel")->ActiveSelf()) << "the map comes when the fade covers the screen";
    UntilMap();
    EXPECT_TRUE(engine.Find("SelectLevel")->ActiveSelf());
    EXPECT_FALSE(engine.Find("Game")->ActiveSelf());

    Play(1);
    LoseAndShowResult();
    Press(Result().loseMenuButton);
    EXPECT_EQ(SessionOf(engine).uiState, UIStates::SelectLevel);
    UntilMap();
    EXPECT_FALSE(engine.Find("Game")->ActiveSelf());
    // Two more seconds on the map would reveal a level start left pending by the result panel.
    Frames(120);
    EXPECT_EQ(SessionOf(engine).uiState, UIStates::SelectLevel) << "no level starts by itself";
}

// Escape (the phone's back) on a result is its home button, pressed where the player sees it.
TEST_F(Session, EscapeOnTheWinAndTheLosePanelGoesHome) {
    // The won round has to come first. It raises maxLevel from 1 to 2, and the lost round leaves
    // it there, so the same check on maxLevel holds for both.
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        Play(1);
        if (won)
            WinAndShowResult();
        else
            LoseAndShowResult();
        // Taken after the panel is up, when the win's reward is already in the balance, so the
        // later comparison shows that going home pays nothing more.
        const int coins = scene->Coins().Coins();
        MainMenuButtonUIComponent& home = won ? *Result().winMenuButton : *Result().loseMenuButton;
        engine.GetInput().QueueKeyDown(Key::Escape);
        Frames(1);
        // The release is only queued here and is handled in a later frame, so the style check that
        // follows still sees the button held down by the first one.
        engine.GetInput().QueueKeyUp(Key::Escape);
        EXPECT_TRUE(home.Background()->ClassListContains(home.pointerDownStyleClass)) << "the button presses";
        Frames(30);
        EXPECT_EQ(SessionOf(engine).uiState, UIStates::SelectLevel);
        UntilMap();
        EXPECT_TRUE(engine.Find("SelectLevel")->ActiveSelf());
        EXPECT_FALSE(engine.Find("Game")->ActiveSelf());
        EXPECT_EQ(scene->Coins().Coins(), coins);
        EXPECT_EQ(SessionOf(engine).maxLevel, 2);
    }
}

TEST_F(Session, RetryStartsTheLostLevelAgainStraightFromTheFade) {
    // The first case runs on a fresh save, which holds no level until the first win.
    struct Case {
        int storedLevel, storedMax, level;
    } cases[] = {{0, 1, 1}, {5, 5, 3}, {9, 9, 9}, {50, 50, 50}};
    FirstPlayDone();
    // In {5, 5, 3} the lost level differs from the stored one, so a retry that took its level from
    // the store would start 5 instead of 3. The last case is the highest level, where a retry must
    // not step past the end. A stored level of 0 means nothing is written before the play.
    for (const Case& c : cases) {
        if (c.storedLevel > 0)
            StoreProgress(c.storedLevel, c.storedMax);
        Play(c.level);
        LoseAndShowResult();
        Press(Result().loseRetryButton);
        EXPECT_EQ(SessionOf(engine).uiState, UIStates::Lose) << "until the fade covers the screen";
        Journey journey = UntilALevelPlays();
        EXPECT_FALSE(journey.sawMap) << "level " << c.level;
        ExpectFreshLevel(c.level);
        EXPECT_EQ(SessionOf(engine).maxLevel, c.storedMax);
    }
    EXPECT_EQ(engine.Store().GetInt(GameState::kMaxLevelKey), 50) << "a retry writes no progress";
}

TEST_F(Session, NextLevelSailsTheMapBearOnlyToALevelTheWinOpened) {
    struct Case {
        int maxLevel, played;
        bool sails;
    } cases[] = {{1, 1, true}, {12, 12, true}, {49, 49, true}, {6, 2, false}, {6, 5, false}};
    // The bear sails when the level played was the highest one open, because the win then opens a
    // new star. {6, 5} is the edge: the next level is 6, which was open before, so the game goes
    // there without showing the map.
    for (const Case& c : cases) {
        SCOPED_TRACE("won level " + std::to_string(c.played) + " of " + std::to_string(c.maxLevel));
        StoreProgress(c.played, c.maxLevel);
        Play(c.played);
        WinAndShowResult();
        Press(Result().winNextLevelButton);
        Journey journey = UntilALevelPlays();
        ExpectFreshLevel(c.played + 1);
        // Winning 12 with a maximum of 12 gives 13, while winning 2 with a maximum of 6 leaves 6.
        EXPECT_EQ(SessionOf(engine).maxLevel, std::max(c.maxLevel, c.played + 1));
        EXPECT_EQ(journey.sawMap, c.sails);
        if (!c.sails)
            continue;
        // From the star just won to the new one, then the level starts by itself.
        const auto& stars = MapOf(engine).starPositions;
        // Stars count from 0 and levels from 1: after level 12 the bear goes from index 11 to
        // index 12. The highest level played here is 49, so the last index needed is 49.
        const Vec3 from = stars[static_cast<size_t>(c.played - 1)];
        const Vec3 to = stars[static_cast<size_t>(c.played)];
        const float length = (to - from).Length();
        // Counts the frames in which the bear is away from both stars. A bear that jumped straight
        // to its goal would give 0; a sail of about a second gives close to 60.
        int sailing = 0;
        for (const Vec3& p : journey.mapBear)
            sailing += (p - from).Length() > 0.01f && (p - to).Length() > 0.01f;
        EXPECT_GE(sailing, 50) << "about a second under way";
        // The allowed distance is a twentieth of the route, so the check is equally strict for
        // stars that lie close together and far apart.
        EXPECT_LT((journey.mapBear.back() - to).Length(), 0.05f * length);
        EXPECT_FALSE(MapOf(engine).isMoving);
    }
}

TEST_F(Session, NextLevelIsOfferedAfterEveryWinButTheLastLevel) {
    // With the stored maximum at 50 throughout, the button has to depend on the level just won.
    // Winning 49 still offers the next level, and winning 50 does not.
    engine.Store().SetInt(GameState::kMaxLevelKey, 50);
    for (int level : {1, 47, 48, 49, 50}) {
        Play(level);
        WinAndShowResult();
        const bool last = level == scene->Context().levels->HighestLevel();
        EXPECT_EQ(Result().isMaxLevelReached, last) << "level " << level;
        EXPECT_EQ(Shown(Result().winNextLevelButton->Background()), !last) << "level " << level;
        Press(Result().winMenuButton);
        UntilMap();
    }
}

// With the mediation key set, the ad service starts and keeps a full-screen ad loaded, so
// the win panel offers its bonus.
struct SessionWithAds : Session {
    // The key has to be in the environment before the scene is built, and it is removed right
    // afterwards so that later tests in the same process start without it. The wait for an ad is
    // limited to ten seconds and reports nothing itself; the test asserts that the ad is ready.
    void SetUp() override {
        setenv("REELBAY_MEDIATION_APP_KEY", "0a1b2c3d4", 1);
        Session::SetUp();
        unsetenv("REELBAY_MEDIATION_APP_KEY");
        for (int i = 0; i < 600 && !AdsPlugin::IsInterstitialAdReady(engine); ++i)
            engine.Step();
    }
};

TEST_F(SessionWithAds, BackFromTheShopAfterTheBonusTheWinPanelShowsAgainWithoutASecondBonus) {
    ASSERT_TRUE(AdsPlugin::IsInterstitialAdReady(engine));
    Play(1);
    WinAndShowResult();
    EXPECT_EQ(scene->Coins().Coins(), 10);
    Press(Result().WinWatchAdButton());
    EXPECT_EQ(scene->Coins().Coins(), 30);

    Press(Result().shopButton);
    Frames(60);
    auto& shop = *engine.Find("ShopUI")->GetComponent<ShopUI>();
    ASSERT_TRUE(shop.IsOpen());
    Press(shop.backButton);
    Frames(120);
    EXPECT_FALSE(shop.IsOpen());
    EXPECT_TRUE(Shown(Result().container));
    EXPECT_TRUE(Shown(Result().winFrame));
    EXPECT_FALSE(Shown(Window().gamePart->container));
    // Shows that an ad is loaded, so the button missing in the next check is due to the bonus
    // already paid and not to the lack of an ad.
    EXPECT_TRUE(AdsPlugin::IsInterstitialAdReady(engine));
    EXPECT_FALSE(Shown(Result().WinWatchAdButton()->Background())) << "the bonus is paid once";
    EXPECT_EQ(Result().winCoinsLabel->Text(), "30");
    EXPECT_EQ(scene->Coins().Coins(), 30);

    // The panel still leads on, and the next win offers the bonus again.
    Press(Result().winNextLevelButton);
    UntilALevelPlays();
    ExpectFreshLevel(2);
    WinAndShowResult();
    EXPECT_TRUE(Shown(Result().WinWatchAdButton()->Background()));
    Frames(70);
    // The label shows what this win earned, not the balance: the player holds 40 coins by now, and
    // the panel says 10. In the same way it said 30 after the first win with its bonus.
    EXPECT_EQ(Result().winCoinsLabel->Text(), "10");
}

TEST_F(Session, TheMapAndTheLevelPlayTheirOwnMusicAndTheLineSoundIsHalfLoudFromTheStart) {
    // Casting to a reference throws if the engine runs with another mixer, so the test stops here
    // instead of reading through a null pointer.
    auto& mixer = dynamic_cast<NullMixer&>(engine.GetMixer());
    AudioController& audio = Audio();
    // Asks the mixer rather than the controller, so the answer is what the channel really plays. A
    // silent channel gives a word instead of an empty result, which keeps failure messages
    // readable.
    auto playing = [&](const AudioChannel* channel) -> std::string {
        SoundClipPtr clip = mixer.PlayingClip(channel->Id());
        return clip ? clip->Name() : "nothing";
    };
    // The clips are named by where they belong: "mainMenu" is the map's, "gameMusic" a level's.
    EXPECT_EQ(playing(audio.music1), "mainMenu");
    EXPECT_EQ(playing(audio.music2), "nothing");
    EXPECT_EQ(mixer.Volume(audio.soundLoop->Id()), AudioController::kLoopVolume) << "before any pause";

    Play(1);
    Frames(120); // the cross-fade to the level's music
    EXPECT_EQ(playing(audio.music2), "gameMusic");
    EXPECT_EQ(playing(audio.music1), "nothing");
    EXPECT_EQ(mixer.Volume(audio.soundLoop->Id()), AudioController::kLoopVolume);

    Game().PauseGame();
    // No frame is stepped between the call and the check: the loop sound goes silent within
    // PauseGame, and its volume is back within ResumeGame.
    EXPECT_EQ(mixer.Volume(audio.soundLoop->Id()), 0.0f);
    Game().ResumeGame();
    EXPECT_EQ(mixer.Volume(audio.soundLoop->Id()), AudioController::kLoopVolume);

    Game().BackToSelectLevelFromGamePause();
    UntilMap();
    Frames(120);
    EXPECT_EQ(playing(audio.music1), "mainMenu");
    EXPECT_EQ(playing(audio.music2), "nothing");
}

// Every clip a part of the scene asks for is in the sound list: a clean start warns only of the
// service keys nobody set, and the shop's "no" to a purchase is heard.
TEST(SessionSounds, ACleanStartWarnsOnlyOfTheMissingServiceKeys) {
    Log::SetConsoleQuiet(true);
    // Capturing has to begin before the engine and the scene exist, to catch warnings from the
    // building itself. That is why this test does not use the fixture, whose SetUp has already
    // built the scene when the body starts.
    Log::Capture log;
    Engine engine;
    GameScene scene(engine, GameScene::DefaultDataRoot());
    std::string error;
    ASSERT_TRUE(scene.Build(error)) << error;
    for (int i = 0; i < 60; ++i)
        engine.Step();
    for (const std::string& line : log.Warnings())
        EXPECT_TRUE(line.find("no API key set") != std::string::npos ||
                    line.find("no application key set") != std::string::npos)
            << line;
}

TEST_F(Session, ARefusedPurchaseInTheShopPlaysItsNo) {
    // The refusal depends on an empty purse: with no coins, an item with a price above 0 cannot be
    // bought.
    ASSERT_EQ(scene->Coins().Coins(), 0);
    Frames(60); // the menu shows
    Press(engine.Find("MainMenuUI")->GetComponent<MainMenuUI>()->shopButton);
    Frames(60);
    ShopUI& shop = *engine.Find("ShopUI")->GetComponent<ShopUI>();
    ASSERT_TRUE(shop.IsOpen());
    Press(shop.charactersTab->nextItemButton); // a bear that costs coins
    auto& mixer = dynamic_cast<NullMixer&>(engine.GetMixer());
    // Drops the sounds of opening the shop and changing the item, so what remains was caused by
    // the press on the buy button.
    mixer.ClearEvents();
    Press(shop.charactersTab->shopBuyButton);
    std::vector<std::string> played;
    for (const NullMixer::Event& event : mixer.Events())
        if (event.kind == NullMixer::EventKind::OneShot && event.channel == Audio().sound->Id())
            played.push_back(event.clip);
    // Looks for the clip among those played instead of expecting it alone, since the press may
    // bring other sounds on the same channel.
    EXPECT_NE(std::find(played.begin(), played.end(), "ui_refuse"), played.end())
        << ::testing::PrintToString(played);
    EXPECT_EQ(scene->Coins().Coins(), 0);
}

TEST_F(Session, LoadMainMenuLeavesEveryRootInactive) {
    // The roots are checked without a step, so LoadMainMenu has to switch them off within the call
    // and not in a later frame.
    Game().LoadMainMenu();
    for (const char* name : {"SelectLevel", "Game", "BackSelectLevel", "BackGame"})
        EXPECT_FALSE(engine.Find(name)->ActiveSelf()) << name;
}

TEST_F(Session, ResetBearAndRodUndoesTheThrow) {
    SceneObject& rope = *engine.Find("Rope");
    SceneObject& hook = *engine.Find("Hook");
    // Sets up a throw halfway through: rope and hook tilted, the rope stretched to 4, a catch on
    // the hook and the rod on its way up. The values differ from those at rest, so a field the
    // reset forgot would show.
    AnglerStateTestAccess::Of(engine).angle = 30.0f;
    rope.SetLocalEulerAngles({0, 0, 30});
    hook.SetLocalEulerAngles({0, 0, 30});
    rope.SetLocalScale({1, 4, 1});
    AnglerStateTestAccess::Of(engine).isHook = false;
    AnglerStateTestAccess::Of(engine).fishType = static_cast<int>(SceneSecondaryFishType::Shoe);
    AnglerStateTestAccess::Of(engine).hasFish = true;
    AnglerStateTestAccess::Of(engine).rodState = FRodStates::HookUp;
    Game().resetBearAndRod();
    // The scale is written directly and can be compared exactly. The angles are compared with a
    // tolerance, as they may pass through a rotation and come back slightly off.
    EXPECT_EQ(rope.LocalScale(), (Vec3{1, 0, 0}));
    EXPECT_NEAR(rope.LocalEulerAngles().z, 0.0f, 1e-3f);
    EXPECT_NEAR(hook.LocalEulerAngles().z, 0.0f, 1e-3f);
    EXPECT_EQ(AnglerOf(engine).angle, 0.0f);
    EXPECT_TRUE(AnglerOf(engine).isHook);
    EXPECT_FALSE(AnglerOf(engine).hasFish);
    EXPECT_EQ(AnglerOf(engine).fishType, 0);
    EXPECT_EQ(AnglerOf(engine).rodState, FRodStates::Waiting);
}

TEST_F(Session, StoredLevelsOutsideTheGameAreClampedAndSaidSo) {
    // The maximum is limited to 1..50 first, and the current level then to 0..maximum. So
    // INT32_MAX with a maximum of 3 becomes 3, not 50, and 7 with a maximum of INT32_MIN becomes
    // 1. The last pair is valid and must pass unchanged and without a warning.
    struct Case {
        int current, max;
        int expectedCurrent, expectedMax;
    } cases[] = {
        {9999, 9999, 50, 50}, {-5, -5, 0, 1}, {INT32_MAX, 3, 3, 3}, {7, INT32_MIN, 1, 1}, {4, 6, 4, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + " / " + std::to_string(c.max));
        engine.Store().SetInt(GameState::kCurrentLevelKey, c.current);
        engine.Store().SetInt(GameState::kMaxLevelKey, c.max);
        // A new capture for each case, so that a warning from an earlier pair cannot satisfy the
        // check for this one.
        Log::Capture log;
        AddSecondController(); // rereads the store, then goes
        Frames(1);
        EXPECT_EQ(SessionOf(engine).currentLevel, c.expectedCurrent);
        EXPECT_EQ(SessionOf(engine).maxLevel, c.expectedMax);
        const bool clamped = c.current != c.expectedCurrent || c.max != c.expectedMax;
        EXPECT_EQ(log.Contains("outside 0..50"), clamped);
    }
}

TEST_F(Session, ASecondControllerRemovesItselfButRereadsTheProgress) {
    engine.Store().SetInt(GameState::kCurrentLevelKey, 6);
    engine.Store().SetInt(GameState::kMaxLevelKey, 9);
    GameState& extra = AddSecondController();
    EXPECT_EQ(SessionOf(engine).gameState, &Game());
    // Destruction has two stages: the object is marked at once, which can still be read here, and
    // after the next frame it can no longer be found by name.
    EXPECT_TRUE(extra.Object().IsDestroyed());
    EXPECT_EQ(SessionOf(engine).currentLevel, 6);
    EXPECT_EQ(SessionOf(engine).maxLevel, 9);
    Frames(1);
    EXPECT_EQ(engine.Find("ExtraController"), nullptr);
}

// A crash, an out-of-memory kill or a dead battery can come at any moment, so every coin the
// player earns or spends is on disk at once, not at the quit.
TEST(SessionPersistence, AWinTheBonusAGiftAndAPurchaseAreOnDiskAtOnce) {
    Log::SetConsoleQuiet(true);
    const ScratchFolder folder("reelbay-flush");
    const std::filesystem::path& dir = folder.path;
    {
        StoredGame game(dir / "store.json");
        ASSERT_TRUE(game.built);
        Engine& engine = game.engine;
        GameScene& scene = game.scene;
        const std::string coinsKey = scene.Coins().playerCoinsStoreKey;
        // Opens the file anew on each call, so the checks see what a restarted game would read and
        // not the values held in the running store's memory.
        auto onDisk = [&] { return KeyValueStore(dir / "store.json"); };

        scene.StartLevel(1);
        for (int i = 0; i < 120; ++i)
            engine.Step();
        SessionOf(engine).fishesCurrent = SessionOf(engine).fishesMax;
        engine.Step(); // the goal: the bear's celebration and the panel are still to come
        ASSERT_EQ(SessionOf(engine).uiState, UIStates::Win);
        EXPECT_EQ(scene.Coins().Coins(), 10);
        {
            KeyValueStore disk = onDisk();
            EXPECT_EQ(disk.GetInt(GameState::kMaxLevelKey), 2);
            EXPECT_EQ(disk.GetInt(coinsKey), 10) << "the reward is in the win's flush";
            EXPECT_NE(disk.GetString(Save::kStoreKey).find("\"levelUpUniqueCount\":1"), std::string::npos)
                << "so is the level-up record: " << disk.GetString(Save::kStoreKey);
        }
        // The panel shows what is stored and pays nothing more.
        auto& result = *engine.Find("GameUI")->GetComponent<GameUI>()->resultPart;
        for (int i = 0; i < 600 && !(result.winCoinsLabel && result.winCoinsLabel->Text() == "10"); ++i)
            engine.Step();
        EXPECT_EQ(result.winCoinsLabel->Text(), "10");
        EXPECT_EQ(scene.Coins().Coins(), 10);
        EXPECT_EQ(onDisk().GetInt(coinsKey), 10);

        // Adds twice the reward of 10, so the file must hold 30 right after the call, with no
        // frame stepped and no flush by the test.
        scene.Session().WatchRewardedAdFromGameResultWin();
        EXPECT_EQ(onDisk().GetInt(coinsKey), 30) << "the bonus";

        SceneObject* donate = engine.Find("DonateUI");
        ASSERT_NE(donate, nullptr);
        donate->GetComponent<DonateUI>()->OnDailyGiftButtonClick();
        const int afterGift = scene.Coins().Coins();
        // The gift adds 20 to the 30 held so far.
        EXPECT_EQ(afterGift, 50);
        EXPECT_EQ(onDisk().GetInt(coinsKey), afterGift) << "the daily gift";
        EXPECT_TRUE(onDisk().HasKey(DailyGift::kLastDayKey)) << "with the day it was collected";

        Skin* skin = nullptr; // the cheapest outfit not yet owned
        for (Skin* candidate : scene.Characters().Characters().front()->Skins())
            if (candidate->State() == ShopItemState::NotPurchased &&
                (!skin || candidate->price < skin->price))
                skin = candidate;
        ASSERT_NE(skin, nullptr);
        // The balance is about to be doubled from 50 to 100, so the outfit may cost at most 100.
        // Checking this first separates a price change in the data from a failed purchase.
        ASSERT_LE(skin->price, 2 * afterGift);
        scene.Coins().Increase(afterGift); // what a few more wins would pay
        ASSERT_TRUE(skin->TryToPurchase(scene.Coins()));
        KeyValueStore disk = onDisk();
        EXPECT_EQ(disk.GetInt(coinsKey), 2 * afterGift - skin->price) << "the purchase";
        // The item is stored as owned but not worn. Coins and item must reach the disk together:
        // with one missing, a crash would cost the player the coins or give the outfit away.
        EXPECT_EQ(disk.GetString(skin->shopItemStoreKey), "NotSelected") << "with the item it paid for";
    }
}

TEST(SessionPersistence, ProgressAndCoinsSurviveASecondRun) {
    Log::SetConsoleQuiet(true);
    const ScratchFolder folder("reelbay-session");
    const std::filesystem::path& dir = folder.path;
    // The game is destroyed at the end of each round, so the second round starts from the file
    // alone, as a new launch does.
    for (int run = 0; run < 2; ++run) {
        StoredGame game(dir / "store.json");
        ASSERT_TRUE(game.built);
        Engine& engine = game.engine;
        GameScene& scene = game.scene;
        if (run == 0) {
            scene.StartLevel(1);
            for (int i = 0; i < 120; ++i)
                engine.Step();
            SessionOf(engine).fishesCurrent = SessionOf(engine).fishesMax;
            engine.Step();
            // Shows the result without paying again: the balance checked next is still the 10
            // coins from the win.
            scene.Session().setUI();
            EXPECT_EQ(scene.Coins().Coins(), 10);
            game.store.Flush();
        } else {
            EXPECT_EQ(SessionOf(engine).currentLevel, 2);
            EXPECT_EQ(SessionOf(engine).maxLevel, 2);
            EXPECT_EQ(scene.Coins().Coins(), 10);
            EXPECT_EQ(Save::Instance(engine)->saveObject.levelUpUniqueCount, 1);
        }
    }
}

// An item that the shop's data does not save on each change is written back when the game
// ends: the shutdown destroys the scene, and only then does the store flush, once.
TEST(SessionPersistence, TheShutdownWritesBackTheShopItemsThenFlushesOnce) {
    Log::SetConsoleQuiet(true);
    const ScratchFolder folder("reelbay-shutdown");
    const std::filesystem::path file = folder.path / "store.json";
    StoredGame game(file);
    ASSERT_TRUE(game.built);
    int flushes = 0;
    // Counts the flushes requested at the end of the game. The handler writes the store to disk
    // itself, so the file shows what the store held at that moment.
    game.engine.applicationQuitting.Add([&] {
        ++flushes;
        game.store.Flush();
    });
    Skin* skin = game.scene.Characters().Characters().front()->Skins().back();
    ASSERT_EQ(skin->State(), ShopItemState::NotPurchased);
    // With saving on change switched off, the purchase changes the item in memory only. That
    // leaves its state for the shutdown to write back.
    skin->saveWhenStateChanged = false;
    game.scene.Coins().Increase(skin->price);
    ASSERT_TRUE(skin->TryToPurchase(game.scene.Coins())); // flushes the coins, not the item
    EXPECT_FALSE(KeyValueStore(file).HasKey(skin->shopItemStoreKey));

    game.engine.Quit();
    // Called twice on purpose: the second call must find nothing left to do, so the count of
    // flushes stays at one.
    game.engine.Shutdown();
    game.engine.Shutdown();
    EXPECT_EQ(flushes, 1);
    EXPECT_EQ(game.engine.ObjectCount(), 0u);
    // This proves the order of the shutdown: the item's state enters the store when the scene is
    // destroyed, so a flush before that would have left the key out of the file.
    EXPECT_EQ(KeyValueStore(file).GetString(skin->shopItemStoreKey), "NotSelected");
}
