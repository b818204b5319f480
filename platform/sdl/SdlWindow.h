#pragma once

#include "platform/sdl/Letterbox.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;

namespace reelbay {

class Engine;
class FrameRenderer;
class SdlMixer;

// A frame to save as PNG: the 720 x 1280 design frame, whatever the window's size.
struct ScreenshotRequest {
    uint64_t frame = 0;
    std::filesystem::path path;
};

// The game in a window: portrait, resizable, letterboxed, 60 frames a second, mouse, touch
// and keys into the engine, the frame drawn by FrameRenderer.
class SdlWindow {
public:
    struct RunOptions {
        std::vector<ScreenshotRequest> screenshots;
        // Lines of the debug overlay (F1), asked for every frame while it shows.
        std::function<std::vector<std::string>()> overlay;
        // After every stepped frame, with its number (the level start of --level goes here).
        std::function<void(uint64_t frame)> afterFrame;
        // Stop after this many frames (0: until the window closes).
        uint64_t frames = 0;
    };

    // Opens the window; nullptr with one line in `error` when there is no display. A video
    // driver that shows nothing (offscreen, dummy) counts as none unless `allowInvisible`
    // (a run of a fixed number of frames, as a check of the window's own loop).
    static std::unique_ptr<SdlWindow> Open(const std::filesystem::path& dataRoot, std::string& error,
                                           bool allowInvisible = false);
    SdlWindow(SDL_Window* window, SDL_Renderer* renderer, const std::filesystem::path& dataRoot);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    FrameRenderer& Renderer() { return *frame; }
    // Plays until the window closes or the game quits. False with `error` on a failed screenshot.
    bool Run(Engine& engine, SdlMixer* mixer, const RunOptions& options, std::string& error);

private:
    Letterbox CurrentLetterbox() const;
    bool Screenshot(const Engine& engine, const std::filesystem::path& path, std::string& error);

    SDL_Window* window;
    SDL_Renderer* renderer;
    std::unique_ptr<FrameRenderer> frame;
    bool vsync = false;
};

} // namespace reelbay
