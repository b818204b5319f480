/*
 * Runs the crab: Start draws its speeds and directions and places it, then each Update makes one
 * move. A move tests the borders, lets the direction timers act and finally shifts the object, all
 * through the shared dirHor and dirVert. Contact with the hook is handled apart from movement and
 * ends in a notice to the rod.
 */
#include "game/sealife/SandFishes.h"

#include "engine/animation/SkeletonAnimator.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Collider.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/angler/AnglerState.h"
#include "game/angler/FRod.h"
#include "game/events/AudioPlaySoundGameEvent.h"
#include "game/session/GameState.h"
#include "game/shared/CameraWorldspaceCoordinates.h"
#include "game/shared/SessionState.h"

namespace reelbay {

void SandFishes::Start() {
    // All four arguments are floats, so a swapped horizontal and vertical pair would still
    // compile.
    setVar(horMinSpeed, horMaxSpeed, vertMinSpeed, vertMaxSpeed);
}

void SandFishes::Update() {
    move();
}

void SandFishes::setVar(float HorizontalMinRange, float HorizontalMaxRange, float VerticalMinRange,
                        float VerticalMaxRange) {
    // The level is cast to float so that the division keeps its fraction: level 10 with a
    // multiplier of 50 gives 1.2, turning a drawn speed of 0.3 into 0.36.
    const float factor =
        1.0f + static_cast<float>(SessionOf(GetEngine()).currentLevel) / speedPerLevelMultiplier;
    speedHor = GetRandom().Range(HorizontalMinRange, HorizontalMaxRange) * factor;
    speedVert = GetRandom().Range(VerticalMinRange, VerticalMaxRange) * factor;
    setHorizontalRandDir(dirHor);
    setVerticalRandDir(dirVert);
    // Every crab starts in the middle, on the floor of its band.
    Object().SetPosition({0.0f, HalfHeight() * minVertBorder, 0.0f});
}

void SandFishes::setHorizontalRandDir(Vec2& direction) {
    // A draw of 0 leaves the crab without sideways drive until a border test or a later redraw
    // changes dirHor.
    direction = Vec2{static_cast<float>(GetRandom().Range(-1, 2)), 0.0f};
}

void SandFishes::move() {
    // The step comes last so that it uses the directions settled in this same frame.
    checkBordersHorizontal(minHorBorder, maxHorBorder);
    checkBordersVertical(minVertBorder, maxVertBorder);
    changeHorizontalDir(toChangeHor);
    changeVerticalDir(toChangeVert);
    translation(dirHor, dirVert, speedHor, speedVert);
}

void SandFishes::translation(Vec2 directionHorizontal, Vec2 directionVertical, float speedHorizontal,
                             float speedVertical) {
    // In the crab's own space: the same as world space while nothing turns it.
    const float dt = GetTime().DeltaTime();
    const Vec3 step{directionVertical.x * speedVertical * dt + directionHorizontal.x * speedHorizontal * dt,
                    directionVertical.y * speedVertical * dt + directionHorizontal.y * speedHorizontal * dt,
                    0.0f};
    SceneObject& self = Object();
    // Rotating the step first makes a turned crab move along its own axes.
    self.SetPosition(self.Position() + self.Rotation().Rotate(step));
}

void SandFishes::checkBordersHorizontal(float min, float max) {
    const float x = Object().Position().x;
    // Position is not clamped: the crab may pass the limit by one step and is then pointed back.
    // With a half width of 5 and max 0.8 it turns at x = 4.
    if (x >= HalfWidth() * max)
        dirHor = {-1.0f, 0.0f};
    else if (x <= HalfWidth() * min)
        dirHor = {1.0f, 0.0f};
}

void SandFishes::checkBordersVertical(float min, float max) {
    const float y = Object().Position().y;
    // Start places the crab on the lower limit, so the first test points it up whatever direction
    // was drawn.
    if (y >= HalfHeight() * max)
        dirVert = {0.0f, -1.0f};
    else if (y <= HalfHeight() * min)
        dirVert = {0.0f, 1.0f};
}

void SandFishes::OnTriggerEnter(Collider& other) {
    // Whatever the hook holds and whatever the rod is doing, the crab snips it off.
    if (!other.Object().CompareTag("Hook"))
        return;
    if (animation) {
        animation->AnimationState().SetAnimation(0, "cut", false);
        animation->AnimationState().AddAnimation(0, "walk", true, 0.0f);
    }
    if (audioPlaySoundGameEvent)
        audioPlaySoundGameEvent->Raise(crabGame);
    // Reached even when animation and sound are both unset, since the cut itself depends on
    // neither.
    FRod::NotifyHookCut(GetEngine());
}

} // namespace reelbay
