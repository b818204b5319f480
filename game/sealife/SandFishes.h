/*
 * Adapts the shared Swimmer to the sea floor with its own start, movement, border tests and hook
 * contact. The vertical draw and the direction timers are not overridden here, so the inherited
 * ones serve.
 */
#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/math/Vec2.h"
#include "game/sealife/Swimmer.h"

#include <cstdint>

namespace reelbay {

class AudioPlaySoundGameEvent;
class CameraWorldspaceCoordinates;
class SkeletonAnimator;

// A creature of the sea floor, the crab: wanders inside its box and snips the hook off the
// line whenever the hook touches it.
class SandFishes : public Swimmer {
public:
    // The numbers are matched to Motion by position, so their order must follow its declaration.
    SandFishes() : Swimmer(Motion{2.0f, 2.0f, -0.95f, -0.85f, -0.8f, 0.8f, 0.02f, 0.05f, 0.2f, 0.4f}) {}

    enum class sceneSandFishesType : int32_t { Crab = 0 };

    // May stay null; the cut is then silent.
    AudioPlaySoundGameEvent* audioPlaySoundGameEvent = nullptr;
    SoundClipPtr crabGame;
    sceneSandFishesType sandFishType = sceneSandFishesType::Crab;
    // The level that doubles the speed: at 50, level 50 gives a factor of 2. setVar divides by it,
    // so it must not be 0.
    float speedPerLevelMultiplier = 50.0f;

    ComponentRef<SkeletonAnimator> animation;

    void setVar(float HorizontalMinRange, float HorizontalMaxRange, float VerticalMinRange,
                float VerticalMaxRange) override;
    void move() override;
    void translation(Vec2 directionHorizontal, Vec2 directionVertical, float speedHorizontal,
                     float speedVertical) override;
    void checkBordersHorizontal(float min, float max) override;
    void checkBordersVertical(float min, float max) override;
    void setHorizontalRandDir(Vec2& direction) override;

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
};

} // namespace reelbay
