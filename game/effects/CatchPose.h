#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/effects/EffectOwner.h"
#include "engine/math/Vec2.h"

namespace reelbay {

class Fish;
class SecondaryFishes;
class SkeletonAnimator;

// How a creature looks on the hook: it squashes and stretches as it bites; then a fish hangs
// from its mouth and wriggles, and junk (a shoe, a can, a jellyfish, an octopus) hangs on the
// hook, while the bear pulls them up. Only the skeleton's root bone is posed, after every rule
// has moved the creature and the rod this frame, so where the creature is stays the rules'
// (the animator poses the skeleton afresh in its next update).
class CatchPose : public Component {
public:
    static constexpr int kExecutionOrder = 1000; // after the creatures and the rod
    static constexpr float kBiteSeconds = 0.4f;
    static constexpr float kHangSeconds = 0.15f; // from swimming to hanging
    // The hook's bend, where things hang: this far below the hook's eye along the line.
    static constexpr float kHookBend = 0.17f;

    CatchPose() { executionOrder = kExecutionOrder; }

    // Designer-set: the creature's animator and whichever of the two it is.
    ComponentRef<SkeletonAnimator> animation;
    ComponentRef<const Fish> fish;
    ComponentRef<const SecondaryFishes> creature;
    // The mouth, on the body bone (a fish faces +x there): the front of its body. It hangs
    // from the mouth however the body bone swings under it.
    float mouthX = 0.0f;

    // Where the hook holds what it caught, in the world.
    static Vec2 HookBend(const Engine& engine);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    bool IsCaught() const;
    bool Hangs() const;

    EffectOwner owner;
    bool wasCaught = false;
    float squash = 0.0f;  // 1 at the bite, ringing out to 0
    float hanging = 0.0f; // seconds on the hook
};

} // namespace reelbay
