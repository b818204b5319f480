#include "game/sealife/CameraWorldspaceCoordinatesInitializer.h"

#include "engine/core/Camera.h"
#include "game/shared/CameraWorldspaceCoordinates.h"

namespace reelbay {

void CameraWorldspaceCoordinatesInitializer::Awake() {
    if (!Require(cameraWorldspaceCoordinates, "cameraWorldspaceCoordinates"))
        return;
    const Camera& camera = targetCamera ? *targetCamera : GetCamera();
    // The view's corners, not the screen's: a taller phone sees more sky and floor, but the
    // rules measure the same sea.
    const Vec2 origin = camera.ViewOrigin();
    cameraWorldspaceCoordinates->SetBottomLeft(camera.ScreenToWorld({origin.x, origin.y, 0.0f}));
    cameraWorldspaceCoordinates->SetRightTop(
        camera.ScreenToWorld({origin.x + static_cast<float>(camera.PixelWidth()),
                              origin.y + static_cast<float>(camera.PixelHeight()), 0.0f}));
}

} // namespace reelbay
