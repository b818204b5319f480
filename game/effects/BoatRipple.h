#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/effects/EffectOwner.h"
#include "engine/effects/Particles.h"

namespace reelbay {

class Renderer;

// The rings a boat keeps up on the water around its hull (data/effects/play_boat_ripple.json),
// wherever that boat is seen: at the object's place (its waterline), as wide as the object is
// scaled, and only while the boat's renderer draws, so a boat that is hidden leaves none behind.
class BoatRipple : public Component {
public:
    static constexpr int kExecutionOrder = 1000; // after the boat has drifted

    BoatRipple() { executionOrder = kExecutionOrder; }

    // Designer-set.
    ComponentRef<const Renderer> hull;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    EffectOwner owner;
    EmitterHandle ripple;
};

} // namespace reelbay
