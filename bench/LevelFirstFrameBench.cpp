// The first frame of level 50 against the ordinary frames after it, as a player meets them:
// the map drawn for a second, then level 50 started as the map starts it (the fade covers
// the screen, the level loads under it), every frame stepped and drawn by SDL's software
// renderer at 720 x 1280 from a fresh art library. A frame's time is its step and its draw.
//
//   bench_level_first_frame [--runs R]   (default 5 runs; the figures are their medians)
#include "app/GameScene.h"
#include "app/LevelArtForecast.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "game/shared/SessionState.h"
#include "platform/sdl/FrameRenderer.h"
#include "platform/sdl/OffscreenFrame.h"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using namespace reelbay;

namespace {

constexpr int kLevel = 50;
constexpr int kMapFrames = 60;
// Ordinary frames: from one second after the level's first frame, for four seconds.
constexpr int kOrdinaryFrom = 60;
constexpr int kOrdinaryFrames = 240;

struct Run {
    double firstMs = 0;     // the frame whose step loads the level and whose draw shows it
    double ordinaryMs = 0;  // the median of the ordinary frames
    double worstFadeMs = 0; // the slowest frame from the start of the fade to the first frame
    double late = 0;        // pictures a frame rasterised itself, or waited for
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

bool Measure(Run& out, std::string& error) {
    Engine engine(3);
    GameScene scene(engine, GameScene::DefaultDataRoot());
    if (!scene.Build(error))
        return false;
    auto frame = OffscreenFrame::Create(GameScene::DefaultDataRoot(), error);
    if (!frame)
        return false;
    frame->Renderer().AttachText(engine);
    ArtLibrary& art = frame->Renderer().Art();
    LevelArtForecast forecast(scene);
    auto step = [&] {
        const auto start = std::chrono::steady_clock::now();
        engine.Step();
        art.Prepare(forecast.Next());
        frame->Render(engine);
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    for (int i = 0; i < kMapFrames; ++i)
        step();
    const size_t lateBefore = art.LatePictures().size();
    scene.StartLevel(kLevel);
    std::vector<double> fade;
    for (int i = 0; i < 600 && SessionOf(engine).uiState != UIStates::Game; ++i)
        fade.push_back(step());
    if (SessionOf(engine).uiState != UIStates::Game) {
        error = "level " + std::to_string(kLevel) + " did not load within 10 s";
        return false;
    }
    // The frame that loaded the level was timed last, and drew it.
    out.firstMs = fade.back();
    fade.pop_back();
    out.worstFadeMs = fade.empty() ? 0.0 : *std::max_element(fade.begin(), fade.end());
    std::vector<double> ordinary;
    for (int i = 1; i < kOrdinaryFrom + kOrdinaryFrames; ++i) {
        const double ms = step();
        if (i >= kOrdinaryFrom)
            ordinary.push_back(ms);
    }
    out.ordinaryMs = Median(ordinary);
    out.late = static_cast<double>(art.LatePictures().size() - lateBefore);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Log::SetConsoleQuiet(true);
    int runs = 5;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--runs" && i + 1 < argc && (runs = std::atoi(argv[++i])) > 0)
            continue;
        std::fprintf(stderr, "bench_level_first_frame: '%s' is not --runs R with R a positive number\n",
                     argv[i]);
        return 2;
    }
    std::vector<double> first, ordinary, worstFade, late;
    for (int r = 0; r < runs; ++r) {
        Run run;
        if (std::string error; !Measure(run, error)) {
            std::fprintf(stderr, "bench_level_first_frame: %s\n", error.c_str());
            return 1;
        }
        first.push_back(run.firstMs);
        ordinary.push_back(run.ordinaryMs);
        worstFade.push_back(run.worstFadeMs);
        late.push_back(run.late);
    }
    const double f = Median(first), o = Median(ordinary);
    std::printf("reelbay level %d first frame: %.2f ms, ordinary frame: %.2f ms (%.1f ordinary frames); "
                "slowest frame of the fade: %.2f ms; pictures rasterised while a frame waited: %.0f "
                "(medians of %d runs)\n",
                kLevel, f, o, o > 0 ? f / o : 0.0, Median(worstFade), Median(late), runs);
    return 0;
}
