/*
 * Takes the background holder through level starts and checks which background is built and what
 * is left of the one before. Switching the holder off and on makes its controller read the
 * session's level and build. Up to level 25 the index is the level minus one; above that it is a
 * random choice that avoids the remembered index. The current and remembered indexes carry over
 * from one level to the next, so the order in which a test plays levels matters. Each background
 * also brings a fish pool, which goes under the play root and not under the holder.
 */
#include "game/sealife/BackgroundGameController.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "game/GameStates.h"
#include "game/sealife/BackFish.h"
#include "game/session/GameState.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace reelbay;

namespace {

// A play screen with its root, the background holder that GameState switches at every level
// start, and `count` backgrounds named "Back_<i>" that each bring a pool with one spawner.
class BackgroundGameControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The session is reached through the engine below, so the game states have to be in place
        // first.
        EmplaceGameStates(engine);
        Log::SetConsoleQuiet(true);
        auto& stateObject = engine.CreateObject("GameState");
        stateObject.SetActive(false); // its own start-up is not under test here
        SessionOf(engine).gameState = &stateObject.AddComponent<GameState>();
        playRoot = &engine.CreateObject("GameObj");
        SessionOf(engine).gameState->GameObj = playRoot;

        pool = Template("Pool", [](SceneObject& root) { root.GetEngine().CreateObject("Spawner", &root); });
        holder = &engine.CreateObject("BackGame");
        // Switched off before the controller is added, so that its parent and its list of
        // backgrounds are set by the time it first wakes.
        holder->SetActive(false);
        controller = &holder->AddComponent<BackgroundGameController>();
        controller->parentToBack = holder;
        SetBackgroundCount(25);
    }
    // The quiet setting is shared by the whole process, so it is put back for the tests that
    // follow.
    void TearDown() override { Log::SetConsoleQuiet(false); }

    void SetBackgroundCount(int count) {
        // Both lists are emptied together because the controller's list holds plain pointers into
        // this one, which owns the templates.
        templates.clear();
        controller->backgrounds.clear();
        for (int i = 0; i < count; ++i) {
            // Each template has its own allocation, so its address stays the same when the vector
            // grows and the controller's pointers remain good.
            templates.push_back(
                std::make_unique<Template>("Back_" + std::to_string(i), [this](SceneObject& root) {
                    root.AddComponent<BackFish>().fishPool = &pool;
                }));
            controller->backgrounds.push_back(templates.back().get());
        }
    }

    // What GameState does at a level start, then the frame ends. Returns the index built.
    int PlayLevel(int level) {
        // The level has to be set before the holder comes on, since the controller reads it at
        // that moment.
        SessionOf(engine).currentLevel = level;
        // Turning on an object that is already on would be no change, so it goes off first to make
        // every call a fresh start.
        holder->SetActive(false);
        holder->SetActive(true);
        engine.Step();
        return controller->currentIndexBack;
    }

    std::vector<SceneObject*> LiveChildrenNamed(SceneObject& parent, const std::string& name) {
        std::vector<SceneObject*> out;
        // A destroyed child stays in its parent's list until the frame ends, so it has to be
        // filtered out here.
        for (SceneObject* child : parent.Children())
            if (child->Name() == name && !child->IsDestroyed())
                out.push_back(child);
        return out;
    }
    size_t LiveChildCount(SceneObject& parent) {
        size_t n = 0;
        for (SceneObject* child : parent.Children())
            n += child->IsDestroyed() ? 0 : 1;
        return n;
    }

    Engine engine;
    SceneObject* playRoot = nullptr;
    SceneObject* holder = nullptr;
    BackgroundGameController* controller = nullptr;
    Template pool;
    std::vector<std::unique_ptr<Template>> templates;
};

TEST_F(BackgroundGameControllerTest, LevelsUpTo25BuildTheirOwnBackgroundEveryTime) {
    // The run goes back from 25 to 3 and then plays 3 twice, so a fixed level must show its own
    // background even when that is the one already up.
    for (int level : {3, 1, 25, 3, 3}) {
        SCOPED_TRACE(level);
        EXPECT_EQ(PlayLevel(level), level - 1);
        ASSERT_NE(controller->lastBack, nullptr);
        EXPECT_EQ(controller->lastBack->Object().Name(), "Back_" + std::to_string(level - 1));
        EXPECT_EQ(controller->lastBack->Object().Parent(), holder);
        EXPECT_EQ(LiveChildCount(*holder), 1u);  // the previous level's background is gone
        EXPECT_EQ(controller->lastIndexBack, 0); // fixed levels leave the random memory alone
    }
}

