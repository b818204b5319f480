#pragma once

#include "engine/core/Component.h"
#include "engine/effects/EffectOwner.h"
#include "engine/effects/Particles.h"

#include <string>

namespace reelbay {

class Renderer;

// The rings a boat keeps up on the water around its hull, wherever that boat is seen: at the
// object's place (its waterline) and as wide as the object is scaled, and only while the
// boat's renderer draws, so a boat that is hidden leaves no rings behind.
class BoatRipple : public Component {
public:
    static constexpr int kExecutionOrder = 1000; // after the boat has drifted

    BoatRipple() { executionOrder = kExecutionOrder; }

    // Designer-set.
    const Renderer* hull = nullptr;
    std::string effect = "play_boat_ripple";

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    EffectOwner owner;
    EmitterHandle ripple;
};

} // namespace reelbay
