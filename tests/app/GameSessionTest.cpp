// The session rules, run in the assembled scene with an in-memory store.
#include "app/GameScene.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "game/GameStatics.h"
#include "game/angler/Bear.h"
#include "game/angler/FRod.h"
#include "game/session/GameState.h"
#include "game/state/PlayerCoins.h"
#include "game/state/Save.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/AnalyticsEvents.h"
#include "ui/framework/UserInterfacesCallStack.h"
#include "ui/game/GameUI.h"
#include "ui/game/ResultPartUIComponent.h"
#include "ui/levelmap/SelectLevelBear.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace reelbay;

namespace {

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
        events.push_back({name, parameters ? *parameters : AnalyticsParameters{}});
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : events)
            names.push_back(e.name);
        return names;
    }
};

struct Session : ::testing::Test {
    Engine engine;
    std::unique_ptr<GameScene> scene;
    RecordingAnalytics* analytics = nullptr;

    void SetUp() override {
        Log::SetConsoleQuiet(true);
        ResetAllStatics();
        Build();
    }
    void TearDown() override { ResetAllStatics(); }

    void Build() {
        scene = std::make_unique<GameScene>(engine, GameScene::DefaultDataRoot());
        std::string error;
        ASSERT_TRUE(scene->Build(error)) << error;
        analytics = &engine.CreateObject("RecordingAnalytics").AddComponent<RecordingAnalytics>();
        AnalyticsController::Instance()->analyticsEvents.push_back(analytics);
        engine.Step();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Step();
    }
    GameState& Game() { return scene->Session(); }
    void Play(int level) {
        scene->StartLevel(level);
        // The level loads while the fade covers the screen; the fade then clears.
        SceneObject& fader = *engine.Find("Fader");
        for (int i = 0; i < 300 && fader.ActiveSelf(); ++i)
            engine.Step();
        ASSERT_EQ(GameState::uiState, UIStates::Game);
    }
    void Win() {
        GameState::fishesCurrent = GameState::fishesMax;
        engine.Step();
        ASSERT_EQ(GameState::uiState, UIStates::Win);
        // The bear's celebration ends by showing the result.
        Game().setUI();
    }
    // Runs the fade of a result button until the map is back.
    void UntilMap() {
        for (int i = 0; i < 300 && !engine.Find("SelectLevel")->ActiveSelf(); ++i)
            engine.Step();
    }
};

} // namespace

TEST_F(Session, StartsOnTheMapWithTheMainMenuAndFreshProgress) {
    EXPECT_EQ(GameState::uiState, UIStates::SelectLevel);
    EXPECT_EQ(GameState::currentLevel, 0);
    EXPECT_EQ(GameState::maxLevel, 1);
    auto* stack = engine.Assets().Find<UserInterfacesCallStack>("UserInterfacesCallStack");
    ASSERT_EQ(stack->Count(), 1u);
    EXPECT_EQ(stack->Top()->Object().Name(), "MainMenuUI");
    EXPECT_TRUE(engine.Find("SelectLevel")->ActiveSelf());
    EXPECT_FALSE(engine.Find("Game")->ActiveSelf());
    EXPECT_EQ(engine.GetTime().TargetFrameRate(), 60);
}

TEST_F(Session, LevelParametersFollowTheBands) {
    struct Band {
        int level, fishes;
        float seconds;
        int gold;
    } bands[] = {{1, 7, 140, 10},   {9, 7, 140, 10},  {10, 8, 160, 15},  {19, 8, 160, 15},
                 {20, 9, 180, 20},  {29, 9, 180, 20}, {30, 10, 220, 30}, {40, 11, 240, 30},
                 {49, 11, 240, 30}, {50, 12, 240, 30}};
    for (const Band& b : bands) {
        Play(b.level);
        EXPECT_EQ(GameState::fishesMax, b.fishes) << "level " << b.level;
        EXPECT_EQ(GameState::maxGameTime, b.seconds) << "level " << b.level;
        EXPECT_EQ(Game().CurrentGoldForLevel(), b.gold) << "level " << b.level;
        EXPECT_EQ(GameState::fishesCurrent, 0);
        EXPECT_TRUE(GameState::isRunningTime);
    }
}

