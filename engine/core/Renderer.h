#pragma once

#include "engine/core/Component.h"
#include "engine/core/DrawList.h"

#include <string>

namespace reelbay {

struct Bounds2 {
    Vec2 min;
    Vec2 max;
    bool Overlaps(const Bounds2& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    Vec2 Center() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
};

// Something that draws: a sprite, a skeleton. Renderers add their quads to the frame's
// draw list when they are active and enabled.
class Renderer : public Component {
public:
    const std::string& SortingLayer() const { return sortingLayer; }
    void SetSortingLayer(std::string layer) { sortingLayer = std::move(layer); }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    // World-space bounds of what it draws.
    virtual Bounds2 WorldBounds() const = 0;
    // Active, enabled and overlapping the camera's view.
    bool IsVisible() const;

    // Appends this renderer's quads; `layerIndex` is the resolved sorting layer.
    virtual void CollectDraw(DrawList& out, int layerIndex) const = 0;

    // The object's transform projected onto the xy plane.
    Affine2 ObjectTransform2D() const;

private:
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
};

// A single image on the object.
class SpriteRenderer : public Renderer {
public:
    std::string image;      // art name
    Vec2 size{1, 1};        // world units at scale 1
    Vec2 pivot{0.5f, 0.5f}; // 0..1 inside the image
    Rgba color;
    bool flipX = false;
    bool flipY = false;
    // World units by which the picture's top and bottom rows are stretched past the sprite:
    // a backdrop reaching the edges of a screen taller than the rules' view. Not part of the
    // bounds.
    float edgeBleed = 0.0f;
    // Enough for a backdrop of the view's height on the tallest screen: 21:9 shows 200 pixels,
    // 1.5625 units at H = 5, past each edge of a 16:9 view.
    static constexpr float kTallScreenBleed = 2.0f;

    Bounds2 WorldBounds() const override;
    void CollectDraw(DrawList& out, int layerIndex) const override;
};

} // namespace reelbay
