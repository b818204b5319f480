/*
 * Moves a creature in straight lines and redraws its directions when DirectionTimerDue reports
 * their timers. The border check corrects dirVert at once, the timed changes replace a direction
 * later, and translation applies whatever directions and speeds it is handed. Borders are
 * multiples of half the view's size, so they scale with the screen.
 */
#include "game/sealife/Swimmer.h"

#include "engine/base/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/shared/CameraWorldspaceCoordinates.h"

namespace reelbay {

Swimmer::Swimmer(const Motion& m)
    : changeVertTimer(m.changeVertTimer), changeHorTimer(m.changeHorTimer), minVertBorder(m.minVertBorder),
      maxVertBorder(m.maxVertBorder), minHorBorder(m.minHorBorder), maxHorBorder(m.maxHorBorder),
      vertMinSpeed(m.vertMinSpeed), vertMaxSpeed(m.vertMaxSpeed), horMinSpeed(m.horMinSpeed),
      horMaxSpeed(m.horMaxSpeed) {}

void Swimmer::Awake() {
    Require(cameraWorldspaceCoordinates, "cameraWorldspaceCoordinates");
}

// Without a camera object both halves are 0, which puts the borders at the origin.
float Swimmer::HalfWidth() const {
    return cameraWorldspaceCoordinates ? cameraWorldspaceCoordinates->RightTop().x : 0.0f;
}

float Swimmer::HalfHeight() const {
    return cameraWorldspaceCoordinates ? cameraWorldspaceCoordinates->RightTop().y : 0.0f;
}

void Swimmer::translation(Vec2 directionHorizontal, Vec2 directionVertical, float speedHorizontal,
                          float speedVertical) {
    const float dt = GetTime().DeltaTime();
    Vec3 p = Object().Position();
    p.x += directionVertical.x * speedVertical * dt;
    p.y += directionVertical.y * speedVertical * dt;
    p.x += directionHorizontal.x * speedHorizontal * dt;
    p.y += directionHorizontal.y * speedHorizontal * dt;
    Object().SetPosition(p);
}

void Swimmer::checkBordersVertical(float min, float max) {
    const float y = Object().Position().y;
    const float h = HalfHeight();
    // Between the borders dirVert stays as it is. With h = 5 and a band of -0.8 to -0.2, a
    // creature at y = -4 or below is sent up and one at -1 or above is sent down.
    if (y <= h * min)
        dirVert = {0.0f, 1.0f};
    else if (y >= h * max)
        dirVert = {0.0f, -1.0f};
}

void Swimmer::setVerticalRandDir(Vec2& direction) {
    // The integer range leaves out its upper end, so this gives -1, 0 or 1.
    direction = Vec2{0.0f, static_cast<float>(GetRandom().Range(-1, 2))};
}

void Swimmer::changeVerticalDir(bool toChangeVertical) {
    if (DirectionTimerDue(vertTimer, changeVertTimer, GetTime().DeltaTime(), toChangeVertical))
        setVerticalRandDir(dirVert);
}

void Swimmer::changeHorizontalDir(bool toChangeHorizontal) {
    if (DirectionTimerDue(horTimer, changeHorTimer, GetTime().DeltaTime(), toChangeHorizontal))
        setHorizontalRandDir(dirHor);
}

} // namespace reelbay
