// The effects of a busy frame: 2000 live particles and 500 tweens stepped and drawn.
#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/effects/EffectLibrary.h"
#include "engine/effects/Effects.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

using namespace reelbay;

namespace {

// Owns the 500 floats being tweened and the EffectOwner under which both tweens and particles are
// started. The vector gets its size at construction and is not resized later, so its elements keep
// their addresses.
struct Tweened : Component {
    EffectOwner fx;
    std::vector<float> values = std::vector<float>(500);
};

void BM_EffectsFrame(benchmark::State& state) {
    Log::SetConsoleQuiet(true);
    Engine engine;
    engine.SetSortingLayers({"Background", "Default", "Foreground", "UI", "Fader"});
    Effects& fx = Effects::Of(engine);
    auto library = std::make_shared<EffectLibrary>();
    // Long-lived so the count holds steady: each frame releases what the oldest leave.
    library->Add(EffectDefinition::Parse(R"({"image": "fx_dot", "rate": 1000, "lifetime": 2,
        "speed": [1, 3], "gravity": [0, -2], "drag": 0.5, "size": [0.2, 0.05], "colors": ["#FFD23F", "#2BB3E6"],
        "spin": [-90, 90], "layer": "Foreground"})",
                                         "bench.json", "bench"));
    // The library has to hold "bench" before Start asks for that name. A rate of 1000 a second and
    // a lifetime of 2 s settle at 2000 live particles.
    fx.particles.UseLibrary(library);
    auto& holder = engine.CreateObject("tweens").AddComponent<Tweened>();
    for (float& v : holder.values)
        fx.tweens.Float(holder.fx, v, 0.0f, 1.0f,
                        {.duration = 0.7f, .ease = Ease::OutBack, .repeat = -1, .yoyo = true});
    fx.particles.Start(holder.fx, "bench", {0, 0});
    // At 60 steps a second this is 2.5 s, longer than the 2 s lifetime, so births and deaths
    // balance when timing starts.
    for (int i = 0; i < 150; ++i) // fill the pool to its steady state
        engine.Step();
    DrawList list;
    for (auto _ : state) {
        engine.Step();
        engine.BuildDrawList(list);
        benchmark::DoNotOptimize(list.quads.data());
    }
    // Both counts are read after the loop, to show the load the timing refers to.
    state.counters["particles"] = static_cast<double>(fx.particles.Count());
    state.counters["tweens"] = static_cast<double>(fx.tweens.Count());
}
BENCHMARK(BM_EffectsFrame)->Unit(benchmark::kMicrosecond);

} // namespace
