/*
 * Flattens an object's 3D transform to the xy plane and builds quads and bounds from it.
 * WorldBounds and CollectDraw share ObjectTransform2D, so the box IsVisible tests matches the main
 * quad. Bleed strips lie outside that box.
 */
#include "engine/core/Renderer.h"

#include "engine/core/Engine.h"

#include <algorithm>

namespace reelbay {

Affine2 Renderer::ObjectTransform2D() const {
    const SceneObject& o = Object();
    Vec3 right = o.TransformVector({1, 0, 0});
    Vec3 up = o.TransformVector({0, 1, 0});
    Vec3 pos = o.Position();
    return {right.x, right.y, up.x, up.y, pos.x, pos.y};
}

// The view box is centred on the world origin, since only the camera's half extents are read.
// Bounds that just touch its edge count as visible.
bool Renderer::IsVisible() const {
    if (!IsActiveAndEnabled())
        return false;
    const Camera& cam = GetCamera();
    const float w = cam.VisibleHalfWidth(), h = cam.VisibleHalfHeight();
    Bounds2 view{{-w, -h}, {w, h}};
    return WorldBounds().Overlaps(view);
}

namespace {
// Under rotation any corner can be the outermost, so all four are measured.
Bounds2 QuadBounds(const Affine2& t, Vec2 size, Vec2 pivot) {
    Vec2 lo{-pivot.x * size.x, -pivot.y * size.y};
    Vec2 hi{lo.x + size.x, lo.y + size.y};
    Vec2 corners[4] = {t.Apply(lo), t.Apply({hi.x, lo.y}), t.Apply(hi), t.Apply({lo.x, hi.y})};
    Bounds2 b{corners[0], corners[0]};
    for (Vec2 c : corners) {
        b.min = {std::min(b.min.x, c.x), std::min(b.min.y, c.y)};
        b.max = {std::max(b.max.x, c.x), std::max(b.max.y, c.y)};
    }
    return b;
}
} // namespace

Bounds2 SpriteRenderer::WorldBounds() const {
    return QuadBounds(ObjectTransform2D(), size, pivot);
}

void SpriteRenderer::CollectDraw(DrawList& out, int layerIndex) const {
    DrawQuad q;
    q.image = image;
    q.transform = ObjectTransform2D();
    q.size = size;
    q.pivot = pivot;
    q.color = color;
    q.flipX = flipX;
    q.flipY = flipY;
    q.layer = layerIndex;
    q.order = SortingOrder();
    q.depth = Object().Position().z;
    out.quads.push_back(q);
    // A screen no taller than the view has nothing past the edges to cover.
    if (edgeBleed <= 0.0f || size.y <= 0.0f || GetCamera().ScreenHeight() <= GetCamera().PixelHeight())
        return;
    // A picture's edge row, stretched: one raster pixel's worth inside the edge, so the
    // smoothing never reaches past it.
    constexpr float kRow = 1.0f / 1024.0f;
    DrawQuad strip = q;
    strip.size = {size.x, edgeBleed};
    strip.pictureSize = size;
    const float top = (1.0f - pivot.y) * size.y, bottom = -pivot.y * size.y;
    // A pivot outside 0..1 moves the strip off the picture. With size.y 10, pivot.y 0.5 and
    // edgeBleed 2, top is 5 and this pivot is -2.5, so the strip spans 5 to 7; the lower one gets
    // 3.5 and spans -7 to -5.
    strip.pivot = {pivot.x, -top / edgeBleed};
    // A vertical flip shows the picture's last row on top, so the strips swap source rows.
    const bool topRowUp = !flipY;
    strip.sourceMin.y = topRowUp ? kRow : 1.0f - 2.0f * kRow;
    strip.sourceMax.y = strip.sourceMin.y + kRow;
    out.quads.push_back(strip);
    strip.pivot = {pivot.x, 1.0f - bottom / edgeBleed};
    strip.sourceMin.y = topRowUp ? 1.0f - 2.0f * kRow : kRow;
    strip.sourceMax.y = strip.sourceMin.y + kRow;
    out.quads.push_back(strip);
}

} // namespace reelbay
