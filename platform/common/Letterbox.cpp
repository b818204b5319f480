/*
 * Works out the scale and margins that fit the design screen into the output, and runs the same
 * mapping backwards for pointer input.
 */
#include "platform/common/Letterbox.h"

#include <algorithm>

namespace reelbay {

Letterbox Letterbox::Fit(Vec2 windowPoints, Vec2 drawablePixels, Vec2 designSize) {
    Letterbox box;
    box.design = designSize;
    if (windowPoints.x > 0 && windowPoints.y > 0)
        box.pixelsPerPoint = {drawablePixels.x / windowPoints.x, drawablePixels.y / windowPoints.y};
    // A drawable without area keeps scale 1, so the divisions by scale in WindowToScreen stay
    // defined.
    if (drawablePixels.x <= 0 || drawablePixels.y <= 0)
        return box;
    box.scale = std::min(drawablePixels.x / designSize.x, drawablePixels.y / designSize.y);
    // For the 720 x 1280 design, a 1000 x 1280 drawable gives scale 1 and 280 spare pixels across,
    // so offset.x is 140.
    box.offset = {(drawablePixels.x - designSize.x * box.scale) * 0.5f,
                  (drawablePixels.y - designSize.y * box.scale) * 0.5f};
    return box;
}

Vec2 Letterbox::WindowToScreen(Vec2 windowPoint) const {
    Vec2 pixel{windowPoint.x * pixelsPerPoint.x, windowPoint.y * pixelsPerPoint.y};
    Vec2 designTopDown{(pixel.x - offset.x) / scale, (pixel.y - offset.y) / scale};
    return {designTopDown.x, design.y - designTopDown.y};
}

Vec2 Letterbox::TouchToScreen(Vec2 normalized, Vec2 windowPoints) const {
    return WindowToScreen({normalized.x * windowPoints.x, normalized.y * windowPoints.y});
}

} // namespace reelbay
