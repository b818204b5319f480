#pragma once

#include "engine/math/Rgba.h"
#include "engine/math/Vec2.h"

#include <filesystem>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;

namespace reelbay {

class Engine;
class FrameRenderer;

// A frame of the screen's size (720 x 1280, or a taller phone's 720 x H) drawn by SDL's
// software renderer into memory: no window, no display. Screenshots, the headless game's
// --screenshot, the frame tests and the benchmark use it.
class OffscreenFrame {
public:
    static std::unique_ptr<OffscreenFrame> Create(const std::filesystem::path& dataRoot, std::string& error,
                                                  Vec2 size = {720, 1280});
    OffscreenFrame(SDL_Surface* surface, SDL_Renderer* renderer, const std::filesystem::path& dataRoot);
    ~OffscreenFrame();
    OffscreenFrame(const OffscreenFrame&) = delete;
    OffscreenFrame& operator=(const OffscreenFrame&) = delete;

    FrameRenderer& Renderer() { return *frame; }
    void Render(const Engine& engine);
    Vec2 Size() const;
    // The pixel at design point (x, y), origin top-left.
    Rgba Pixel(int x, int y) const;
    // Writes the frame as PNG; false with the reason in `error`.
    bool SavePng(const std::filesystem::path& file, std::string& error) const;

private:
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    std::unique_ptr<FrameRenderer> frame;
};

} // namespace reelbay
