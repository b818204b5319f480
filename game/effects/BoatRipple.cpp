/*
 * Keeps a single ripple emitter running while the hull draws, and moves it to the object's
 * position in each late update.
 */
#include "game/effects/BoatRipple.h"

#include "engine/core/Renderer.h"
#include "engine/core/SceneObject.h"
#include "engine/effects/Effects.h"

namespace reelbay {

void BoatRipple::OnDisable() {
    owner.Release();
    ripple = {};
}

void BoatRipple::LateUpdate() {
    Particles& particles = Effects::Of(GetEngine()).particles;
    if (!hull || !hull->IsActiveAndEnabled()) {
        particles.Stop(ripple);
        ripple = {};
        return;
    }
    const Vec2 at = Object().Position().xy();
    // Also covers the first frame and a hull shown again, since the cleared handle isn't running.
    if (!particles.IsRunning(ripple))
        ripple = particles.Start(owner, "play_boat_ripple", at, {.scale = Object().LossyScale().x});
    particles.Move(ripple, at);
}

} // namespace reelbay
