#pragma once

#include "engine/math/Rgba.h"
#include "engine/math/Vec2.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace reelbay {

// A 2D affine map: world = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
};

// One textured quad of the frame, in world units. The quad spans
// [-pivot.x * size.x, (1 - pivot.x) * size.x] x [-pivot.y * size.y, (1 - pivot.y) * size.y]
// in its local space, which `transform` maps into the world. The image name refers to the
// art (an SVG in data/art); the backend draws it stretched over the quad, mirrored when asked.
// A quad may show only a part of its picture: `source` is that part as fractions of the
// picture (top-left origin, y down, before mirroring), and `pictureSize` the world size the
// whole picture has (so a strip of it is rasterised as its sprite is; zero: the quad's size).
struct DrawQuad {
    std::string_view image;
    Affine2 transform;
    Vec2 size{1, 1};
    Vec2 pivot{0.5f, 0.5f};
    Rgba color;
    bool flipX = false;
    bool flipY = false;
    Vec2 sourceMin{0, 0};
    Vec2 sourceMax{1, 1};
    Vec2 pictureSize{0, 0};
    int layer = 0;   // sorting layer index (lower is drawn first)
    int order = 0;   // order in layer
    float depth = 0; // world z; larger z is farther and drawn first
    uint64_t sequence = 0;
};

// What a frame draws, back to front once sorted.
struct DrawList {
    std::vector<DrawQuad> quads;

    void Clear() { quads.clear(); }
    // Sorting layer, then order in layer, then depth (far first), then submission order.
    void Sort();
};

} // namespace reelbay
