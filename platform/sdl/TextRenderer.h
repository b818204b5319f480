#pragma once

#include "engine/math/Rgba.h"
#include "engine/math/Vec2.h"

#include <filesystem>
#include <map>
#include <string>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace reelbay {

// Text through SDL2_ttf in the game's rounded font. Rendered lines are kept as textures while
// they are drawn and dropped some frames after they stop being drawn.
class TextRenderer {
public:
    // The font file: $REELBAY_FONT when set, else the Debian Comfortaa package's bold face.
    static std::filesystem::path DefaultFontPath();

    TextRenderer(SDL_Renderer* renderer, std::filesystem::path fontFile);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // False (with the reason in `error`) when the font cannot be opened.
    bool Open(std::string& error);

    // Size of a line at a font size in pixels.
    Vec2 Measure(const std::string& text, float fontSize);
    // Draws a line centred in the output rectangle (x, y, w, h) at `fontSize` output pixels.
    void DrawCentered(const std::string& text, float fontSize, Rgba color, float x, float y, float w,
                      float h);
    // Draws a line with its top-left corner at (x, y).
    void DrawAt(const std::string& text, float fontSize, Rgba color, float x, float y);
    // Forgets lines not drawn for a while; call once a frame.
    void EndFrame();

private:
    struct Line {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        uint64_t lastUsed = 0;
    };
    TTF_Font* Font(int pixelSize);
    Line* Get(const std::string& text, int pixelSize, Rgba color);

    SDL_Renderer* renderer;
    std::filesystem::path fontFile;
    std::map<int, TTF_Font*> fonts;
    std::map<std::tuple<std::string, int, uint32_t>, Line> lines;
    uint64_t frame = 0;
    bool ok = false;
};

} // namespace reelbay
