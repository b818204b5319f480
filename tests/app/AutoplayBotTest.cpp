/*
 * Drives an AutoplayBot against a built GameScene and checks when it throws, where it taps and
 * that a run repeats with its seed. Where frames are stepped by hand, BeforeFrame comes before
 * engine.Step, so the bot decides on the state the previous step left. Comparing Throws() before
 * and after BeforeFrame tells which frame threw. Waits and gaps are counted in frames, 60 to a
 * second.
 */
#include "app/AutoplayBot.h"

#include "app/BalanceReport.h"
#include "app/GameScene.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "game/angler/AnglerState.h"
#include "game/angler/FRod.h"
#include "game/session/GameState.h"
#include "game/shared/SessionState.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace reelbay;

TEST(AutoplayBot, WinsTheFirstLevelsInTime) {
    Log::SetConsoleQuiet(true);
    for (int level : {1, 2}) {
        BotRun run;
        std::string error;
        // A run that cannot be played ends the whole test, since its numbers would mean nothing; a
        // lost one is only noted, and the next level is still tried.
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
        // The rod is dereferenced out of the scene's context, so the scene has to be built first,
        // and a failed Build must end the test above.
        AutoplayBot bot(engine, *scene.Context().rod);
        for (int i = 0; i < 120; ++i) { // on the map: nothing to throw at
            bot.BeforeFrame();
            engine.Step();
        }
        EXPECT_EQ(bot.Throws(), 0);
        scene.StartLevel(1);
        // Two seconds pass without the bot, so the pause falls on a level already under way while
        // the count is still 0.
        for (int i = 0; i < 120; ++i)
            engine.Step();
        scene.Session().PauseGame();
        for (int i = 0; i < 300; ++i) {
            bot.BeforeFrame();
            engine.Step();
        }
        EXPECT_EQ(bot.Throws(), 0) << "no throws while paused";
        scene.Session().ResumeGame();
        // The count runs from the bot's creation. A throw within these ten seconds shows that the
        // zeros above came from the map and the pause, not from a bot that never throws.
        for (int i = 0; i < 600; ++i) {
            bot.BeforeFrame();
            engine.Step();
        }
        EXPECT_GT(bot.Throws(), 0);
    }
}

// The misses are normal with the skill's spread, in design pixels of the 720 x 1280 screen.
TEST(AutoplayBot, MissesSpreadAsTheSkillSays) {
    Log::SetConsoleQuiet(true);
    Engine engine(1);
    // The view is two half heights tall. With a half height of 5, 1280 / 10 gives 128 pixels per
    // world unit, so a miss of 0.3125 units is 40 pixels.
    const float designPixelsPerWorld = 1280.0f / (2.0f * engine.GetCamera().HalfHeight());
    GameScene scene(engine, GameScene::DefaultDataRoot());
    std::string error;
    ASSERT_TRUE(scene.Build(error)) << error;
    for (auto [skill, sigma] : {std::pair{BotSkill::Expert, 0.0f}, std::pair{BotSkill::Casual, 40.0f},
                                std::pair{BotSkill::Novice, 80.0f}}) {
        AutoplayBot bot(engine, *scene.Context().rod, skill, 7);
        constexpr int kDraws = 4000;
        double sum[2] = {}, squares[2] = {};
        for (int i = 0; i < kDraws; ++i) {
            const Vec2 miss = bot.AimError() * designPixelsPerWorld;
            sum[0] += miss.x, sum[1] += miss.y;
            squares[0] += miss.x * miss.x, squares[1] += miss.y * miss.y;
        }
        for (int axis = 0; axis < 2; ++axis) {
            const double mean = sum[axis] / kDraws;
            EXPECT_NEAR(mean, 0.0, 0.1 * sigma + 1e-6) << NameOf(skill);
            // The deviation is the root of the mean square less the squared mean. For 40 pixels
            // and 4000 draws its own sampling error is about 0.45, well inside the 2.4 allowed.
            // The 1e-6 leaves the expert, whose sigma is 0, some tolerance.
            EXPECT_NEAR(std::sqrt(squares[axis] / kDraws - mean * mean), sigma, 0.06 * sigma + 1e-6)
                << NameOf(skill) << " axis " << axis;
        }
    }
}

