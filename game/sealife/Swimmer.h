#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"
#include "game/sealife/IMovement.h"

namespace reelbay {

class CameraWorldspaceCoordinates;

// What every swimming creature shares: its designer-set movement values, its directions,
// speeds and timers, and the steps that are the same for all of them. Each kind overrides
// the steps in which it differs.
class Swimmer : public Component, public IMovement {
public:
    // Designer-set.
    CameraWorldspaceCoordinates* cameraWorldspaceCoordinates = nullptr;
    float changeVertTimer;
    float changeHorTimer;
    float minVertBorder; // multiples of H
    float maxVertBorder;
    float minHorBorder; // multiples of W
    float maxHorBorder;
    float vertMinSpeed; // units per second
    float vertMaxSpeed;
    float horMinSpeed;
    float horMaxSpeed;

    // Computed.
    bool toChangeVert = false;
    bool toChangeHor = false;
    Vec2 dirVert;
    Vec2 dirHor;
    float speedVert = 0.0f;
    float speedHor = 0.0f;
    float vertTimer = 0.0f;
    float horTimer = 0.0f;

    // Moves by both directions at their speeds, per second of scaled time, in world space.
    void translation(Vec2 directionHorizontal, Vec2 directionVertical, float speedHorizontal,
                     float speedVertical) override;
    // Turns back up at the bottom of the band and down at its top.
    void checkBordersVertical(float min, float max) override;
    // Up, down or level, each as likely.
    void setVerticalRandDir(Vec2& direction) override;
    void changeVerticalDir(bool toChangeVertical) override;
    void changeHorizontalDir(bool toChangeHorizontal) override;

protected:
    void Awake() override;

    // The kind's own starting values of the designer-set movement fields.
    struct Motion {
        float changeVertTimer, changeHorTimer;
        float minVertBorder, maxVertBorder, minHorBorder, maxHorBorder;
        float vertMinSpeed, vertMaxSpeed, horMinSpeed, horMaxSpeed;
    };
    explicit Swimmer(const Motion& defaults);

    // W and H: half the visible width and height of the sea.
    float HalfWidth() const;
    float HalfHeight() const;
};

} // namespace reelbay
