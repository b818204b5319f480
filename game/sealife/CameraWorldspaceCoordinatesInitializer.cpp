#include "game/sealife/CameraWorldspaceCoordinatesInitializer.h"

#include "engine/core/Camera.h"
#include "game/shared/CameraWorldspaceCoordinates.h"

namespace reelbay {

void CameraWorldspaceCoordinatesInitializer::Awake() {
    if (!Require(cameraWorldspaceCoordinates, "cameraWorldspaceCoordinates"))
        return;
    const Camera& camera = targetCamera ? *targetCamera : GetCamera();
    cameraWorldspaceCoordinates->SetBottomLeft(camera.ScreenToWorld({0.0f, 0.0f, 0.0f}));
    cameraWorldspaceCoordinates->SetRightTop(camera.ScreenToWorld(
        {static_cast<float>(camera.PixelWidth()), static_cast<float>(camera.PixelHeight()), 0.0f}));
}

} // namespace reelbay