TEST_F(BackgroundGameControllerTest, LogsTheLevelAndTheChoice) {
    Log::Capture log;
    PlayLevel(3);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{
                               "BackgroundGameController: level 3, fixed background index 2",
                               "BackgroundGameController: CurIndex: 2  LastIndex: 0  ObjSpawnName: Back_2"}));
}

TEST_F(BackgroundGameControllerTest, RandomLevelsInARowNeverRepeatTheBackground) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        engine.GetRandom().Seed(seed);
        PlayLevel(25);
        // Comparison starts from level 26 and not from 25, because the first random level may show
        // the index of level 25 again; the next test covers that step.
        int previous = PlayLevel(26);
        for (int level = 27; level <= 50; ++level) {
            int index = PlayLevel(level);
            ASSERT_GE(index, 0);
            ASSERT_LT(index, 25);
            EXPECT_NE(index, previous) << "level " << level;
            EXPECT_EQ(controller->lastIndexBack, index);
            previous = index;
        }
    }
}

TEST_F(BackgroundGameControllerTest, Level26RightAfterLevel25) {
    struct Case {
        int lastIndexAtStart;
        bool repeats25;
    };
    // Level 25 sets the current index to 24 and leaves the remembered one alone. If that is 0 or 7
    // it already differs from 24, so level 26 keeps 24 without a draw. If it is 24 the two match,
    // and a draw has to find another index.
    for (Case c : {Case{0, true}, Case{7, true}, Case{24, false}}) {
        SCOPED_TRACE(c.lastIndexAtStart);
        controller->lastIndexBack = c.lastIndexAtStart;
        PlayLevel(25);
        int index = PlayLevel(26);
        EXPECT_EQ(index == 24, c.repeats25);
        EXPECT_EQ(controller->lastIndexBack, index);
        EXPECT_NE(index, c.lastIndexAtStart);
    }
}

TEST_F(BackgroundGameControllerTest, ASingleBackgroundGivesBrakRandomAndIsShownAgain) {
    // With one background, level 1 leaves the current index at 0, equal to the remembered 0. Level
    // 30 then has no other index to draw, so it logs the message and shows background 0 again.
    SetBackgroundCount(1);
    PlayLevel(1);
    Log::Capture log;
    EXPECT_EQ(PlayLevel(30), 0);
    EXPECT_TRUE(log.Contains("BrakRandom"));
    ASSERT_NE(controller->lastBack, nullptr);
    EXPECT_EQ(controller->lastBack->Object().Name(), "Back_0");

    // A first random level whose index already differs makes no draw and no error.
    SetBackgroundCount(25);
    controller->currentIndexBack = 5;
    controller->lastIndexBack = 0;
    Log::Capture quiet;
    EXPECT_EQ(PlayLevel(31), 5);
    EXPECT_FALSE(quiet.Contains("BrakRandom"));
}

TEST_F(BackgroundGameControllerTest, SetIndexBackAlwaysShowsTheDesignersIndex) {
    controller->backSpawn = BackgroundGameController::BackSpawnEnum::SetIndexBack;
    controller->currentIndexBack = 11;
    // The levels lie on both sides of 25, so neither the fixed nor the random rule may override
    // the chosen index. It is remembered as well.
    for (int level : {1, 30, 31}) {
        EXPECT_EQ(PlayLevel(level), 11);
        EXPECT_EQ(controller->lastIndexBack, 11);
    }
}

TEST_F(BackgroundGameControllerTest, ALevelStartLeavesExactlyOneFishesPool) {
    PlayLevel(1);
    auto first = LiveChildrenNamed(*playRoot, "FishesPool");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_NE(first[0]->FindChild("Spawner"), nullptr);

    // These are the steps of PlayLevel without the engine step at the end, so that the state in
    // the middle of the frame can be seen.
    SessionOf(engine).currentLevel = 2;
    holder->SetActive(false);
    holder->SetActive(true);
    // Until the frame ends the old pool still exists beside the new one.
    EXPECT_EQ(playRoot->Children().size(), 2u);
    // The old pool is marked as destroyed but can still be read at this point. The pointer must
    // not be used after the step below.
    EXPECT_TRUE(first[0]->IsDestroyed());
    engine.Step();

    auto pools = LiveChildrenNamed(*playRoot, "FishesPool");
    ASSERT_EQ(pools.size(), 1u);
    // This count is unfiltered, so it shows that the old pool has left the list and isn't just
    // marked.
    EXPECT_EQ(playRoot->Children().size(), 1u);
    // A lookup by name must now reach the new pool, since both carried the same name during the
    // switch.
    EXPECT_EQ(engine.Find("FishesPool"), pools[0]);
    EXPECT_EQ(pools[0]->Position(), Vec3(0, 0, 0));
    EXPECT_NE(pools[0]->FindChild("Spawner"), nullptr);
}

} // namespace
