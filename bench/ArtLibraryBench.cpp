// Rasterising all of the game's art once, as a fresh start does: every picture in data/art
// at 256 pixels on its longer side, and every backdrop at the full 1280.
#include "app/GameScene.h"
#include "engine/base/Log.h"
#include "platform/sdl/ArtLibrary.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <vector>

namespace reelbay {
namespace {

void BM_RasteriseAllArt(benchmark::State& state) {
    Log::SetConsoleQuiet(true);
    const std::filesystem::path folder = GameScene::DefaultDataRoot() / "art";
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".svg")
            names.push_back(entry.path().stem().string());
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    for (auto _ : state) {
        ArtLibrary art(renderer, folder);
        for (const std::string& name : names)
            benchmark::DoNotOptimize(art.Get(name, name.starts_with("bg_") ? 1280.0f : 256.0f));
    }
    state.counters["pictures"] = static_cast<double>(names.size());
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}
BENCHMARK(BM_RasteriseAllArt)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace reelbay
