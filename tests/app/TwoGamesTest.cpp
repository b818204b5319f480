// Two games in one process: each scene keeps its own session, angler, sea, map and services, so
// two played at once on two threads play exactly as each does alone.
#include "app/AutoplayBot.h"
#include "app/GameScene.h"
#include "app/StateReport.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "game/angler/FRod.h"

#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

using namespace reelbay;

namespace {

// The bot plays `level` from seed `seed` for 40 seconds; the state lines every 5 seconds.
std::vector<std::string> Play(int level, uint64_t seed) {
    std::vector<std::string> lines;
    Engine engine(seed);
    GameScene scene(engine, GameScene::DefaultDataRoot());
    std::string error;
    if (!scene.Build(error))
        return {error};
    AutoplayBot bot(engine, *scene.Context().rod);
    engine.Step();
    scene.StartLevel(level);
    for (int frame = 1; frame <= 40 * 60; ++frame) {
        bot.BeforeFrame();
        engine.Step();
        if (frame % 300 == 0)
            lines.push_back(StateReport(engine.GetTime().FrameCount(), engine, scene).dump());
    }
    return lines;
}

TEST(TwoGames, PlayedAtOnceOnTwoThreadsEachPlaysAsAlone) {
    Log::SetConsoleQuiet(true);
    const std::vector<std::string> aloneA = Play(3, 11);
    const std::vector<std::string> aloneB = Play(12, 4);
    ASSERT_EQ(aloneA.size(), 8u) << aloneA.front();
    ASSERT_NE(aloneA, aloneB);

    std::vector<std::string> togetherA, togetherB;
    {
        std::jthread a([&] { togetherA = Play(3, 11); });
        std::jthread b([&] { togetherB = Play(12, 4); });
    }
    EXPECT_EQ(togetherA, aloneA);
    EXPECT_EQ(togetherB, aloneB);
}

} // namespace