// A person waits a moment once a throw is possible; the expert throws at once. And a run with
// the same seed is the same run.
TEST(AutoplayBot, WaitsAsLongAsTheSkillSaysBeforeAThrow) {
    Log::SetConsoleQuiet(true);
    // The fewest frames in a row a throw was possible before the bot threw, over a level's start.
    auto shortestWait = [](BotSkill skill, std::vector<int>& throwFrames) {
        Engine engine(5);
        GameScene scene(engine, GameScene::DefaultDataRoot());
        std::string error;
        EXPECT_TRUE(scene.Build(error)) << error;
        AutoplayBot bot(engine, *scene.Context().rod, skill, 5);
        engine.Step();
        scene.StartLevel(3);
        // If the bot never throws, this huge start value is returned and the comparisons with 1,
        // 19 and 37 fail.
        int possibleFor = 0, shortest = 1 << 30;
        for (int frame = 0; frame < 40 * 60; ++frame) {
            const SessionState& session = SessionOf(engine);
            const AnglerState& angler = AnglerOf(engine);
            const bool possible = session.uiState == UIStates::Game && !session.isPaused &&
                                  angler.bearState == bearStates::Waiting &&
                                  angler.rodState == FRodStates::Waiting &&
                                  angler.BearAnimationName() == "idle";
            // The current frame counts too, so a throw on the first possible frame gives 1, and 18
            // frames of waiting give 19. One impossible frame starts the count again.
            possibleFor = possible ? possibleFor + 1 : 0;
            const int before = bot.Throws();
            bot.BeforeFrame();
            if (bot.Throws() > before) {
                shortest = std::min(shortest, possibleFor);
                throwFrames.push_back(frame);
            }
            engine.Step();
        }
        return shortest;
    };
    std::vector<int> expertThrows, casualThrows, noviceThrows, again;
    EXPECT_EQ(shortestWait(BotSkill::Expert, expertThrows), 1);
    EXPECT_EQ(shortestWait(BotSkill::Casual, casualThrows), 19) << "0.3 s: 18 frames of waiting";
    EXPECT_EQ(shortestWait(BotSkill::Novice, noviceThrows), 37) << "0.6 s: 36 frames of waiting";
    EXPECT_GT(expertThrows.size(), 3u);
    EXPECT_GT(casualThrows.size(), 3u);
    shortestWait(BotSkill::Casual, again);
    EXPECT_EQ(again, casualThrows);
}

// The player who never aims: a tap every 3 s of the level, anywhere in the water a tap throws
// into, spread over all of it, the same taps for the same seed.
TEST(AutoplayBot, TheRandomSkillTapsAnywhereInTheWaterEveryThreeSeconds) {
    Log::SetConsoleQuiet(true);
    auto taps = [](uint64_t seed, std::vector<int>& frames) {
        Engine engine(seed);
        GameScene scene(engine, GameScene::DefaultDataRoot());
        std::string error;
        EXPECT_TRUE(scene.Build(error)) << error;
        AutoplayBot bot(engine, *scene.Context().rod, BotSkill::Random, seed);
        engine.Step();
        scene.StartLevel(4);
        std::vector<Vec2> at;
        for (int frame = 0; frame < 62 * 60 && SessionOf(engine).uiState != UIStates::Lose; ++frame) {
            const int before = bot.Throws();
            bot.BeforeFrame();
            if (bot.Throws() > before) {
                frames.push_back(frame);
                // Taps are in screen coordinates; the bounds checked below are in world units.
                at.push_back(engine.GetCamera().ScreenToWorld({bot.LastTap().x, bot.LastTap().y, 0}).xy());
            }
            engine.Step();
        }
        return at;
    };
    std::vector<int> frames, framesAgain, framesOther;
    const std::vector<Vec2> at = taps(3, frames);
    // Nineteen taps span 18 gaps of 180 frames, 54 of the 62 seconds, which leaves eight for the
    // level's start.
    ASSERT_GE(at.size(), 19u);
    for (size_t i = 1; i < frames.size(); ++i)
        EXPECT_EQ(frames[i] - frames[i - 1], 180) << "tap " << i;
    Engine probe(1);
    const float w = probe.GetCamera().HalfWidth(), h = probe.GetCamera().HalfHeight();
    // Each extreme starts at the opposite edge, so the first tap inside the view replaces all
    // four.
    float left = w, right = -w, low = h, high = -h;
    for (Vec2 p : at) {
        EXPECT_GT(p.y, -0.875f * h);
        EXPECT_LT(p.y, 0.375f * h);
        left = std::min(left, p.x), right = std::max(right, p.x);
        low = std::min(low, p.y), high = std::max(high, p.y);
    }
    EXPECT_LT(left, -0.5f * w);
    EXPECT_GT(right, 0.5f * w);
    EXPECT_LT(low, -0.5f * h);
    EXPECT_GT(high, 0.0f);
    EXPECT_EQ(taps(3, framesAgain), at);
    EXPECT_NE(taps(4, framesOther), at);
}
