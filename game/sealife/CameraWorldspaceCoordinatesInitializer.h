#pragma once

#include "engine/core/Component.h"

namespace reelbay {

class Camera;
class CameraWorldspaceCoordinates;

// Fills the camera-bounds asset once, when the object is created, so that everything that
// reads it from its own start or update on sees the real view.
class CameraWorldspaceCoordinatesInitializer : public Component {
public:
    // The game camera; when unset, the engine's main camera.
    Camera* targetCamera = nullptr;
    CameraWorldspaceCoordinates* cameraWorldspaceCoordinates = nullptr;

protected:
    void Awake() override;
};

} // namespace reelbay
