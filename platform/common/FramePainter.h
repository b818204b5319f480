#pragma once

#include "engine/core/DrawList.h"
#include "engine/math/Rgba.h"
#include "engine/math/Vec2.h"
#include "platform/common/ScreenFit.h"

#include <string>
#include <string_view>
#include <vector>

namespace reelbay {

class Engine;
class UiElement;

// The part of a picture drawn over a quad: its u, v (0..1, top-left origin) at the quad's
// top-left and bottom-right corners. Mirroring swaps the two along its axis.
struct PictureArea {
    Vec2 topLeft{0, 0};
    Vec2 bottomRight{1, 1};

    static PictureArea Of(Vec2 min, Vec2 max, bool flipX, bool flipY) {
        return {{flipX ? max.x : min.x, flipY ? max.y : min.y},
                {flipX ? min.x : max.x, flipY ? min.y : max.y}};
    }
};

// What a frame draws, for the window's SDL renderer and the browser's WebGL one alike. Points
// are output pixels (top-left origin, y down).
class FrameCanvas {
public:
    enum class Picture { Drawn, Loading, Missing };

    virtual ~FrameCanvas() = default;
    // Draws `area` of picture `name` (data/art) stretched over `corners` (top-left, top-right,
    // bottom-right, bottom-left), the whole picture rasterised for `pixels` on its longer side.
    // Loading: the browser is still drawing it (nothing shows for now); Missing: there is no
    // such art.
    virtual Picture DrawPicture(std::string_view name, float pixels, const Vec2 (&corners)[4], Rgba color,
                                const PictureArea& area) = 0;
    virtual void FillPolygon(const std::vector<Vec2>& points, Rgba color) = 0;
    virtual void FillRing(const std::vector<Vec2>& outer, const std::vector<Vec2>& inner, Rgba color) = 0;
    // A line of text centred in the rectangle (x, y, w, h), `fontSize` output pixels high.
    virtual void DrawTextCentered(const std::string& text, float fontSize, Rgba color, float x, float y,
                                  float w, float h) = 0;
};

// Paints the engine's frame on `canvas`, fitted to the output: the sprites and skeletons of the draw list
// (`scratch` holds it), the scene's UI documents over the sorting layers below "UI", and the
// layers from "UI" on (the fade) over them. Missing art is a soft grey box, so the scene reads.
// The backend clears the frame before and covers the bars after.
void PaintFrame(const Engine& engine, const ScreenFit& box, DrawList& scratch, FrameCanvas& canvas);

} // namespace reelbay
