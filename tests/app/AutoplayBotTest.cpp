#include "app/AutoplayBot.h"

#include "app/BalanceReport.h"
#include "app/GameScene.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "game/session/GameState.h"

#include <gtest/gtest.h>

using namespace reelbay;

TEST(AutoplayBot, WinsTheFirstLevelsInTime) {
    Log::SetConsoleQuiet(true);
    for (int level : {1, 2}) {
        BotRun run;
        std::string error;
        ASSERT_TRUE(PlayLevelWithBot(level, 1, GameScene::DefaultDataRoot(), run, error)) << error;
        EXPECT_TRUE(run.won) << "level " << level;
        EXPECT_LT(run.seconds, run.maxGameTime);
        EXPECT_EQ(run.fishesMax, 7);
    }
}

TEST(AutoplayBot, TapsOnlyWhenAThrowIsPossible) {
    Log::SetConsoleQuiet(true);
    {
        Engine engine(3);
        GameScene scene(engine, GameScene::DefaultDataRoot());
        std::string error;
        ASSERT_TRUE(scene.Build(error)) << error;
        AutoplayBot bot(engine, *scene.Context().rod);
        for (int i = 0; i < 120; ++i) { // on the map: nothing to throw at
            bot.BeforeFrame();
            engine.Step();
        }
        EXPECT_EQ(bot.Throws(), 0);
        scene.StartLevel(1);
        for (int i = 0; i < 120; ++i)
            engine.Step();
        scene.Session().PauseGame();
        for (int i = 0; i < 300; ++i) {
            bot.BeforeFrame();
            engine.Step();
        }
        EXPECT_EQ(bot.Throws(), 0) << "no throws while paused";
        scene.Session().ResumeGame();
        for (int i = 0; i < 600; ++i) {
            bot.BeforeFrame();
            engine.Step();
        }
        EXPECT_GT(bot.Throws(), 0);
    }
}
