#pragma once

#include "engine/math/Vec2.h"

namespace reelbay {

// How the game's screen fills a window (or a page's canvas) of any size. The screen is 720
// design pixels wide; its height follows the window's shape from 16:9 (1280, the rules' view)
// to 21:9 (1680), so a taller phone sees more sky and floor with no bars. A shape wider than
// 16:9 (a tablet's 4:3, a desktop or a phone in landscape) keeps 720 x 1280 whole and centred,
// the sides filled by the backend in the sea's colour; one taller than 21:9 keeps 720 x 1680
// with thin bands above and below. Also the pointer's way back: the window and the page report
// pointer positions in points (CSS pixels, top-left origin), which on a high-DPI screen are
// not the drawable's pixels, and the engine wants screen pixels with the origin at the
// bottom-left.
struct ScreenFit {
    static constexpr Vec2 kViewSize{720.0f, 1280.0f};
    static constexpr float kTallestHeight = 1680.0f; // 21:9 at 720 across

    float scale = 1.0f; // output pixels per design pixel
    Vec2 offset;        // output pixel of the screen's top-left corner
    Vec2 pixelsPerPoint{1.0f, 1.0f};
    Vec2 design = kViewSize; // the screen in design pixels

    // `windowPoints` is the window's size as its events report it, `drawablePixels` the
    // size of what the renderer draws on (larger on a high-DPI screen).
    static ScreenFit Fit(Vec2 windowPoints, Vec2 drawablePixels);
    // The screen's design size for an output of that shape.
    static Vec2 DesignFor(Vec2 outputPixels);

    // Design pixel (top-left origin, y down) to output pixel.
    Vec2 DesignToOutput(Vec2 designPoint) const {
        return {offset.x + designPoint.x * scale, offset.y + designPoint.y * scale};
    }
    // Window point of a pointer event to the engine's screen point (design pixels, origin
    // bottom-left, y up). Points on the side fill map outside the screen.
    Vec2 WindowToScreen(Vec2 windowPoint) const;
    // The same for a touch, which SDL gives as 0..1 across the window.
    Vec2 TouchToScreen(Vec2 normalized, Vec2 windowPoints) const;
    // A length in window points (CSS pixels) in design pixels: a safe-area inset.
    float PointsToDesign(float points) const { return points * pixelsPerPoint.y / scale; }
    // True when the screen leaves bands of the output uncovered (a wide or very tall window).
    bool HasBands() const { return offset.x > 0.5f || offset.y > 0.5f; }
};

} // namespace reelbay
