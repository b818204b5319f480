/*
 * Compares the hook's height with last frame's to catch the moment it crosses the surface, and
 * fires one-off bursts there. A separate looping emitter follows the hook while it sinks under
 * water.
 */
#include "game/effects/WaterEffects.h"

#include "engine/core/SceneObject.h"
#include "engine/effects/Effects.h"
#include "game/angler/AnglerState.h"

namespace reelbay {

// Starting from the present height keeps a hook that is already under water from counting as a
// crossing.
void WaterEffects::OnEnable() {
    lastHookY = hook ? hook->Position().y : waterY;
}

void WaterEffects::OnDisable() {
    owner.Release();
    bubbles = {};
}

void WaterEffects::LateUpdate() {
    if (!hook)
        return;
    Particles& particles = Effects::Of(GetEngine()).particles;
    const AnglerState& angler = AnglerOf(GetEngine());
    const Vec2 at = hook->Position().xy();
    const Vec2 surface{at.x, waterY};
    const bool sinking = angler.rodState == FRodStates::HookDown;
    if (sinking && lastHookY >= waterY && at.y < waterY) {
        particles.Burst("play_splash", surface);
        particles.Burst("play_rings", surface);
    }
    // Something on the line breaks the surface on the way up; an empty hook slips out.
    if (!sinking && angler.hasFish && lastHookY < waterY && at.y >= waterY) {
        particles.Burst("play_splash", surface, {.scale = 1.3f});
        particles.Burst("play_drops", at);
    }
    // Stored after both crossing tests, which need the previous height.
    lastHookY = at.y;

    const bool bubbling = sinking && at.y < waterY;
    if (bubbling && !particles.IsRunning(bubbles))
        bubbles = particles.Start(owner, "play_bubbles", at);
    else if (!bubbling && bubbles) {
        // Stops as soon as the rod leaves HookDown, even with the hook still under water.
        particles.Stop(bubbles);
        bubbles = {};
    }
    if (bubbles)
        particles.Move(bubbles, at);
}

} // namespace reelbay
