/*
 * Turns one engine frame into canvas calls, back to front. PaintFrame rebuilds the caller's draw
 * list and walks it once, slipping the UI documents in before the first quad on the "UI" layer or
 * above. Quads go from local space through the camera to output pixels, while UI elements start
 * from design pixels; both end in the same ScreenFit, so they line up. Nothing is kept here
 * between frames.
 */
#include "platform/common/FramePainter.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiDocument.h"
#include "engine/ui/UiLabel.h"
#include "platform/common/FrameShapes.h"

#include <algorithm>
#include <cmath>

namespace reelbay {

namespace {

// The soft grey of art that is missing: visible, but never mistaken for finished art.
constexpr Rgba kPlaceholder{0.72f, 0.74f, 0.78f, 0.85f};

void PaintQuad(const DrawQuad& quad, const Engine& engine, const ScreenFit& box, FrameCanvas& canvas) {
    if (quad.color.a <= 0.0f)
        return;
    const Camera& camera = engine.GetCamera();
    float x0 = -quad.pivot.x * quad.size.x, x1 = (1.0f - quad.pivot.x) * quad.size.x;
    float y0 = -quad.pivot.y * quad.size.y, y1 = (1.0f - quad.pivot.y) * quad.size.y;
    auto toOutput = [&](float lx, float ly) {
        Vec2 world = quad.transform.Apply({lx, ly});
        Vec3 screen = camera.WorldToScreen({world.x, world.y, 0.0f});
        // The engine's screen is y up from the bottom; the output's is y down from the top.
        return box.DesignToOutput({screen.x, camera.ScreenSize().y - screen.y});
    };
    // Local y points up, so y1 is the top edge. The corners keep the quad's own order when it is
    // turned, and the picture turns with it.
    Vec2 corners[4] = {toOutput(x0, y1), toOutput(x1, y1), toOutput(x1, y0), toOutput(x0, y0)};
    Vec2 across = corners[1] - corners[0], down = corners[3] - corners[0];
    // Measured along the transformed edges, so rotation does not change it. For a strip it is
    // scaled up below: 90 of a picture's 720 units drawn 45 pixels across ask for a 360-pixel
    // raster.
    float longSide = std::max(std::hypot(across.x, across.y), std::hypot(down.x, down.y));
    if (longSide < 0.25f)
        return;
    // A strip of a picture rasterises the whole picture at its sprite's size.
    if (quad.pictureSize.x > 0.0f && quad.pictureSize.y > 0.0f && quad.size.x > 0.0f && quad.size.y > 0.0f)
        longSide = std::max(std::hypot(across.x, across.y) * quad.pictureSize.x / quad.size.x,
                            std::hypot(down.x, down.y) * quad.pictureSize.y / quad.size.y);
    const PictureArea area = PictureArea::Of(quad.sourceMin, quad.sourceMax, quad.flipX, quad.flipY);
    // Loading returns here too, so a picture still on its way does not flash up as a grey box.
    if (canvas.DrawPicture(quad.image, longSide, corners, quad.color, area) != FrameCanvas::Picture::Missing)
        return;
    std::vector<Vec2> outline = RoundedRect(0, 0, 1, 1, 0.18f);
    // Maps the unit outline onto the quad's two edges: (1, 0) lands on corners[1] and (0, 1) on
    // corners[3], so the box is turned like the picture it replaces.
    for (Vec2& p : outline) {
        Vec2 top = corners[0] + across * p.x;
        p = top + down * p.y;
    }
    Rgba c = kPlaceholder;
    c.a *= quad.color.a;
    canvas.FillPolygon(outline, c);
}

void PaintElement(const UiElement& element, const ScreenFit& box, FrameCanvas& canvas) {
    // Returning here drops the whole subtree, unlike zero opacity below, which skips only the
    // element's own drawing.
    if (!element.IsDisplayed())
        return;
    const UiStyle& style = element.ResolvedStyle();
    float opacity = element.VisualOpacity();
    UiRect rect = element.VisualRect();
    UiRect layoutBox = element.Box();
    // Carries the element's visual scaling to its radius, border and text: a box 100 wide shown
    // 110 wide gives 1.1. A box without width gets 1 instead of a division by zero.
    float visualScale = layoutBox.width > 0 ? rect.width / layoutBox.width : 1.0f;
    Vec2 topLeft = box.DesignToOutput({rect.x, rect.y});
    float w = rect.width * box.scale, h = rect.height * box.scale;
    float radius = style.borderRadius * visualScale * box.scale;
    if (opacity > 0.0f && w > 0.0f && h > 0.0f) {
        Rgba fill = style.backgroundColor;
        fill.a *= opacity;
        auto outer = RoundedRect(topLeft.x, topLeft.y, w, h, radius, style.rotate);
        canvas.FillPolygon(outer, fill);
        if (!style.backgroundImage.empty()) {
            auto frameCorners = RoundedRect(topLeft.x, topLeft.y, w, h, 0.0f, style.rotate, 0);
            // RoundedRect with no radius starts at the top-right and runs clockwise.
            Vec2 corners[4] = {frameCorners[3], frameCorners[0], frameCorners[1], frameCorners[2]};
            Rgba tint = style.imageTint;
            tint.a *= opacity;
            // The grey box appears only over a fully transparent fill; otherwise the background
            // colour already marks the element's place.
            if (canvas.DrawPicture(style.backgroundImage, std::max(w, h), corners, tint, {}) ==
                    FrameCanvas::Picture::Missing &&
                fill.a <= 0.0f) {
                Rgba c = kPlaceholder;
                c.a *= opacity;
                canvas.FillPolygon(outer, c);
            }
        }
        float border = style.borderWidth * visualScale * box.scale;
        if (border > 0.0f && style.borderColor.a > 0.0f) {
            Rgba edge = style.borderColor;
            edge.a *= opacity;
            // Shrinking the radius along with the sides keeps the ring even round the corners:
            // radius 12 with border 4 leaves 8 inside. The clamps stop a thick border from giving
            // negative sizes.
            auto inner =
                RoundedRect(topLeft.x + border, topLeft.y + border, std::max(0.0f, w - 2 * border),
                            std::max(0.0f, h - 2 * border), std::max(0.0f, radius - border), style.rotate);
            canvas.FillRing(outer, inner, edge);
        }
        if (const auto* label = dynamic_cast<const UiLabel*>(&element); label && !label->Text().empty()) {
            Rgba color = style.color;
            color.a *= opacity;
            canvas.DrawTextCentered(label->Text(),
                                    style.fontSize * label->FitScale() * visualScale * box.scale, color,
                                    topLeft.x, topLeft.y, w, h);
        }
    }
    // Children come after their parent and so lie over it, later siblings over earlier ones.
    for (const auto& child : element.Children())
        PaintElement(*child, box, canvas);
}

void PaintDocuments(const Engine& engine, const ScreenFit& box, FrameCanvas& canvas) {
    // FindDocuments also returns inactive documents, so they are filtered out here.
    for (UiDocument* doc : FindDocuments(engine))
        if (doc->Object().ActiveInHierarchy() && doc->Enabled())
            PaintElement(doc->Layout().Root(), box, canvas);
}

} // namespace

void PaintFrame(const Engine& engine, const ScreenFit& box, DrawList& scratch, FrameCanvas& canvas) {
    engine.BuildDrawList(scratch);
    const int uiLayer = engine.SortingLayerIndex("UI");
    bool uiDrawn = false;
    for (const auto& quad : scratch.quads) {
        // This relies on the quads being ordered by layer; the flag keeps the documents from being
        // painted again for later quads.
        if (!uiDrawn && quad.layer >= uiLayer) {
            PaintDocuments(engine, box, canvas);
            uiDrawn = true;
        }
        PaintQuad(quad, engine, box, canvas);
    }
    // With no quad on "UI" or above, or an empty list, the loop never reached the documents.
    if (!uiDrawn)
        PaintDocuments(engine, box, canvas);
}

} // namespace reelbay
