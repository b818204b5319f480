// Stars for a won level by the time left, kept per level; and the first play of a new
// player, whose level-1 clock waits for the first throw. Headless, through the real scene.
#include "app/AutoplayBot.h"
#include "app/GameScene.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "game/angler/AnglerState.h"
#include "game/angler/FRod.h"
#include "game/session/GameState.h"
#include "game/session/LevelIntro.h"
#include "game/shared/SessionState.h"
#include "game/state/LevelStars.h"
#include "tests/app/LevelStart.h"
#include "tests/app/StoredGame.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

namespace reelbay {
namespace {

struct StarsAndFirstPlay : ::testing::Test {
    std::unique_ptr<Engine> engine;
    std::unique_ptr<GameScene> scene;

    // The game on an in-memory save holding `keys`, one frame in.
    void Build(const std::map<std::string, int>& keys = {}, uint64_t seed = 1) {
        Log::SetConsoleQuiet(true);
        engine = std::make_unique<Engine>(seed);
        for (const auto& [key, value] : keys)
            engine->Store().SetInt(key, value);
        scene = std::make_unique<GameScene>(*engine, GameScene::DefaultDataRoot());
        std::string error;
        ASSERT_TRUE(scene->Build(error)) << error;
        engine->Step();
    }
    SessionState& Session() { return SessionOf(*engine); }
    LevelStars& Stars() { return *scene->Context().levelStars; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine->Step();
    }
    // Starts `level` as the map does and waits for the fade to clear.
    void Play(int level) { PlayLevel(*engine, *scene, level); }
    // Lands the goal with `left` of the time limit to spare.
    void WinWith(float left) {
        Session().gameTime = Session().maxGameTime * (1.0f - left);
        Session().fishesCurrent = Session().fishesMax;
        engine->Step();
        ASSERT_EQ(Session().uiState, UIStates::Win);
    }
    // A tap on open water, as a finger gives it.
    void TapWater() { TapWorld(*engine, {0.0f, -1.5f, 0.0f}); }
};

TEST_F(StarsAndFirstPlay, AWinEarnsStarsByTheTimeLeftAndTheLevelKeepsItsBest) {
    Build({{GameState::kMaxLevelKey, 12}, {GameState::kCurrentLevelKey, 12}});
    struct Case {
        int level;
        float left;
        int earned, best;
    } cases[] = {
        {5, 0.10f, 1, 1},  {5, 0.60f, 3, 3},  {5, 0.40f, 2, 3}, // a worse replay keeps the best
        {10, 0.15f, 2, 2}, {10, 0.22f, 3, 3},                   // the boss asks for less
        {11, 0.35f, 2, 2}, {11, 0.0f, 1, 2},
    };
    int total = 0;
    for (const Case& c : cases) {
        total += c.best - Stars().Best(c.level);
        Play(c.level);
        WinWith(c.left);
        EXPECT_EQ(Stars().LastWin().stars, c.earned) << "level " << c.level << " with " << c.left << " left";
        EXPECT_EQ(Stars().Best(c.level), c.best);
        EXPECT_EQ(engine->Store().GetInt(LevelStars::StoreKey(c.level), 0), c.best);
        EXPECT_EQ(Stars().Total(), total);
        EXPECT_FALSE(Stars().LastWin().isFinale);
    }
    EXPECT_EQ(Session().maxLevel, 12) << "replays open nothing, and stars lock nothing";
}

TEST_F(StarsAndFirstPlay, TheStarsOfAWinReachTheDiskWithTheWin) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("reelbay-stars-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        StoredGame game(dir / "store.json");
        ASSERT_TRUE(game.built);
        game.scene.StartLevel(3);
        SessionState& session = SessionOf(game.engine);
        for (int i = 0; i < 300 && session.uiState != UIStates::Game; ++i)
            game.engine.Step();
        session.gameTime = session.maxGameTime * 0.3f; // 70 % left
        session.fishesCurrent = session.fishesMax;
        for (int i = 0; i < 600; ++i) // the win, the bear's joy and the panel
            game.engine.Step();
        ASSERT_EQ(session.uiState, UIStates::Win);
    }
    // A new run on the folder, with no flush on the way out.
    KeyValueStore reopened(dir / "store.json");
    EXPECT_EQ(reopened.GetInt(LevelStars::StoreKey(3), 0), 3);
    EXPECT_EQ(reopened.GetInt(GameState::kMaxLevelKey, 0), 4);
    std::filesystem::remove_all(dir);
}

TEST_F(StarsAndFirstPlay, AStoredStarCountOutOfRangeIsBroughtIntoRange) {
    Build({{GameState::kMaxLevelKey, 6}, {"LevelStars2", 9}, {"LevelStars3", -2}, {"LevelStars4", 2}});
    EXPECT_EQ(Stars().Best(2), 3);
    EXPECT_EQ(Stars().Best(3), 0);
    EXPECT_EQ(Stars().Best(4), 2) << "the other levels load";
    EXPECT_EQ(Stars().Total(), 5);
    EXPECT_EQ(Session().maxLevel, 6);
}

TEST_F(StarsAndFirstPlay, OnANewPlayersFirstLevelTheClockWaitsForTheFirstThrow) {
    Build();
    Play(1);
    Frames(600);
    EXPECT_EQ(Session().gameTime, 0.0f) << "ten seconds looking, no throw";
    EXPECT_EQ(Session().uiState, UIStates::Game);
    // A pause and its end do not start it.
    scene->Session().PauseGame();
    Frames(90);
    scene->Session().ResumeGame();
    Frames(90);
    EXPECT_EQ(Session().gameTime, 0.0f);
    TapWater();
    Frames(60);
    EXPECT_NE(AnglerOf(*engine).rodState, FRodStates::Waiting) << "the hook is out";
    EXPECT_GT(Session().gameTime, 0.8f) << "the clock runs from the throw";
    EXPECT_LE(Session().gameTime, 62.0f / 60.0f);
}

TEST_F(StarsAndFirstPlay, TheFirstCatchEndsTheLessonForGood) {
    for (uint64_t seed : {1u, 2u}) {
        Build({}, seed);
        Play(1);
        AutoplayBot bot(*engine, *scene->Context().rod, BotSkill::Expert, seed);
        for (int i = 0; i < 3600 && Session().fishesCurrent == 0; ++i) {
            bot.BeforeFrame();
            engine->Step();
        }
        ASSERT_GT(Session().fishesCurrent, 0) << "seed " << seed;
        Frames(1);
        EXPECT_TRUE(scene->Context().levelIntro->HasCaught());
        EXPECT_EQ(engine->Store().GetInt(LevelIntro::kFirstCatchKey, 0), 1);
        // Level 1 again, not yet won: this time the clock runs from the start.
        Session().gameTime = Session().maxGameTime;
        Frames(600);
        ASSERT_EQ(Session().uiState, UIStates::Lose);
        Play(1);
        Frames(120);
        EXPECT_GT(Session().gameTime, 1.5f) << "seed " << seed;
        EXPECT_FALSE(scene->Context().levelIntro->IsFirstPlay());
    }
}

TEST_F(StarsAndFirstPlay, OnlyANewPlayersLevelOneWaits) {
    struct Case {
        std::map<std::string, int> keys;
        int level;
    } cases[] = {
        {{}, 2},                                                                 // a later level
        {{{GameState::kMaxLevelKey, 2}}, 1},                                     // level 1 won before
        {{{GameState::kMaxLevelKey, 17}, {GameState::kCurrentLevelKey, 12}}, 1}, // a save of old
    };
    for (const Case& c : cases) {
        Build(c.keys);
        Play(c.level);
        Frames(120);
        EXPECT_GT(Session().gameTime, 1.5f) << "level " << c.level;
    }
}

} // namespace
} // namespace reelbay
