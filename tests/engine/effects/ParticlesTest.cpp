/*
 * Checks particle effects from their JSON text to the quads they draw. Small effects written here
 * are parsed into a library and handed to the engine's Effects, which releases bursts or runs
 * emitters as the engine steps; the result is read from the particle count or the draw list. Other
 * tests read the effects in the data folder, check the messages for bad data and convert points
 * between the interface and the world.
 */
#include "engine/base/DataFolder.h"
#include "engine/base/JsonField.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/effects/EffectLibrary.h"
#include "engine/effects/Effects.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace reelbay;

namespace {

std::shared_ptr<EffectLibrary> LibraryOf(std::initializer_list<std::pair<const char*, const char*>> files) {
    auto library = std::make_shared<EffectLibrary>();
    // The name serves as the effect's key and, with .json added, as the file name that parse
    // errors would mention.
    for (const auto& [name, text] : files)
        library->Add(EffectDefinition::Parse(text, std::string(name) + ".json", name));
    return library;
}

// Speed and angle have equal ends, which leaves no spread: all ten particles fly alike, so
// checking the first quad is enough.
const char* kSpray = R"({"image": "fx_dot", "burst": 10, "lifetime": 1, "speed": [2, 2], "angle": [90, 90],
                        "gravity": [0, -4], "size": [0.4, 0.0], "alpha": [1, 0], "layer": "Front", "order": 7})";
// At 30 particles a second, each living half a second, about 15 are alive once the stream is
// steady.
const char* kStream = R"({"image": "fx_dot", "rate": 30, "duration": 1, "lifetime": 0.5})";

struct Holder : Component {
    // Emitters started with this owner stop when it goes, which happens when the component's
    // object is destroyed.
    EffectOwner fx;
};

// Builds the draw list without stepping, so looking at the particles does not move them on.
std::vector<DrawQuad> Draw(Engine& engine) {
    DrawList list;
    engine.BuildDrawList(list);
    return list.quads;
}

} // namespace

TEST(Particles, ABurstFliesFallsShrinksFadesAndDies) {
    Engine engine;
    engine.SetSortingLayers({"Back", "Front"});
    Effects& fx = Effects::Of(engine);
    fx.particles.UseLibrary(LibraryOf({{"spray", kSpray}}));
    EXPECT_EQ(fx.particles.Burst("spray", {1, 2}), 10);
    auto quads = Draw(engine);
    ASSERT_EQ(quads.size(), 10u);
    EXPECT_EQ(quads[0].image, "fx_dot");
    // Layers are numbered by their place in the list set above, so "Front" is 1.
    EXPECT_EQ(quads[0].layer, 1);
    EXPECT_EQ(quads[0].order, 7);
    EXPECT_NEAR(quads[0].transform.tx, 1.0f, 1e-5f);
    EXPECT_NEAR(quads[0].size.x, 0.4f, 1e-5f);
    // At 60 steps a second this is half of the one-second life, so size and alpha should be
    // halfway: 0.4 to 0.2 and 1 to 0.5.
    for (int i = 0; i < 30; ++i)
        engine.Step();
    quads = Draw(engine);
    ASSERT_EQ(quads.size(), 10u);
    // Half a second up at 2 u/s against gravity 4: 2*0.5 - 4*0.5²/2 = 0.5 above the start.
    EXPECT_NEAR(quads[0].transform.ty, 2.5f, 0.05f);
    EXPECT_NEAR(quads[0].size.y, 0.2f, 0.02f);
    EXPECT_NEAR(quads[0].color.a, 0.5f, 0.02f);
    // Together with the 30 before this makes 61 steps, one past the particles' life of 60.
    for (int i = 0; i < 31; ++i)
        engine.Step();
    EXPECT_EQ(fx.particles.Count(), 0u);
    EXPECT_TRUE(Draw(engine).empty());
}

TEST(Particles, AnEmitterRunsForItsDurationOrUntilItsOwnerGoes) {
    Engine engine;
    Effects& fx = Effects::Of(engine);
    fx.particles.UseLibrary(LibraryOf({{"stream", kStream}}));
    auto& holder = engine.CreateObject("h").AddComponent<Holder>();
    EmitterHandle timed = fx.particles.Start(holder.fx, "stream", {0, 0});
    for (int i = 0; i < 30; ++i)
        engine.Step();
    // Half a second at rate 30 releases 15; the margin of one allows for rounding at either end of
    // a particle's life.
    EXPECT_NEAR(static_cast<float>(fx.particles.Count()), 15.0f, 1.0f);
    // Moving a running emitter must not restart its time: 30 + 40 steps still go past its duration
    // of 60.
    fx.particles.Move(timed, {3, 0});
    for (int i = 0; i < 40; ++i)
        engine.Step();
    EXPECT_FALSE(fx.particles.IsRunning(timed)); // a second is over

    EmitterHandle second = fx.particles.Start(holder.fx, "stream", {0, 0});
    EXPECT_TRUE(fx.particles.IsRunning(second));
    engine.Destroy(holder.Object());
    // Only one step has passed, far less than the duration of a second, so the owner's end is what
    // stops this emitter.
    engine.Step();
    EXPECT_FALSE(fx.particles.IsRunning(second));
    EXPECT_EQ(fx.particles.EmitterCount(), 0u);
}

