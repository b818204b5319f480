#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/effects/EffectOwner.h"
#include "engine/effects/Particles.h"

namespace reelbay {

class SceneObject;

// The water answering the hook: a splash and rings where it goes in, a splash and drops where
// a catch comes out, and bubbles behind it while it sinks (the boat's rings are BoatRipple's).
// Particles only (data/effects/play_*.json), drawn from the effects' own random source, so
// nothing here touches the game.
class WaterEffects : public Component {
public:
    static constexpr int kExecutionOrder = 1000; // after the rod has moved the hook

    WaterEffects() { executionOrder = kExecutionOrder; }

    // Designer-set.
    ObjectRef hook;
    float waterY = 0.0f; // the sea's surface, world y

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    EffectOwner owner;
    EmitterHandle bubbles;
    float lastHookY = 0.0f;
};

} // namespace reelbay
