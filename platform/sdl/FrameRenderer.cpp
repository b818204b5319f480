#include "platform/sdl/FrameRenderer.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiDocument.h"
#include "engine/ui/UiLabel.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace reelbay {

namespace {

SDL_Color ToColor(Rgba c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// Beside the screen in a window wider than 16:9: the sea's own blue, so the water reads as
// going on past the edges.
constexpr Rgba kSeaFill{0.11f, 0.55f, 0.82f, 1.0f};
// Behind the art: the deep sea.
constexpr Rgba kBackdrop{0.024f, 0.22f, 0.42f, 1.0f};

} // namespace

FrameRenderer::FrameRenderer(SDL_Renderer* target, const std::filesystem::path& dataRoot)
    : renderer(target), art(std::make_unique<ArtLibrary>(target, dataRoot / "art")),
      text(std::make_unique<TextRenderer>(target, TextRenderer::DefaultFontPath())) {
    // Every texture of the game (pictures, text, screenshot targets) is sampled smoothly, in
    // the window and offscreen alike; SDL reads this when a texture is made.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_RendererInfo info;
    software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

FrameRenderer::~FrameRenderer() = default;

bool FrameRenderer::Open(std::string& error) {
    return text->Open(error);
}

void FrameRenderer::AttachText(Engine& engine) {
    TextRenderer* t = text.get();
    for (UiDocument* doc : FindDocuments(engine))
        doc->Layout().SetTextMeasurer([t](const UiLabel& label, const UiStyle& style) {
            return t->Measure(label.Text(), style.fontSize);
        });
}

void FrameRenderer::FillPolygon(const std::vector<Vec2>& points, Rgba color) {
    if (points.size() < 3 || color.a <= 0.0f)
        return;
    vertices.clear();
    indices.clear();
    SDL_Color c = ToColor(color);
    Vec2 centre;
    for (Vec2 p : points)
        centre += p;
    centre = centre / static_cast<float>(points.size());
    vertices.push_back({{centre.x, centre.y}, c, {0, 0}});
    for (Vec2 p : points)
        vertices.push_back({{p.x, p.y}, c, {0, 0}});
    int n = static_cast<int>(points.size());
    for (int i = 0; i < n; ++i) {
        indices.push_back(0);
        indices.push_back(1 + i);
        indices.push_back(1 + (i + 1) % n);
    }
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void FrameRenderer::FillRing(const std::vector<Vec2>& outer, const std::vector<Vec2>& inner, Rgba color) {
    if (outer.size() != inner.size() || outer.size() < 3 || color.a <= 0.0f)
        return;
    vertices.clear();
    indices.clear();
    SDL_Color c = ToColor(color);
    int n = static_cast<int>(outer.size());
    for (int i = 0; i < n; ++i) {
        vertices.push_back({{outer[i].x, outer[i].y}, c, {0, 0}});
        vertices.push_back({{inner[i].x, inner[i].y}, c, {0, 0}});
    }
    for (int i = 0; i < n; ++i) {
        int a = 2 * i, b = 2 * i + 1, d = 2 * ((i + 1) % n), e = d + 1;
        indices.insert(indices.end(), {a, b, d, b, e, d});
    }
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

// corners: top-left, top-right, bottom-right, bottom-left of the picture, in output pixels.
void FrameRenderer::Textured(SDL_Texture* texture, const Vec2 (&corners)[4], Rgba color,
                             const PictureArea& area) {
    SDL_Color c = ToColor(color);
    const float u0 = area.topLeft.x, u1 = area.bottomRight.x;
    const float v0 = area.topLeft.y, v1 = area.bottomRight.y;
    SDL_Vertex quad[4] = {{{corners[0].x, corners[0].y}, c, {u0, v0}},
                          {{corners[1].x, corners[1].y}, c, {u1, v0}},
                          {{corners[2].x, corners[2].y}, c, {u1, v1}},
                          {{corners[3].x, corners[3].y}, c, {u0, v1}}};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &mode);
    if (mode == SDL_BLENDMODE_NONE && c.a < 255)
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    if (!software || !CopyTurned(texture, corners, c, area))
        SDL_RenderGeometry(renderer, texture, quad, 4, kIndices, 6);
    SDL_SetTextureBlendMode(texture, mode);
}

// SDL's software renderer (the offscreen frames, and a window without a GPU) samples the
// textures of SDL_RenderGeometry nearest-neighbour whatever their scale mode, which leaves
// stair-stepped edges on turned and scaled pictures. Its copy path scales and turns with the
// texture's smooth scale mode, as a GPU samples it, so a picture whose frame is a rectangle
// (any size, turn and mirroring) goes that way there. A skewed frame is left to the geometry.
bool FrameRenderer::CopyTurned(SDL_Texture* texture, const Vec2 (&corners)[4], SDL_Color color,
                               const PictureArea& area) {
    bool flipX = area.topLeft.x > area.bottomRight.x, flipY = area.topLeft.y > area.bottomRight.y;
    int textureWidth = 0, textureHeight = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
    const float uMin = std::min(area.topLeft.x, area.bottomRight.x),
                uMax = std::max(area.topLeft.x, area.bottomRight.x);
    const float vMin = std::min(area.topLeft.y, area.bottomRight.y),
                vMax = std::max(area.topLeft.y, area.bottomRight.y);
    const SDL_Rect source{
        static_cast<int>(std::floor(uMin * static_cast<float>(textureWidth))),
        static_cast<int>(std::floor(vMin * static_cast<float>(textureHeight))),
        std::max(1, static_cast<int>(std::round((uMax - uMin) * static_cast<float>(textureWidth)))),
        std::max(1, static_cast<int>(std::round((vMax - vMin) * static_cast<float>(textureHeight))))};
    Vec2 topLeft = corners[0], across = corners[1] - corners[0], down = corners[3] - corners[0];
    float width = std::hypot(across.x, across.y), height = std::hypot(down.x, down.y);
    if (width < 0.5f || height < 0.5f)
        return false;
    Vec2 opposite = corners[1] + down - corners[2];
    bool rectangle = std::fabs(across.x * down.x + across.y * down.y) < 0.01f * width * height &&
                     std::hypot(opposite.x, opposite.y) < 0.5f;
    if (!rectangle)
        return false;
    // Mirrored by its transform (the corners run the other way round): the same rectangle
    // from its other top corner, with the picture flipped.
    if (across.x * down.y - across.y * down.x < 0.0f) {
        topLeft = corners[1];
        across = -across;
        flipX = !flipX;
    }
    Vec2 centre = topLeft + across * 0.5f + down * 0.5f;
    // The software copy truncates to whole pixels: round first, so nothing shifts by one.
    SDL_FRect target{std::round(centre.x - width * 0.5f), std::round(centre.y - height * 0.5f),
                     std::round(width), std::round(height)};
    double degrees = std::atan2(across.y, across.x) * 180.0 / std::numbers::pi;
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    bool drawn = SDL_RenderCopyExF(renderer, texture, &source, &target, degrees, nullptr,
                                   static_cast<SDL_RendererFlip>(flip)) == 0;
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return drawn;
}

// SDL's software renderer copies a scaled picture with blending slowly (a fade over the whole
// screen costs twice the rest of the frame), and fills quickly: a picture of one colour on an
// upright rectangle, such as the fade, is filled with its colour there, which looks the same.
bool FrameRenderer::FillFlat(std::string_view name, const Vec2 (&corners)[4], Rgba color) {
    uint32_t argb = 0;
    if (!software || !art->IsFlat(name, argb))
        return false;
    float left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
    for (const Vec2& p : corners) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    auto onEdge = [](float v, float a, float b) {
        return std::fabs(v - a) < 0.01f || std::fabs(v - b) < 0.01f;
    };
    for (const Vec2& p : corners)
        if (!onEdge(p.x, left, right) || !onEdge(p.y, top, bottom))
            return false;
    auto channel = [argb](int shift) { return static_cast<float>(argb >> shift & 0xFF) / 255.0f; };
    const SDL_Color c =
        ToColor({channel(16) * color.r, channel(8) * color.g, channel(0) * color.b, channel(24) * color.a});
    // The software copy truncates to whole pixels after rounding (see CopyTurned): the same here.
    const SDL_FRect rect{std::round(left), std::round(top), std::round(right) - std::round(left),
                         std::round(bottom) - std::round(top)};
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    return SDL_RenderFillRectF(renderer, &rect) == 0;
}

FrameCanvas::Picture FrameRenderer::DrawPicture(std::string_view name, float pixels, const Vec2 (&corners)[4],
                                                Rgba color, const PictureArea& area) {
    SDL_Texture* texture = art->Get(name, pixels);
    if (!texture)
        return Picture::Missing;
    if (!FillFlat(name, corners, color))
        Textured(texture, corners, color, area);
    return Picture::Drawn;
}

void FrameRenderer::DrawTextCentered(const std::string& line, float fontSize, Rgba color, float x, float y,
                                     float w, float h) {
    text->DrawCentered(line, fontSize, color, x, y, w, h);
}

void FrameRenderer::DrawOverlay(const ScreenFit& box) {
    if (overlay.empty())
        return;
    float size = 22.0f * box.scale;
    float lineHeight = size * 1.3f;
    Vec2 at = box.DesignToOutput({12, 12});
    float width = 0;
    for (const auto& line : overlay)
        width = std::max(width, text->Measure(line, size).x);
    FillPolygon(
        RoundedRect(at.x - 8, at.y - 6, width + 16, lineHeight * static_cast<float>(overlay.size()) + 12, 10),
        {0.02f, 0.1f, 0.2f, 0.7f});
    for (const auto& line : overlay) {
        text->DrawAt(line, size, {1.0f, 0.97f, 0.88f, 1.0f}, at.x, at.y);
        at.y += lineHeight;
    }
}

void FrameRenderer::Draw(const Engine& engine, const ScreenFit& box) {
    art->Rescale(box.scale);
    art->Upload();
    SDL_Color backdrop = ToColor(kBackdrop);
    SDL_SetRenderDrawColor(renderer, backdrop.r, backdrop.g, backdrop.b, 255);
    SDL_RenderClear(renderer);
    PaintFrame(engine, box, frame, *this);
    // The sea ends at the screen: cover whatever spills beside it.
    if (box.HasBands()) {
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(renderer, &ow, &oh);
        SDL_Color bands = ToColor(kSeaFill);
        SDL_SetRenderDrawColor(renderer, bands.r, bands.g, bands.b, 255);
        float right = box.offset.x + box.design.x * box.scale,
              bottom = box.offset.y + box.design.y * box.scale;
        SDL_FRect strips[4] = {{0, 0, box.offset.x, static_cast<float>(oh)},
                               {right, 0, static_cast<float>(ow) - right, static_cast<float>(oh)},
                               {0, 0, static_cast<float>(ow), box.offset.y},
                               {0, bottom, static_cast<float>(ow), static_cast<float>(oh) - bottom}};
        SDL_RenderFillRectsF(renderer, strips, 4);
    }
    DrawOverlay(box);
    text->EndFrame();
}

} // namespace reelbay
