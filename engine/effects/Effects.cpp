/*
 * Ties an engine's tweens and particles to its frame loop. Effects::Of fetches the engine's
 * Effects and makes sure a runner component exists; that runner steps both systems in Update and
 * passes drawing on to the particles. The two classes share the hasRunner flag, which the runner
 * clears when it is destroyed.
 */
#include "engine/effects/Effects.h"

#include "engine/core/Engine.h"
#include "engine/effects/EffectLibrary.h"
#include "engine/effects/EffectsRunner.h"

namespace reelbay {

Effects::Effects(Engine& owner) : engine(owner) {
    tweens.UseClock(owner.GetTime());
}

Effects& Effects::Of(Engine& engine) {
    Effects& effects = engine.Context().Emplace<Effects>(engine);
    effects.EnsureRunner();
    return effects;
}

void Effects::EnsureRunner() {
    if (hasRunner)
        return;
    // Set before the object is made, so a nested Of call during its creation doesn't make a second
    // runner.
    hasRunner = true;
    engine.CreateObject("Effects").AddComponent<EffectsRunner>(*this);
}

bool Effects::LoadLibrary(const std::filesystem::path& folder, std::string* error) {
    // When this fails, the particles keep the library they had.
    auto library = EffectLibrary::Shared(folder, error);
    if (!library)
        return false;
    particles.UseLibrary(std::move(library));
    return true;
}

Vec2 Effects::UiToWorld(const Camera& camera, Vec2 layoutPixels) {
    // Layout y runs down and screen y runs up, so y is flipped: on a screen 1280 high, layout y
    // 500 becomes 780.
    Vec3 world = camera.ScreenToWorld({layoutPixels.x, camera.ScreenSize().y - layoutPixels.y, 0.0f});
    return {world.x, world.y};
}

Vec2 Effects::WorldToUi(const Camera& camera, Vec2 world) {
    Vec3 screen = camera.WorldToScreen({world.x, world.y, 0.0f});
    return {screen.x, camera.ScreenSize().y - screen.y};
}

EffectsRunner::EffectsRunner(Effects& runs) : effects(runs) {
    executionOrder = Effects::kExecutionOrder;
    SetSortingLayer("UI");
}

Bounds2 EffectsRunner::WorldBounds() const {
    // Particles fly anywhere; the camera's view always counts as covered.
    return {{-1e6f, -1e6f}, {1e6f, 1e6f}};
}

void EffectsRunner::CollectDraw(DrawList& out, int /*layerIndex*/) const {
    effects.particles.CollectDraw(out, effects.engine);
}

void EffectsRunner::Update() {
    const Time& time = GetTime();
    effects.tweens.Step(time.DeltaTime(), time.UnscaledDeltaTime(), time.FrameCount());
    effects.particles.Step(time.DeltaTime(), time.UnscaledDeltaTime());
}

void EffectsRunner::OnDestroy() {
    // The next Effects::Of then creates a new runner, while tweens and particles live on in
    // Effects.
    effects.hasRunner = false;
}

} // namespace reelbay
