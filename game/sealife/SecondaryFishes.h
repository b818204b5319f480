#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "game/sealife/Swimmer.h"
#include "game/shared/SceneSecondaryFishType.h"

#include <cstdint>

namespace reelbay {

class AudioPlaySoundGameEvent;
class CameraWorldspaceCoordinates;
class SkeletonAnimator;

// Everything in the sea that is not a catchable fish: junk and animals that spoil the
// catch. One component; the kind picks the reaction to the hook.
class SecondaryFishes : public Swimmer {
public:
    SecondaryFishes() : Swimmer(Motion{2.0f, 3.0f, -0.8f, -0.2f, -1.1f, 1.1f, 0.1f, 0.2f, 0.3f, 0.6f}) {}

    using SceneSecondaryFishType = reelbay::SceneSecondaryFishType;

    static constexpr float kDragSpeedFactor = 2.5f;
    static constexpr float kDragSeconds = 1.0f;
    static constexpr float kReleaseSeconds = 1.0f;
    // A dragging creature stops this far out (multiples of W).
    static constexpr float kDragLimit = 1.25f;

    // Designer-set.
    AudioPlaySoundGameEvent* audioPlayLoopSoundGameEvent = nullptr;
    AudioPlaySoundGameEvent* audioPlaySoundGameEvent = nullptr;
    SoundClipPtr diver;
    SoundClipPtr downLong;
    SceneSecondaryFishType secondaryFishType = SceneSecondaryFishType::Shoe;
    float speedPerLevelMultiplier = 50.0f;
    // Seconds the level's clock loses when the bear fishes this one up (junk wastes the throw).
    float timePenalty = 0.0f;

    // Designer-set.
    ComponentRef<SkeletonAnimator> animation;

    // Computed.
    bool isCatched = false;
    bool speedUp = false;
    bool isPulled = false;
    float dX = 0.0f;
    float dY = 0.0f;

    void setVar(float HorizontalMinRange, float HorizontalMaxRange, float VerticalMinRange,
                float VerticalMaxRange) override;
    void move() override;
    void checkBordersHorizontal(float min, float max) override;
    void setHorizontalRandDir(Vec2& direction) override;

    void increaseSpeed();
    void getFishPositionDirection();

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    // Leaves the level when the bear shows a fished-up creature in its own animation; true then.
    bool goIfTheBearShowsIt();
    TimedSequence pullBear();
    TimedSequence decreaseSpeed();
    TimedSequence getHit();
    TimedSequence waitAnimation();
};

} // namespace reelbay
