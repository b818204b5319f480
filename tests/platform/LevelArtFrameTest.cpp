// A level's pictures are known before it loads: prepared while the fade covers the map, they
// are all there when the level's first frames are drawn, so no frame rasterises one itself.
#include "app/GameScene.h"
#include "app/LevelArtForecast.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "game/shared/SessionState.h"
#include "platform/sdl/FrameRenderer.h"
#include "platform/sdl/OffscreenFrame.h"

#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace reelbay {
namespace {

TEST(LevelArtFrameTest, EveryPictureOfALevelsFirstSecondIsPreparedDuringTheFade) {
    Log::SetConsoleQuiet(true);
    // Levels of every backdrop and pool kind, the bosses among them, each on a seed of its own.
    for (const int level : {1, 17, 33, 50}) {
        SCOPED_TRACE("level " + std::to_string(level));
        std::string error;
        auto offscreen = OffscreenFrame::Create(GameScene::DefaultDataRoot(), error);
        ASSERT_TRUE(offscreen) << error;
        Engine engine(static_cast<uint64_t>(level));
        GameScene scene(engine, GameScene::DefaultDataRoot());
        ASSERT_TRUE(scene.Build(error)) << error;
        offscreen->Renderer().AttachText(engine);
        ArtLibrary& art = offscreen->Renderer().Art();
        LevelArtForecast forecast(scene);
        engine.Step();
        art.Prepare(forecast.Next());
        offscreen->Render(engine);

        scene.StartLevel(level);
        engine.Step();
        art.Prepare(forecast.Next());
        // However busy the machine, the fade is long enough for the background: it is
        // waited for here, so what is checked is what was known ahead, not how fast.
        while (art.PendingCount() > 0) {
            art.Upload();
            std::this_thread::yield();
        }
        const size_t lateBefore = art.LatePictures().size();
        while (SessionOf(engine).uiState != UIStates::Game) {
            engine.Step();
            art.Prepare(forecast.Next());
        }
        for (int tick = 0; tick <= 60; ++tick) {
            if (tick % 10 == 0)
                offscreen->Render(engine);
            engine.Step();
            art.Prepare(forecast.Next());
        }
        const std::vector<std::string> late(art.LatePictures().begin() + static_cast<ptrdiff_t>(lateBefore),
                                            art.LatePictures().end());
        EXPECT_EQ(late, std::vector<std::string>{}) << "drawn late";
    }
}

} // namespace
} // namespace reelbay