TEST(Particles, ThePoolNeverGrowsAndTheSameRunDrawsTheSame) {
    // Each run has its own engine with the default seed, so equal results cannot come from shared
    // state.
    auto run = [](int frames) {
        Engine engine;
        Effects& fx = Effects::Of(engine);
        std::string error;
        EXPECT_TRUE(fx.LoadLibrary(DataFolder() / "effects", &error)) << error;
        for (int i = 0; i < frames; ++i) {
            // Bursts go off at frames 0, 10, 20, 30 and 40, so particles of several ages are drawn
            // together.
            if (i % 10 == 0)
                fx.particles.Burst("ui_confetti", {0, 0});
            engine.Step();
        }
        return Draw(engine);
    };
    auto a = run(50), b = run(50);
    ASSERT_EQ(a.size(), b.size());
    ASSERT_FALSE(a.empty());
    // Compared exactly rather than within a margin: the same run has to give the same bits.
    for (std::size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ(a[i].transform.tx, b[i].transform.tx);

    Engine engine;
    Effects& fx = Effects::Of(engine);
    fx.particles.UseLibrary(LibraryOf({{"spray", kSpray}}));
    int released = 0;
    // This asks for 5000 particles without a Step, so none die in between. Burst returns how many
    // it really released, and the sum stops at the capacity.
    for (int i = 0; i < 500; ++i)
        released += fx.particles.Burst("spray", {0, 0});
    EXPECT_EQ(released, static_cast<int>(Particles::kCapacity));
    EXPECT_EQ(fx.particles.Count(), Particles::kCapacity);

    Log::Capture log;
    EXPECT_EQ(fx.particles.Burst("nothing", {0, 0}), 0);
    EXPECT_EQ(fx.particles.Burst("nothing", {0, 0}), 0);
    // Both calls return 0, but the unknown name is logged only once, so an effect missing in a
    // loop does not fill the log.
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("no effect 'nothing'"));
}

TEST(EffectData, EveryShippedEffectReads) {
    EffectLibrary library;
    std::string error;
    ASSERT_TRUE(library.Read(DataFolder() / "effects", &error)) << error;
    EXPECT_NE(library.Find("ui_confetti"), nullptr);
    // This effect has to run on the real clock rather than the game clock.
    EXPECT_EQ(library.Find("ui_confetti")->clock, EffectClock::Real);
}

TEST(EffectData, BadDataNamesTheFileTheFieldAndTheValue) {
    struct Case {
        const char* text;
        // Only a part of the full message. For broken JSON just the file and line are given, as
        // the rest is the parser's wording.
        const char* message;
    };
    const Case cases[] = {
        {R"({"burst": 3})", "fx.json: image: missing"},
        {R"({"image": "a", "burst": 3, "lifetime": -1})",
         "fx.json: lifetime: expected a positive number, got -1"},
        {R"({"image": "a", "burst": 3, "colors": ["red"]})", "fx.json: colors[0]: expected a colour"},
        {R"({"image": "a", "burst": 3, "sizeEase": "wobbly"})", "fx.json: sizeEase: expected an easing name"},
        {R"({"image": "a", "burst": 3, "clock": "wall"})", "fx.json: clock: expected \"game\" or \"real\""},
        {R"({"image": "a", "burst": 3, "spped": 1})", "fx.json: spped: unknown field"},
        {R"({"image": "a"})", "fx.json: burst and rate are both 0"},
        {R"({"image": "a", "burst": 5000})", "fx.json: burst: expected a whole number of particles 0..1000"},
        {R"({"image": "a", "burst": 3, "speed": [1]})", "fx.json: speed: expected [min, max] or a number"},
        {R"({"image": "a", "burst": 3,)", "fx.json:1:"},
        // Sizes far past the view would overflow the particle's raster size.
        {R"({"image": "a", "burst": 3, "size": [0.1, 3e9]})",
         "fx.json: size[1]: expected a number from 0 to 100, got 3000000000.0"},
        {R"({"image": "a", "burst": 3, "area": 1e30})",
         "fx.json: area: expected a number from 0 to 100, got 1e+30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Parse reports bad data by throwing, so coming back from it normally is the failure.
        try {
            EffectDefinition::Parse(c.text, "fx.json", "fx");
            ADD_FAILURE() << "accepted";
        } catch (const JsonReadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            // The message has to stay on one line.
            EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos);
        }
    }
}

TEST(Effects, UiPointsMapToTheWorldAndBack) {
    Camera camera; // 720 x 1280 pixels, half-height 5
    Vec2 centre = Effects::UiToWorld(camera, {360, 640});
    EXPECT_NEAR(centre.x, 0.0f, 1e-4f);
    EXPECT_NEAR(centre.y, 0.0f, 1e-4f);
    Vec2 top = Effects::UiToWorld(camera, {360, 0});
    // The 1280 pixels span 10 world units, or 128 pixels each, and y runs downwards in the
    // interface: 0 is the top edge, 640 pixels or 5 units above the centre.
    EXPECT_NEAR(top.y, 5.0f, 1e-4f);
    // A point off both axes catches a swapped or unflipped axis: (1, -2) becomes (360 + 128, 640 +
    // 256) = (488, 896) and must come back unchanged.
    Vec2 back = Effects::WorldToUi(camera, {1.0f, -2.0f});
    Vec2 again = Effects::UiToWorld(camera, back);
    EXPECT_NEAR(again.x, 1.0f, 1e-4f);
    EXPECT_NEAR(again.y, -2.0f, 1e-4f);
}
