#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"
#include "game/sealife/IMovement.h"

namespace reelbay {

class CameraWorldspaceCoordinates;
class SkeletonAnimator;

// A fish of the sea behind the menus: swims like a level's fish but can never be caught and
// never leaves; past either border it comes back in from the other side.
class MainMenuFish : public Component, public IMovement {
public:
    // Same kinds and values as the level's fish; informative only.
    enum class SceneFishType {
        Small1 = 1,
        Small2,
        Small3,
        Small4,
        Medium1,
        Medium2,
        Medium3,
        Medium4,
        Big1,
        Big2,
        Big3,
        Big4,
        Huge1,
        Huge2,
        Huge3,
        Huge4,
        Huge5,
        Huge6,
        Huge7,
        Huge8,
    };

    // Designer-set.
    CameraWorldspaceCoordinates* cameraWorldspaceCoordinates = nullptr;
    SceneFishType fishType = SceneFishType::Small1;
    float changeVertTimer = 3.0f;
    float changeHorTimer = 5.0f;
    float minVertBorder = -0.8f;
    float maxVertBorder = 0.4f;
    float minHorBorder = -1.0f;
    float maxHorBorder = 1.0f;
    float vertMinSpeed = 0.05f;
    float vertMaxSpeed = 0.2f;
    float horMinSpeed = 0.4f;
    float horMaxSpeed = 0.9f;
    SkeletonAnimator* animation = nullptr;

    // Computed.
    bool toChangeVert = false;
    bool toChangeHor = false;
    Vec2 dirVert;
    Vec2 dirHor;
    float speedVert = 0.0f;
    float speedHor = 0.0f;
    float vertTimer = 0.0f;
    float horTimer = 0.0f;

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
    void LateUpdate() override;

private:
    float W() const;
    float H() const;
};

} // namespace reelbay
