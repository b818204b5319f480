#pragma once

#include "engine/core/DrawList.h"
#include "platform/common/FramePainter.h"
#include "platform/common/FrameShapes.h"
#include "platform/common/ScreenFit.h"
#include "platform/sdl/ArtLibrary.h"
#include "platform/sdl/TextRenderer.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct SDL_Color;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace reelbay {

class Engine;

// Draws one frame of the engine with an SDL renderer: what PaintFrame paints (the draw list's
// pictures through the art library, the scene's UI documents), and the debug overlay on top.
// Every shape goes through SDL_RenderGeometry, so rotated, skewed and mirrored quads come out
// right.
class FrameRenderer final : private FrameCanvas {
public:
    FrameRenderer(SDL_Renderer* renderer, const std::filesystem::path& dataRoot);
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // False with one line in `error` when the font is missing.
    bool Open(std::string& error);

    // Gives every UI layout of the scene our text measurer, so labels get their real size.
    void AttachText(Engine& engine);
    // Draws the frame into the renderer's current target, letterboxed.
    void Draw(const Engine& engine, const ScreenFit& box);
    // Lines of the debug overlay; empty hides it.
    void SetOverlay(std::vector<std::string> lines) { overlay = std::move(lines); }

    ArtLibrary& Art() { return *art; }
    TextRenderer& Text() { return *text; }

private:
    Picture DrawPicture(std::string_view name, float pixels, const Vec2 (&corners)[4], Rgba color,
                        const PictureArea& area) override;
    void FillPolygon(const std::vector<Vec2>& points, Rgba color) override;
    void FillRing(const std::vector<Vec2>& outer, const std::vector<Vec2>& inner, Rgba color) override;
    void DrawTextCentered(const std::string& line, float fontSize, Rgba color, float x, float y, float w,
                          float h) override;
    void DrawOverlay(const ScreenFit& box);
    void Textured(SDL_Texture* texture, const Vec2 (&corners)[4], Rgba color, const PictureArea& area = {});
    bool FillFlat(std::string_view name, const Vec2 (&corners)[4], Rgba color);
    bool CopyTurned(SDL_Texture* texture, const Vec2 (&corners)[4], SDL_Color color, const PictureArea& area);

    SDL_Renderer* renderer;
    bool software = false; // SDL's software renderer, which draws geometry unfiltered
    std::unique_ptr<ArtLibrary> art;
    std::unique_ptr<TextRenderer> text;
    std::vector<std::string> overlay;
    DrawList frame;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

} // namespace reelbay
