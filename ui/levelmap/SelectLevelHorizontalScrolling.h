#pragma once

#include "engine/core/Component.h"

namespace reelbay {

class CameraWorldspaceCoordinates;

// The level map's sideways drag and glide. The object's origin is the map's left edge; the
// map is moved by changing its world x and is held so that its edges never leave the view.
// While blocked it ignores the pointer and keeps its position (the session blocks it during
// a level and in the shop, the map bear while it sails).
//
// It runs after the map's tap handlers (a later execution order), so that in the frame of a
// release they still see whether the press was a drag of the map.
class SelectLevelHorizontalScrolling : public Component {
public:
    enum class ScrollingPhase { None = 0, Start = 1, InProcess = 2, Inertia = 3 };

    static constexpr int kExecutionOrder = 50;

    SelectLevelHorizontalScrolling() { executionOrder = kExecutionOrder; }

    // Designer-set.
    float decelerationRate = 3.0f; // per second
    CameraWorldspaceCoordinates* cameraWorldspaceCoordinates = nullptr;
    float scrollingObjectWorldSpaceWidth = 10.0f;
    float maxTimeDelayBeforeStartInertia = 0.1f;
    float maxDistanceBetweenCurrentAndPreviousMousePositionToStopTimer = 0.05f;

    // Set by the component.
    ScrollingPhase scrollingPhase = ScrollingPhase::None;
    float mouseStartPositionX = 0.0f;
    float mousePreviousPositionX = 0.0f;
    float scrollingObjectStartPositionX = 0.0f;
    float scrollingHorizontalDirection = 0.0f;
    float scrollingStartTime = 0.0f;
    float scrollingInertia = 0.0f;
    float timeSinceScrollingPhaseInProcessWithoutMove = 0.0f;

    bool IsBlocked() const { return isBlocked; }
    void SetIsBlocked(bool blocked) { isBlocked = blocked; }
    // The pointer went farther than the move threshold from where the current press began.
    bool IsMovedSinceScrollingBegin() const { return isMovedSinceScrollingBegin; }
    bool IsScrolling() const { return scrollingPhase == ScrollingPhase::InProcess; }

protected:
    void Start() override;
    void Update() override;

private:
    float PointerX() const;
    void StartStep();
    void DragStep();
    void GlideStep();
    // Moves the map to x, held inside the view.
    void PlaceAt(float x);

    bool isBlocked = false;
    bool isMovedSinceScrollingBegin = false;
};

} // namespace reelbay
