/*
 * Swims a fish across the view and wraps it round at the sides. Start draws the speeds and
 * directions once; LateUpdate then calls move, which checks the borders, lets the timer redraw the
 * vertical direction and takes one step. Borders are multiples of W and H, the world coordinates
 * of the camera's top right corner.
 */
#include "game/sealife/MainMenuFish.h"

#include "engine/base/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/sealife/CameraWorldspaceCoordinates.h"

namespace reelbay {

// Gives 0 without a camera, which puts both horizontal borders at x = 0.
float MainMenuFish::W() const {
    return cameraWorldspaceCoordinates ? cameraWorldspaceCoordinates->RightTop().x : 0.0f;
}

float MainMenuFish::H() const {
    return cameraWorldspaceCoordinates ? cameraWorldspaceCoordinates->RightTop().y : 0.0f;
}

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
    // Runs after the border check, so a redraw may replace the inward direction just set; the next
    // frame's check sets it again.
    changeVerticalDir(toChangeVert);
    translation(dirHor, dirVert, speedHor, speedVert);
}

void MainMenuFish::translation(Vec2 directionHorizontal, Vec2 directionVertical, float speedHorizontal,
                               float speedVertical) {
    const float dt = GetTime().DeltaTime();
    Vec3 p = Object().Position();
    p.x += directionVertical.x * speedVertical * dt;
    p.y += directionVertical.y * speedVertical * dt;
    p.x += directionHorizontal.x * speedHorizontal * dt;
    p.y += directionHorizontal.y * speedHorizontal * dt;
    Object().SetPosition(p);
}

void MainMenuFish::checkBordersHorizontal(float min, float max) {
    // Wraps where a level's fish would leave for good.
    const Vec3 p = Object().Position();
    // The trigger lies a quarter beyond the border, but the fish lands on the opposite border
    // itself. With W = 4 and borders of -1 and 1, it leaves at x = 5 and reappears at -4, short of
    // the -5 that would send it straight back.
    if (p.x >= W() * max * 1.25f)
        Object().SetPosition({W() * min, p.y, 0.0f});
    else if (p.x <= W() * min * 1.25f)
        Object().SetPosition({W() * max, p.y, 0.0f});
}

void MainMenuFish::checkBordersVertical(float min, float max) {
    const float y = Object().Position().y;
    if (y <= H() * min)
        dirVert = {0.0f, 1.0f};
    else if (y >= H() * max)
        dirVert = {0.0f, -1.0f};
}

void MainMenuFish::setVerticalRandDir(Vec2& direction) {
    // A draw of 0 keeps the fish level until the next redraw or border turn.
    const int pick = GetRandom().Range(-1, 2);
    direction = {0.0f, static_cast<float>(pick)};
}

void MainMenuFish::setHorizontalRandDir(Vec2& direction) {
    // A fish faces left by being turned 180 degrees about y.
    const bool facesLeft = Object().EulerAngles().y == 180.0f;
    // Follows the turn the object has at the time of the call, so it must be rotated before Start
    // runs.
    direction = {facesLeft ? -1.0f : 1.0f, 0.0f};
}

void MainMenuFish::changeVerticalDir(bool toChangeVertical) {
    if (DirectionTimerDue(vertTimer, changeVertTimer, GetTime().DeltaTime(), toChangeVertical))
        setVerticalRandDir(dirVert);
}

void MainMenuFish::changeHorizontalDir(bool toChangeHorizontal) {
    if (DirectionTimerDue(horTimer, changeHorTimer, GetTime().DeltaTime(), toChangeHorizontal))
        setHorizontalRandDir(dirHor);
}

} // namespace reelbay
