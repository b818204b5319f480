/*
 * Renders engine frames into an SDL surface in memory and reads them back as single pixels or a
 * PNG. Create builds the surface, the software renderer on it and the FrameRenderer, in that
 * order, and the destructor takes them down in reverse. Render must run before Pixel or SavePng
 * has a frame to show, as both read the surface directly.
 */
#include "platform/sdl/OffscreenFrame.h"

#include "platform/sdl/FrameRenderer.h"
#include "platform/sdl/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

namespace reelbay {

std::unique_ptr<OffscreenFrame> OffscreenFrame::Create(const std::filesystem::path& dataRoot,
                                                       std::string& error, Vec2 size) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(size.x), static_cast<int>(size.y), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        error = std::string("cannot make an offscreen frame: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        error = std::string("cannot make the software renderer: ") + SDL_GetError();
        SDL_FreeSurface(surface);
        return nullptr;
    }
    // Fills follow this mode; without it translucent ones would overwrite what lies beneath
    // instead of blending.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    auto offscreen = std::make_unique<OffscreenFrame>(surface, renderer, dataRoot);
    // From here the object owns the surface and renderer, so a failed Open frees both through its
    // destructor.
    if (!offscreen->frame->Open(error))
        return nullptr;
    return offscreen;
}

OffscreenFrame::OffscreenFrame(SDL_Surface* target, SDL_Renderer* software,
                               const std::filesystem::path& dataRoot)
    : surface(target), renderer(software), frame(std::make_unique<FrameRenderer>(software, dataRoot)) {}

OffscreenFrame::~OffscreenFrame() {
    // The frame renderer holds the SDL renderer's pointer, and that renderer draws into the
    // surface, so each goes before what it depends on.
    frame.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

Vec2 OffscreenFrame::Size() const {
    return {static_cast<float>(surface->w), static_cast<float>(surface->h)};
}

void OffscreenFrame::Render(const Engine& engine) {
    frame->Draw(engine, ScreenFit::Fit(Size(), Size()));
    // SDL may batch draw commands; presenting carries them out, so the surface holds the finished
    // frame.
    SDL_RenderPresent(renderer);
}

Rgba OffscreenFrame::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface->w || y >= surface->h)
        return Rgba::Clear();
    // The pitch counts bytes, so the row is found on a byte pointer before reading 32-bit pixels.
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
    uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(p, surface->format, &r, &g, &b, &a);
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            static_cast<float>(a) / 255.0f};
}

bool OffscreenFrame::SavePng(const std::filesystem::path& file, std::string& error) const {
    return WritePngFile(surface, file, error);
}

} // namespace reelbay
