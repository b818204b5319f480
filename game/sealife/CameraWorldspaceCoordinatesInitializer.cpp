#include "game/sealife/CameraWorldspaceCoordinatesInitializer.h"

#include "engine/base/Log.h"
#include "engine/core/Camera.h"
#include "game/sealife/CameraWorldspaceCoordinates.h"

namespace reelbay {

void CameraWorldspaceCoordinatesInitializer::Awake() {
    if (!cameraWorldspaceCoordinates) {
        Log::Error("CameraWorldspaceCoordinatesInitializer: cameraWorldspaceCoordinates is not set");
        return;
    }
    const Camera& camera = targetCamera ? *targetCamera : GetCamera();
    cameraWorldspaceCoordinates->SetBottomLeft(camera.ScreenToWorld({0.0f, 0.0f, 0.0f}));
    cameraWorldspaceCoordinates->SetRightTop(camera.ScreenToWorld(
        {static_cast<float>(camera.PixelWidth()), static_cast<float>(camera.PixelHeight()), 0.0f}));
}

} // namespace reelbay
