#pragma once

#include "engine/effects/EffectOwner.h"
#include "engine/effects/Particles.h"
#include "engine/effects/Tweens.h"

#include <filesystem>
#include <memory>
#include <string>

namespace reelbay {

class Camera;
class Engine;

// The effects of one engine: its tweens and its particles, with the library of particle
// effects they read. The first Effects::Of(engine) creates them in the engine's context
// together with an "Effects" object whose runner moves them on once a frame and draws the
// particles:
//
//   Effects& fx = Effects::Of(GetEngine());
//   fx.tweens.UiScale(owner, button, {0.9f, 0.9f}, {1, 1}, {.duration = 0.2f, .ease = Ease::OutBack});
//   fx.particles.Burst("ui_confetti", Effects::UiToWorld(GetCamera(), {360, 500}));
//
// The runner updates after every other component (tweens have the last word on what they
// set in a frame) and its draw is the particles'. A tween started in frame N shows its start
// value in frame N and moves from frame N+1 on; particles move from the first runner update
// after their release (in frame N itself when released by an earlier Update).
class Effects {
public:
    // Runs after every game component's Update.
    static constexpr int kExecutionOrder = 1000000;

    explicit Effects(Engine& engine);
    Effects(const Effects&) = delete;
    Effects& operator=(const Effects&) = delete;

    // This engine's effects, created on first use (with the runner's object).
    static Effects& Of(Engine& engine);
    // Reads data/effects (a folder of effect files) for this engine: the library is read once
    // per folder and shared by every engine. False with the bad file's one-line error.
    bool LoadLibrary(const std::filesystem::path& folder, std::string* error);

    // A point of the UI's layout (design pixels, 720 x 1280, origin top-left, y down) in
    // world units, where particles live; and back.
    static Vec2 UiToWorld(const Camera& camera, Vec2 layoutPixels);
    static Vec2 WorldToUi(const Camera& camera, Vec2 world);

    Tweens tweens;
    Particles particles;

private:
    friend class EffectsRunner;
    void EnsureRunner();
    Engine& engine;
    bool hasRunner = false;
};

} // namespace reelbay