TEST_F(Session, WithoutACatchTheTimerEndsLevelOneInALoss) {
    Play(1);
    EXPECT_EQ(GameState::fishesMax, 7);
    EXPECT_EQ(GameState::maxGameTime, 140.0f);
    // The timer started while the fade cleared; count the rest of the 140 s.
    int remaining = static_cast<int>((GameState::maxGameTime - GameState::gameTime) * 60.0f);
    Frames(remaining - 2);
    EXPECT_EQ(GameState::uiState, UIStates::Game);
    Frames(3);
    EXPECT_EQ(GameState::uiState, UIStates::Lose);
    EXPECT_FALSE(GameState::isRunningTime);
    Frames(1); // the finish sequence sees bear and rod at rest
    auto* gameUI = engine.Find("GameUI")->GetComponent<GameUI>();
    EXPECT_FALSE(gameUI->resultPart->isPlayerWon);
    EXPECT_TRUE(GameState::isPaused);
    EXPECT_FALSE(engine.Store().HasKey(GameState::kCurrentLevelKey)) << "a loss writes no progress";

    GameState::fishesCurrent = GameState::fishesMax;
    Frames(1);
    EXPECT_EQ(GameState::uiState, UIStates::Lose) << "no win after a loss";
}

TEST_F(Session, TheLosePanelWaitsForBearAndRodToRest) {
    Play(1);
    Bear::bearState = bearStates::HookDown; // the bear is busy with a catch
    GameState::gameTime = GameState::maxGameTime;
    Frames(30);
    EXPECT_EQ(GameState::uiState, UIStates::Lose);
    auto* gameUI = engine.Find("GameUI")->GetComponent<GameUI>();
    EXPECT_FALSE(GameState::isPaused) << "not shown while the bear is busy";
    Bear::bearState = bearStates::Waiting;
    Frames(1);
    EXPECT_TRUE(GameState::isPaused);
    EXPECT_FALSE(gameUI->resultPart->isPlayerWon);
}

TEST_F(Session, AWinIsCheckedBeforeTheTimerAndStoresTheProgress) {
    Play(1);
    GameState::gameTime = GameState::maxGameTime;
    GameState::fishesCurrent = GameState::fishesMax;
    Frames(1);
    EXPECT_EQ(GameState::uiState, UIStates::Win);
    EXPECT_EQ(GameState::currentLevel, 2);
    EXPECT_EQ(GameState::maxLevel, 2);
    EXPECT_EQ(GameState::fishesCurrent, 0);
    EXPECT_EQ(engine.Store().GetInt(GameState::kCurrentLevelKey), 2);
    EXPECT_EQ(engine.Store().GetInt(GameState::kMaxLevelKey), 2);
    Frames(60); // the bear celebrates after a short pause
    EXPECT_EQ(Bear::bearAnimation->AnimationState().CurrentAnimationName(), "happy");
}

TEST_F(Session, NoWinDuringThePausePanel) {
    Play(3);
    Game().PauseGame();
    GameState::fishesCurrent = GameState::fishesMax;
    Frames(5);
    EXPECT_EQ(GameState::uiState, UIStates::Pause);
}

TEST_F(Session, LevelsStopAtFiftyAndOlderWinsKeepTheMaximum) {
    engine.Store().SetInt(GameState::kMaxLevelKey, 50);
    Play(50);
    Win();
    EXPECT_EQ(GameState::currentLevel, 50);
    EXPECT_EQ(GameState::maxLevel, 50);
    EXPECT_EQ(engine.Store().GetInt(GameState::kCurrentLevelKey), 50);
    EXPECT_TRUE(engine.Find("GameUI")->GetComponent<GameUI>()->resultPart->isMaxLevelReached);

    Play(7);
    Win();
    EXPECT_EQ(GameState::currentLevel, 8);
    EXPECT_EQ(GameState::maxLevel, 50);
}

