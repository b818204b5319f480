/*
 * Turns pointer input into sideways movement of the object it sits on: a press records where
 * pointer and map stood, each held frame places the map by the pointer's travel and measures a
 * speed, and the release hands that speed to a fading glide. scrollingPhase carries the state
 * between frames. DragStep relies on the positions saved by StartStep, and GlideStep on the speed
 * last measured by DragStep.
 */
#include "ui/levelmap/SelectLevelHorizontalScrolling.h"

#include "engine/core/Camera.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/shared/CameraWorldspaceCoordinates.h"

#include <cmath>

namespace reelbay {

void SelectLevelHorizontalScrolling::Start() {
    scrollingPhase = ScrollingPhase::None;
}

void SelectLevelHorizontalScrolling::Update() {
    const Input& input = GetInput();
    if (isBlocked) {
        scrollingPhase = ScrollingPhase::None;
        return;
    }
    if (input.PointerPressedThisFrame()) {
        scrollingPhase = ScrollingPhase::Start;
        StartStep();
    } else if (input.PointerHeld()) {
        scrollingPhase = ScrollingPhase::InProcess;
        DragStep();
    } else if (input.PointerReleasedThisFrame()) {
        scrollingPhase = ScrollingPhase::Inertia;
        GlideStep();
    } else if (scrollingPhase == ScrollingPhase::Start) {
        StartStep();
    } else if (scrollingPhase == ScrollingPhase::InProcess) {
        DragStep();
    } else if (scrollingPhase == ScrollingPhase::Inertia) {
        // Frames after the release bring no pointer event and come here, so the glide runs on
        // until a new press, a block or its own end.
        GlideStep();
    }
}

float SelectLevelHorizontalScrolling::PointerX() const {
    Vec2 screen = GetInput().PointerPosition();
    return GetCamera().ScreenToWorld({screen.x, screen.y, 0.0f}).x;
}

void SelectLevelHorizontalScrolling::StartStep() {
    mouseStartPositionX = PointerX();
    scrollingObjectStartPositionX = Object().Position().x;
    scrollingStartTime = GetTime().TimeSinceStart();
    scrollingPhase = ScrollingPhase::InProcess;
}

void SelectLevelHorizontalScrolling::DragStep() {
    const float threshold = maxDistanceBetweenCurrentAndPreviousMousePositionToStopTimer;
    const float x = PointerX();
    scrollingHorizontalDirection = x - mouseStartPositionX;
    // Counted from the press, not from the previous frame, so clamping in PlaceAt builds up no
    // error while the pointer pulls past an edge.
    const float target = scrollingObjectStartPositionX + scrollingHorizontalDirection;
    PlaceAt(target);
    if (std::fabs(x - mouseStartPositionX) > threshold)
        isMovedSinceScrollingBegin = true;
    if (std::fabs(x - mousePreviousPositionX) > threshold)
        timeSinceScrollingPhaseInProcessWithoutMove = 0.0f;
    else
        timeSinceScrollingPhaseInProcessWithoutMove += GetTime().DeltaTime();

    // A hold in the very frame of the press, or a frozen clock, has no measured speed yet:
    // no glide rather than an infinite one.
    const float elapsed = GetTime().TimeSinceStart() - scrollingStartTime;
    if (timeSinceScrollingPhaseInProcessWithoutMove > maxTimeDelayBeforeStartInertia || !(elapsed > 0.0f)) {
        scrollingInertia = 0.0f;
    } else {
        // Mean speed over the whole press: 2 units in 0.5 s give 4.
        const float inertia = std::fabs(target - scrollingObjectStartPositionX) / elapsed;
        scrollingInertia = std::isfinite(inertia) ? inertia : 0.0f;
    }
    mousePreviousPositionX = x;
}

void SelectLevelHorizontalScrolling::GlideStep() {
    isMovedSinceScrollingBegin = false;
    if (scrollingInertia <= 0.0f) {
        scrollingPhase = ScrollingPhase::None;
        return;
    }
    const float dt = GetTime().DeltaTime();
    PlaceAt(Object().Position().x + scrollingInertia * scrollingHorizontalDirection * dt);
    // Takes off a fraction of what is left, 5 percent per frame at a rate of 3 and 1/60 s, so the
    // glide fades smoothly.
    scrollingInertia -= scrollingInertia * decelerationRate * dt;
}

// With a view from -5 to 5 and a map 30 wide, x stays between -25 (right edges meet) and -5 (left
// edges meet).
void SelectLevelHorizontalScrolling::PlaceAt(float x) {
    float left = 0.0f;
    float right = 0.0f;
    if (cameraWorldspaceCoordinates) {
        left = cameraWorldspaceCoordinates->BottomLeft().x;
        right = cameraWorldspaceCoordinates->RightTop().x;
    }
    Vec3 p = Object().Position();
    if (x >= left)
        p.x = left;
    else if (x <= right - scrollingObjectWorldSpaceWidth)
        p.x = right - scrollingObjectWorldSpaceWidth;
    else
        p.x = x;
    Object().SetPosition(p);
}

} // namespace reelbay
