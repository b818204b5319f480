#pragma once

#include "engine/math/Vec2.h"

namespace reelbay {

// A box in layout pixels: origin at the top-left of the root, y down.
struct UiRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr float Right() const { return x + width; }
    constexpr float Bottom() const { return y + height; }
    constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Half-open, so two boxes that touch never both claim the shared edge.
    constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    constexpr bool operator==(const UiRect&) const = default;
};

} // namespace reelbay
