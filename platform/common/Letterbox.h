#pragma once

#include "engine/math/Vec2.h"

namespace reelbay {

// Where the 720 x 1280 design screen sits in a window (or a page's canvas) of any size: scaled
// to fit whole, centred, with bars on the two long sides. Also the pointer's way back: the
// window and the page report pointer positions in points (CSS pixels, top-left origin), which
// on a high-DPI screen are not the drawable's pixels, and the engine wants design pixels with
// the origin at the bottom-left.
struct Letterbox {
    static constexpr Vec2 kDesignSize{720.0f, 1280.0f};

    float scale = 1.0f; // output pixels per design pixel
    Vec2 offset;        // output pixel of the design screen's top-left corner
    Vec2 pixelsPerPoint{1.0f, 1.0f};
    Vec2 design = kDesignSize;

    // `windowPoints` is the window's size as its events report it, `drawablePixels` the
    // size of what the renderer draws on (larger on a high-DPI screen).
    static Letterbox Fit(Vec2 windowPoints, Vec2 drawablePixels, Vec2 designSize = kDesignSize);

    // Design pixel (top-left origin, y down) to output pixel.
    Vec2 DesignToOutput(Vec2 designPoint) const {
        return {offset.x + designPoint.x * scale, offset.y + designPoint.y * scale};
    }
    // Window point of a pointer event to the engine's screen point (design pixels, origin
    // bottom-left, y up). Points on the bars map outside the design screen.
    Vec2 WindowToScreen(Vec2 windowPoint) const;
    // The same for a touch, which SDL gives as 0..1 across the window.
    Vec2 TouchToScreen(Vec2 normalized, Vec2 windowPoints) const;
};

} // namespace reelbay
