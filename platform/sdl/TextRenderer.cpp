/*
 * Draws lines of text by rendering each one through SDL_ttf into a texture and copying that
 * texture for as long as it stays in use. Two caches share the work: open fonts by pixel size, and
 * finished lines by text, size and colour. Open has to succeed before text appears, and EndFrame
 * advances the counter by which unused lines age out.
 */
#include "platform/sdl/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace reelbay {

std::filesystem::path TextRenderer::DefaultFontPath() {
    // An empty variable counts as unset.
    if (const char* env = std::getenv("REELBAY_FONT"); env && *env)
        return env;
    return "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
}

TextRenderer::TextRenderer(SDL_Renderer* target, std::filesystem::path file)
    : renderer(target), fontFile(std::move(file)) {}

TextRenderer::~TextRenderer() {
    // Textures go while their renderer still exists, so this object must be destroyed before it.
    // Fonts must be closed before TTF_Quit.
    for (auto& [key, line] : lines)
        SDL_DestroyTexture(line.texture);
    for (auto& [size, font] : fonts)
        TTF_CloseFont(font);
    if (ok)
        TTF_Quit();
}

bool TextRenderer::Open(std::string& error) {
    if (TTF_Init() != 0) {
        error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
        return false;
    }
    // Set before the font is tried, so that the destructor still calls TTF_Quit when the font
    // fails to open.
    ok = true;
    if (!Font(32)) {
        error =
            "cannot open the font " + fontFile.string() + " (install fonts-comfortaa or set REELBAY_FONT)";
        return false;
    }
    return true;
}

TTF_Font* TextRenderer::Font(int pixelSize) {
    // A request for 1000 pixels shares the 400 pixel font.
    pixelSize = std::clamp(pixelSize, 4, 400);
    if (auto it = fonts.find(pixelSize); it != fonts.end())
        return it->second;
    // A failed open is not cached, so the next call tries the file again.
    TTF_Font* font = TTF_OpenFont(fontFile.string().c_str(), pixelSize);
    if (font)
        fonts[pixelSize] = font;
    return font;
}

Vec2 TextRenderer::Measure(const std::string& text, float fontSize) {
    TTF_Font* font = ok ? Font(static_cast<int>(std::lround(fontSize))) : nullptr;
    int w = 0, h = 0;
    // Without a font the size is estimated from the byte count: "abcd" at 20 gives 44 x 24. Empty
    // text has no width but keeps a line's height.
    if (!font || text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0)
        return {fontSize * 0.55f * static_cast<float>(text.size()), fontSize * 1.2f};
    return {static_cast<float>(w), static_cast<float>(h)};
}

TextRenderer::Line* TextRenderer::Get(const std::string& text, int pixelSize, Rgba color) {
    auto byte = [](float v) {
        return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    // Alpha stays out of the key, so a fading line reuses one texture. Orange (1, 0.5, 0) packs to
    // 0xFF8000.
    uint32_t rgb = byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
    auto key = std::make_tuple(text, pixelSize, rgb);
    if (auto it = lines.find(key); it != lines.end()) {
        it->second.lastUsed = frame;
        return &it->second;
    }
    TTF_Font* font = ok ? Font(pixelSize) : nullptr;
    if (!font || text.empty())
        return nullptr;
    SDL_Color c{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8 & 0xFF),
                static_cast<Uint8>(rgb & 0xFF), 255};
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), c);
    if (!surface)
        return nullptr;
    Line line;
    line.texture = SDL_CreateTextureFromSurface(renderer, surface);
    line.w = surface->w;
    line.h = surface->h;
    line.lastUsed = frame;
    SDL_FreeSurface(surface);
    if (!line.texture)
        return nullptr;
    SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
    // Map nodes do not move, so the pointer holds until EndFrame erases the line.
    return &(lines[key] = line);
}

void TextRenderer::DrawAt(const std::string& text, float fontSize, Rgba color, float x, float y) {
    Line* line = Get(text, static_cast<int>(std::lround(fontSize)), color);
    if (!line)
        return;
    // The texture is shared by every alpha of this colour, so the modulation is set anew on each
    // draw.
    SDL_SetTextureAlphaMod(line->texture,
                           static_cast<Uint8>(std::lround(std::clamp(color.a, 0.0f, 1.0f) * 255.0f)));
    SDL_FRect dst{x, y, static_cast<float>(line->w), static_cast<float>(line->h)};
    SDL_RenderCopyF(renderer, line->texture, nullptr, &dst);
}

void TextRenderer::DrawCentered(const std::string& text, float fontSize, Rgba color, float x, float y,
                                float w, float h) {
    Line* line = Get(text, static_cast<int>(std::lround(fontSize)), color);
    if (!line)
        return;
    DrawAt(text, fontSize, color, x + (w - static_cast<float>(line->w)) * 0.5f,
           y + (h - static_cast<float>(line->h)) * 0.5f);
}

void TextRenderer::EndFrame() {
    ++frame;
    for (auto it = lines.begin(); it != lines.end();) {
        // A line last drawn at frame 10 is dropped when the counter reaches 131.
        if (frame - it->second.lastUsed > 120) {
            SDL_DestroyTexture(it->second.texture);
            it = lines.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace reelbay
