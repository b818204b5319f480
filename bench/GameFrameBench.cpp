// A busy frame of the real game: level 50 in play, drawn by SDL's software renderer at
// 720 x 1280, and the same frame's logic alone; and the balance report's bot runs.
#include "app/BalanceReport.h"
#include "app/GameScene.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "platform/sdl/FrameRenderer.h"
#include "platform/sdl/OffscreenFrame.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <memory>

namespace reelbay {
namespace {

// Level 50 a few seconds in, with the hook going down into a full sea.
struct Level50 {
    Engine engine{3};
    GameScene scene{engine, GameScene::DefaultDataRoot()};
    bool ok = false;

    Level50() {
        std::string error;
        ok = scene.Build(error);
        if (!ok) {
            std::fprintf(stderr, "bench: %s\n", error.c_str());
            return;
        }
        engine.Step();
        scene.StartLevel(50);
        for (int i = 0; i < 300; ++i)
            engine.Step();
        engine.GetInput().QueuePointerDown({360, 500});
        engine.Step();
        engine.GetInput().QueuePointerUp({360, 500});
        engine.Step();
    }
};

void BM_Level50Logic(benchmark::State& state) {
    Level50 game;
    if (!game.ok) {
        state.SkipWithError("the scene did not build");
        return;
    }
    for (auto _ : state)
        game.engine.Step();
}
BENCHMARK(BM_Level50Logic)->Unit(benchmark::kMicrosecond);

void BM_Level50FrameDrawn(benchmark::State& state) {
    Level50 game;
    std::string error;
    auto frame = OffscreenFrame::Create(GameScene::DefaultDataRoot(), error);
    if (!game.ok || !frame) {
        state.SkipWithError("no scene or no offscreen frame");
        return;
    }
    frame->Renderer().AttachText(game.engine);
    frame->Render(game.engine); // rasterises the art once, as the first frame of a level does
    for (auto _ : state) {
        game.engine.Step();
        frame->Render(game.engine);
    }
}
BENCHMARK(BM_Level50FrameDrawn)->Unit(benchmark::kMillisecond);

// From nothing to the first drawn frame of the map: data, scene, first step, art, text.
void BM_StartUpToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        auto engine = std::make_unique<Engine>(1);
        GameScene scene(*engine, GameScene::DefaultDataRoot());
        std::string error;
        if (!scene.Build(error)) {
            state.SkipWithError("the scene did not build");
            return;
        }
        auto frame = OffscreenFrame::Create(GameScene::DefaultDataRoot(), error);
        engine->Step();
        frame->Renderer().AttachText(*engine);
        frame->Render(*engine);
    }
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

// The balance report's work: level 40 played by the bot over 16 seeds, on 1 and on 8 threads
// (the whole report is 50 levels x 20 seeds: `reelbay --headless --balance --threads N`).
void BM_BalanceLevel40(benchmark::State& state) {
    Log::SetConsoleQuiet(true);
    const int threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::string error;
        if (!RunBalance(
                40, 40, 16, threads, GameScene::DefaultDataRoot(), [](const LevelBalance&) {}, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
}
BENCHMARK(BM_BalanceLevel40)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

} // namespace
} // namespace reelbay
