/*
 * Moves a background fish with the speeds and directions drawn once in Start. Each LateUpdate
 * first wraps the fish at the borders, then lets the base class handle the vertical turn and the
 * step itself.
 */
#include "ui/levelmap/MainMenuFish.h"

#include "engine/base/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/shared/CameraWorldspaceCoordinates.h"

namespace reelbay {

void MainMenuFish::Start() {
    setVar(horMinSpeed, horMaxSpeed, vertMinSpeed, vertMaxSpeed);
}

void MainMenuFish::LateUpdate() {
    move();
}

void MainMenuFish::setVar(float HorizontalMinRange, float HorizontalMaxRange, float VerticalMinRange,
                          float VerticalMaxRange) {
    speedHor = GetRandom().Range(HorizontalMinRange, HorizontalMaxRange);
    speedVert = GetRandom().Range(VerticalMinRange, VerticalMaxRange);
    setHorizontalRandDir(dirHor);
    setVerticalRandDir(dirVert);
    toChangeVert = false;
}

void MainMenuFish::move() {
    checkBordersHorizontal(minHorBorder, maxHorBorder);
    checkBordersVertical(minVertBorder, maxVertBorder);
    changeVerticalDir(toChangeVert);
    translation(dirHor, dirVert, speedHor, speedVert);
}

void MainMenuFish::checkBordersHorizontal(float min, float max) {
    // Wraps where a level's fish would leave for good.
    const Vec3 p = Object().Position();
    // With a half-width of 10 and borders at -1 and 1, a fish reaching 12.5 comes back in at -10.
    // That is short of the opposite limit of -12.5, so it is not wrapped straight back.
    if (p.x >= HalfWidth() * max * 1.25f)
        Object().SetPosition({HalfWidth() * min, p.y, 0.0f});
    else if (p.x <= HalfWidth() * min * 1.25f)
        Object().SetPosition({HalfWidth() * max, p.y, 0.0f});
}

void MainMenuFish::setVerticalRandDir(Vec2& direction) {
    // The pick can be 0, which leaves the fish without a vertical direction.
    const int pick = GetRandom().Range(-1, 2);
    direction = {0.0f, static_cast<float>(pick)};
}

void MainMenuFish::setHorizontalRandDir(Vec2& direction) {
    // A fish faces left by being turned 180 degrees about y.
    const bool facesLeft = Object().EulerAngles().y == 180.0f;
    direction = {facesLeft ? -1.0f : 1.0f, 0.0f};
}

} // namespace reelbay