TEST_F(Session, WinPaysTheRewardAndTheAdButtonTwiceMore) {
    Play(1);
    Win();
    EXPECT_EQ(scene->Coins().Coins(), 10);
    Game().WatchRewardedAdFromGameResultWin();
    EXPECT_EQ(scene->Coins().Coins(), 30);
    Game().RemoveGold(100);
    EXPECT_EQ(Game().GetCurrentGold(), 0);
}

TEST_F(Session, LevelUpsAreReportedWithLevelAndCharacter) {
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
    const auto& p = analytics->events[0].parameters;
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].first, AnalyticsController::kLevelParameterName);
    EXPECT_EQ(ToText(p[0].second), "2");
    EXPECT_EQ(p[1].first, AnalyticsController::kCharacterParameterName);
    EXPECT_FALSE(ToText(p[1].second).empty());
    EXPECT_EQ(Save::Instance()->saveObject.levelUpUniqueCount, 5);

    Save::Instance()->saveObject.levelUpUniqueCount = 15;
    analytics->events.clear();
    Play(1);
    Win();
    EXPECT_EQ(analytics->Names(), (std::vector<std::string>{"level_up"})) << "only the first 15 are unique";
}

TEST_F(Session, PauseAndResumeRampTheTimeScaleOnRealTime) {
    Play(2);
    Game().PauseGame();
    EXPECT_EQ(engine.GetTime().TimeScale(), 1.0f) << "the first value is written in the frame of the call";
    Frames(30);
    EXPECT_NEAR(engine.GetTime().TimeScale(), 0.5f, 0.02f);
    Frames(31);
    EXPECT_EQ(engine.GetTime().TimeScale(), 0.0f);
    float before = GameState::gameTime;
    Frames(60);
    EXPECT_EQ(GameState::gameTime, before) << "the timer stands still during the pause";

    Game().ResumeGame();
    EXPECT_EQ(GameState::uiState, UIStates::Game);
    Frames(61);
    EXPECT_EQ(engine.GetTime().TimeScale(), 1.0f);

    // Pause and resume within one second: both ramps run, the later one has the last word.
    Game().PauseGame();
    Frames(30);
    Game().ResumeGame();
    Frames(35);
    EXPECT_LT(engine.GetTime().TimeScale(), 1.0f);
    Frames(30);
    EXPECT_EQ(engine.GetTime().TimeScale(), 1.0f);
}

TEST_F(Session, ResultButtonsLeaveForTheMapThroughTheFade) {
    Play(1);
    Win(); // currentLevel 2 == maxLevel 2
    Game().StartNextLevelFromGameResultWin();
    EXPECT_EQ(GameState::uiState, UIStates::SelectLevel) << "at once";
    EXPECT_TRUE(SelectLevelBear::isMoving);
    EXPECT_FALSE(engine.Find("SelectLevel")->ActiveSelf()) << "the map comes when the fade covers the screen";
    UntilMap();
    EXPECT_TRUE(engine.Find("SelectLevel")->ActiveSelf());
    EXPECT_FALSE(engine.Find("Game")->ActiveSelf());

    Play(1);
    Win(); // currentLevel 2 == maxLevel 2
    Game().BackToSelectLevelFromGameResultWin();
    EXPECT_TRUE(SelectLevelBear::updateBear);
    UntilMap();

    // A win below the highest level: the map simply comes back.
    GameState::maxLevel = 5;
    SelectLevelBear::isMoving = false;
    Play(1);
    Win();
    Game().StartNextLevelFromGameResultWin();
    EXPECT_FALSE(SelectLevelBear::isMoving);
}

