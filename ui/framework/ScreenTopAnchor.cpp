/*
 * Recomputes the local y from the camera's view and writes it only when it differs.
 */
#include "ui/framework/ScreenTopAnchor.h"

#include "engine/core/Camera.h"
#include "engine/core/SceneObject.h"

namespace reelbay {

void ScreenTopAnchor::Follow() {
    const Camera& camera = GetCamera();
    // Half-heights of 6 visible and 5 nominal, with a top inset of 50 at 0.01 units per pixel,
    // give 6 - 5 - 0.5 = 0.5.
    const float rise =
        camera.VisibleHalfHeight() - camera.HalfHeight() - camera.SafeArea().top * camera.WorldPerPixel();
    Vec3 p = Object().LocalPosition();
    if (p.y != rise)
        Object().SetLocalPosition({p.x, rise, p.z});
}

} // namespace reelbay
