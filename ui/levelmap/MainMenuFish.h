#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/math/Vec2.h"
#include "game/sealife/Swimmer.h"

namespace reelbay {

class CameraWorldspaceCoordinates;
class SkeletonAnimator;

// A fish of the sea behind the menus: swims like a level's fish but can never be caught and
// never leaves; past either border it comes back in from the other side.
class MainMenuFish : public Swimmer {
public:
    MainMenuFish() : Swimmer(Motion{3.0f, 5.0f, -0.8f, 0.4f, -1.0f, 1.0f, 0.05f, 0.2f, 0.4f, 0.9f}) {}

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
    SceneFishType fishType = SceneFishType::Small1;
    ComponentRef<SkeletonAnimator> animation;

    void setVar(float HorizontalMinRange, float HorizontalMaxRange, float VerticalMinRange,
                float VerticalMaxRange) override;
    void move() override;
    void checkBordersHorizontal(float min, float max) override;
    void setVerticalRandDir(Vec2& direction) override;
    void setHorizontalRandDir(Vec2& direction) override;

protected:
    void Start() override;
    void LateUpdate() override;
};

} // namespace reelbay