TEST_F(Session, RetryShowsTheMapNotTheLevel) {
    Play(4);
    GameState::gameTime = GameState::maxGameTime;
    Frames(2);
    ASSERT_EQ(GameState::uiState, UIStates::Lose);
    Game().RetryLevelFromGameResultLose();
    EXPECT_EQ(GameState::uiState, UIStates::Lose) << "until the fade covers the screen";
    UntilMap();
    EXPECT_EQ(GameState::uiState, UIStates::SelectLevel);
    EXPECT_EQ(GameState::currentLevel, 0) << "the map reloads the stored progress";
}

TEST_F(Session, LoadMainMenuLeavesEveryRootInactive) {
    Game().LoadMainMenu();
    for (const char* name : {"SelectLevel", "Game", "BackSelectLevel", "BackGame"})
        EXPECT_FALSE(engine.Find(name)->ActiveSelf()) << name;
}

TEST_F(Session, ResetBearAndRodUndoesTheThrow) {
    SceneObject& rope = *engine.Find("Rope");
    SceneObject& hook = *engine.Find("Hook");
    FRod::angle = 30.0f;
    rope.SetLocalEulerAngles({0, 0, 30});
    hook.SetLocalEulerAngles({0, 0, 30});
    rope.SetLocalScale({1, 4, 1});
    FRod::isHook = false;
    FRod::fishType = 101;
    FRod::hasFish = true;
    FRod::rodState = FRodStates::HookUp;
    Game().resetBearAndRod();
    EXPECT_EQ(rope.LocalScale(), (Vec3{1, 0, 0}));
    EXPECT_NEAR(rope.LocalEulerAngles().z, 0.0f, 1e-3f);
    EXPECT_NEAR(hook.LocalEulerAngles().z, 0.0f, 1e-3f);
    EXPECT_EQ(FRod::angle, 0.0f);
    EXPECT_TRUE(FRod::isHook);
    EXPECT_FALSE(FRod::hasFish);
    EXPECT_EQ(FRod::fishType, 0);
    EXPECT_EQ(FRod::rodState, FRodStates::Waiting);
}

TEST_F(Session, ASecondControllerRemovesItselfButRereadsTheProgress) {
    engine.Store().SetInt(GameState::kCurrentLevelKey, 6);
    engine.Store().SetInt(GameState::kMaxLevelKey, 9);
    auto& extra = engine.CreateObject("ExtraController").AddComponent<GameState>();
    EXPECT_EQ(GameState::gameState, &Game());
    EXPECT_TRUE(extra.Object().IsDestroyed());
    EXPECT_EQ(GameState::currentLevel, 6);
    EXPECT_EQ(GameState::maxLevel, 9);
    Frames(1);
    EXPECT_EQ(engine.Find("ExtraController"), nullptr);
}

TEST(SessionPersistence, ProgressAndCoinsSurviveASecondRun) {
    Log::SetConsoleQuiet(true);
    auto dir = std::filesystem::temp_directory_path() / ("reelbay-session-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    for (int run = 0; run < 2; ++run) {
        ResetAllStatics();
        KeyValueStore store(dir / "store.json");
        Engine engine;
        engine.UseStore(store);
        GameScene scene(engine, GameScene::DefaultDataRoot());
        std::string error;
        ASSERT_TRUE(scene.Build(error)) << error;
        engine.Step();
        if (run == 0) {
            scene.StartLevel(1);
            for (int i = 0; i < 120; ++i)
                engine.Step();
            GameState::fishesCurrent = GameState::fishesMax;
            engine.Step();
            scene.Session().setUI();
            EXPECT_EQ(scene.Coins().Coins(), 10);
            store.Flush();
        } else {
            EXPECT_EQ(GameState::currentLevel, 2);
            EXPECT_EQ(GameState::maxLevel, 2);
            EXPECT_EQ(scene.Coins().Coins(), 10);
            EXPECT_EQ(Save::Instance()->saveObject.levelUpUniqueCount, 1);
        }
    }
    ResetAllStatics();
    std::filesystem::remove_all(dir);
}
