#pragma once

#include "engine/core/DrawList.h"
#include "engine/math/Rgba.h"
#include "platform/common/FramePainter.h"
#include "platform/common/ScreenFit.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace reelbay {

class Camera;
class Engine;

// Draws one frame of the engine on the page's canvas with WebGL2: what PaintFrame paints, as
// the window's FrameRenderer does with SDL, letterboxed. Every shape is triangles of one
// shader (a texture times a colour; plain fills use a white texel). Pictures are SVGs the
// browser rasterises once at the size they are drawn; text is drawn by the page's canvas in
// the Comfortaa web font.
class WebRenderer final : private FrameCanvas {
public:
    explicit WebRenderer(const std::filesystem::path& dataRoot);
    WebRenderer(const WebRenderer&) = delete;
    WebRenderer& operator=(const WebRenderer&) = delete;

    // Makes the WebGL2 context on the canvas `selector`; false with one line in `error`.
    bool Open(const char* selector, std::string& error);
    // Gives every UI layout of the scene the browser's text measure.
    void AttachText(Engine& engine) const;
    // The canvas's backing store follows its CSS size times the device pixel ratio, at most 2
    // (sharp on a phone); returns the letterbox for this frame, whose points are CSS pixels.
    ScreenFit FitCanvas(Camera& camera);
    void Draw(const Engine& engine, const ScreenFit& box);
    // The browser took the WebGL context away (a GPU reset, memory pressure): nothing is drawn
    // until ContextRestored, which makes every GL object again; false with one line in `error`.
    void ContextLost();
    bool ContextRestored(std::string& error);
    // Waits until the GPU has drawn what was sent (a benchmark's frame includes the raster).
    void Finish() const;
    // Whether the last frame left out pictures the browser is still drawing. Work that can
    // wait (making sounds) waits for them: the page's main thread is where they are drawn.
    bool PicturesLoading() const { return loadingPictures > 0; }

private:
    struct Vertex {
        float x, y, u, v;
        float r, g, b, a;
    };
    struct Raster {
        int texture = 0; // 0 until the browser has drawn it
        int side = 0;    // the side of `texture`
        int wanted = 0;  // the side asked of the browser
        bool broken = false;
        unsigned used = 0; // the last frame that drew it
    };
    // The texture of picture `name` for `pixels` on its longer side: > 0 drawn, 0 while the
    // browser draws it, -1 when there is no such picture.
    bool MakeObjects(std::string& error);
    // Gives the browser back the textures of pictures no frame has drawn for a while (a level
    // left for the map): they are drawn again when they come back on screen.
    void ReleaseUnused();
    int PictureFor(std::string_view name, float pixels);
    Picture DrawPicture(std::string_view name, float pixels, const Vec2 (&corners)[4], Rgba color,
                        const PictureArea& area) override;
    void FillPolygon(const std::vector<Vec2>& points, Rgba color) override;
    void FillRing(const std::vector<Vec2>& outer, const std::vector<Vec2>& inner, Rgba color) override;
    void DrawTextCentered(const std::string& text, float fontSize, Rgba color, float x, float y, float w,
                          float h) override;
    void FillRect(float x, float y, float w, float h, Rgba color);
    void Textured(int texture, const Vec2 (&corners)[4], Rgba color, const PictureArea& area = {});
    void Triangle(int texture, const Vertex& a, const Vertex& b, const Vertex& c);
    void Flush();

    std::map<std::string, std::string, std::less<>> files; // picture name -> path under /data
    std::map<std::string, Raster, std::less<>> pictures;
    std::set<std::string, std::less<>> reportedMissing;
    float pictureScale = 0.0f;
    unsigned drawFrame = 0;
    DrawList frame;
    struct Run {
        int texture = 0;  // 0: the white texel
        size_t first = 0; // its first vertex in `batch`
    };
    std::vector<Vertex> batch; // the frame's vertices
    std::vector<Run> runs;
    std::vector<std::string> forgetAfterFrame; // rasters replaced during the frame
    unsigned program = 0, vertexArray = 0, vertexBuffer = 0, white = 0;
    int sizeUniform = -1;
    int canvasWidth = 0, canvasHeight = 0;
    const char* canvas = "#screen";
    bool lost = false;
    int loadingPictures = 0; // in the last frame
};

} // namespace reelbay
