#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/math/Vec2.h"
#include "game/sealife/Swimmer.h"

#include <cstdint>

namespace reelbay {

class AudioPlaySoundGameEvent;
class CameraWorldspaceCoordinates;
class SceneObject;
class SkeletonAnimator;

// A catchable fish: swims across its band, takes the hook, follows it up while the bear
// pulls, flies into the bucket with a star and counts toward the level's goal.
class Fish : public Swimmer {
public:
    Fish() : Swimmer(Motion{2.0f, 3.0f, -0.8f, -0.2f, -1.1f, 1.1f, 0.1f, 0.3f, 0.5f, 1.0f}) {}

    enum class SceneFishType : int32_t {
        Small1 = 1,
        Small2,
        Small3,
        Small4,
        Medium1 = 5,
        Medium2,
        Medium3,
        Medium4,
        Big1 = 9,
        Big2,
        Big3,
        Big4,
        Huge1 = 13,
        Huge2,
        Huge3,
        Huge4,
        Huge5,
        Huge6,
        Huge7,
        Huge8,
    };
    // Stages of a fish's life; carried by the flags and the running sequences, never stored.
    enum class fishesState : int32_t { Swimming = 0, isPulled = 1, toBucket = 2, inBucket = 3 };

    static constexpr float kThrowSeconds = 0.63f;
    static constexpr float kStarSeconds = 1.0f;
    static constexpr float kTurnOffSeconds = 1.0f;

    // Designer-set.
    SceneFishType fishType = SceneFishType::Small1;
    AudioPlaySoundGameEvent* audioPlaySoundGameEvent = nullptr;
    AudioPlaySoundGameEvent* audioPlayLoopSoundGameEvent = nullptr;
    SoundClipPtr fishStar;
    SoundClipPtr upLong;
    SoundClipPtr bucket;
    int32_t speedPerLevelMultiplier = 0;

    // Designer-set.
    SkeletonAnimator* animation = nullptr;
    SceneObject* star = nullptr;

    // Computed.
    float dX = 0.0f;
    float dY = 0.0f;
    bool isCatched = false;
    bool isChangedScaleRotation = false;

    // The star's final roll: half a turn in the sense the fish faces.
    static float setStarRotation(float yRotation, float dir);
    // 1 + level / multiplier in integer arithmetic; a multiplier of 0 means no increase.
    static float LevelFactor(int level, int32_t multiplier);

    void setVar(float HorizontalMinRange, float HorizontalMaxRange, float VerticalMinRange,
                float VerticalMaxRange) override;
    void move() override;
    void checkBordersHorizontal(float min, float max) override;
    void setHorizontalRandDir(Vec2& direction) override;

protected:
    void Start() override;
    void LateUpdate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    TimedSequence changeScaleRotation();
    TimedSequence throwStar();
    TimedSequence turnOff();
};

} // namespace reelbay
