#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/math/Vec2.h"
#include "game/sealife/IMovement.h"

#include <cstdint>

namespace reelbay {

class AudioPlaySoundGameEvent;
class CameraWorldspaceCoordinates;
class SkeletonAnimator;

// A creature of the sea floor, the crab: wanders inside its box and snips the hook off the
// line whenever the hook touches it.
class SandFishes : public Component, public IMovement {
public:
    enum class sceneSandFishesType : int32_t { Crab = 0 };

    CameraWorldspaceCoordinates* cameraWorldspaceCoordinates = nullptr;
    AudioPlaySoundGameEvent* audioPlaySoundGameEvent = nullptr;
    SoundClipPtr crabGame;
    sceneSandFishesType sandFishType = sceneSandFishesType::Crab;
    float changeVertTimer = 2.0f;
    float changeHorTimer = 2.0f;
    float minVertBorder = -0.95f;
    float maxVertBorder = -0.85f;
    float minHorBorder = -0.8f;
    float maxHorBorder = 0.8f;
    float vertMinSpeed = 0.02f;
    float vertMaxSpeed = 0.05f;
    float horMinSpeed = 0.2f;
    float horMaxSpeed = 0.4f;
    float speedPerLevelMultiplier = 50.0f;

    bool toChangeVert = false;
    bool toChangeHor = false;
    Vec2 dirVert;
    Vec2 dirHor;
    float speedVert = 0.0f;
    float speedHor = 0.0f;
    float vertTimer = 0.0f;
    float horTimer = 0.0f;

    SkeletonAnimator* animation = nullptr;

    void setVar(float HorizontalMinRange, float HorizontalMaxRange, float VerticalMinRange,
                float VerticalMaxRange) override;
    void move() override;
    void translation(Vec2 directionHorizontal, Vec2 directionVertical, float speedHorizontal,
                     float speedVertical) override;
    void checkBordersHorizontal(float min, float max) override;
    void checkBordersVertical(float min, float max) override;
    void setVerticalRandDir(Vec2& direction) override;
    void setHorizontalRandDir(Vec2& direction) override;
    void changeVerticalDir(bool toChangeVertical) override;
    void changeHorizontalDir(bool toChangeHorizontal) override;

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

private:
    float HalfWidth() const;
    float HalfHeight() const;
};

} // namespace reelbay
