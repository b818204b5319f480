#include "platform/common/ScreenFit.h"

#include <algorithm>
#include <cmath>

namespace reelbay {

Vec2 ScreenFit::DesignFor(Vec2 outputPixels) {
    if (outputPixels.x <= 0 || outputPixels.y <= 0)
        return kViewSize;
    // Rounded up, so the screen covers the output whole (a fraction of a pixel is cut off
    // rather than left as a hairline).
    const float height = std::ceil(kViewSize.x * outputPixels.y / outputPixels.x - 0.01f);
    return {kViewSize.x, std::clamp(height, kViewSize.y, kTallestHeight)};
}

ScreenFit ScreenFit::Fit(Vec2 windowPoints, Vec2 drawablePixels) {
    ScreenFit fit;
    if (windowPoints.x > 0 && windowPoints.y > 0)
        fit.pixelsPerPoint = {drawablePixels.x / windowPoints.x, drawablePixels.y / windowPoints.y};
    if (drawablePixels.x <= 0 || drawablePixels.y <= 0)
        return fit;
    fit.design = DesignFor(drawablePixels);
    const float across = drawablePixels.x / fit.design.x, down = drawablePixels.y / fit.design.y;
    // Between 16:9 and 21:9 the width fills exactly, and the height to within a design pixel.
    fit.scale = (across - down) * fit.design.y <= across ? across : down;
    fit.offset = {(drawablePixels.x - fit.design.x * fit.scale) * 0.5f,
                  (drawablePixels.y - fit.design.y * fit.scale) * 0.5f};
    return fit;
}

Vec2 ScreenFit::WindowToScreen(Vec2 windowPoint) const {
    Vec2 pixel{windowPoint.x * pixelsPerPoint.x, windowPoint.y * pixelsPerPoint.y};
    Vec2 designTopDown{(pixel.x - offset.x) / scale, (pixel.y - offset.y) / scale};
    return {designTopDown.x, design.y - designTopDown.y};
}

Vec2 ScreenFit::TouchToScreen(Vec2 normalized, Vec2 windowPoints) const {
    return WindowToScreen({normalized.x * windowPoints.x, normalized.y * windowPoints.y});
}

} // namespace reelbay
