#pragma once

#include "platform/common/ScreenFit.h"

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

// The game in a window: portrait, resizable, filling any portrait shape (ScreenFit), mouse, touch and keys
// into the engine, the game stepped at a fixed 60 Hz and drawn by FrameRenderer once per display frame.
class SdlWindow {
public:
    struct RunOptions {
        // Advances the game by a display frame of `realSeconds`: the 1/60 s steps that fell
        // due (the input polled since the last step is queued on the engine's Input, and a
        // step stops short at `frames`); false stops the window with the reason in `error`.
        std::function<bool(double realSeconds, std::string& error)> advance;
        // Lines of the debug overlay (F1), asked for every display frame while it shows.
        std::function<std::vector<std::string>()> overlay;
        // Stop after this many stepped frames (0: until the window closes).
        uint64_t frames = 0;
        // Asked once per display frame, also while minimised; true closes the window as
        // the player would (a signal asked the game to end).
        std::function<bool()> stopWhen;
    };

    // Opens the window; nullptr with one line in `error` when there is no display. A video
    // driver that shows nothing (offscreen, dummy) counts as none unless `allowInvisible`
    // (a run of a fixed number of frames, as a check of the window's own loop).
    // A small message box saying `text`, for a game that cannot start, when no window of ours
    // is open yet; without a display it shows nothing.
    static void ShowError(const std::string& text);

    static std::unique_ptr<SdlWindow> Open(const std::filesystem::path& dataRoot, std::string& error,
                                           bool allowInvisible = false);
    SdlWindow(SDL_Window* window, SDL_Renderer* renderer, const std::filesystem::path& dataRoot);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    FrameRenderer& Renderer() { return *frame; }
    // Plays until the window closes, the game quits or `options.frames` are stepped. False
    // with the step's `error` when a step fails.
    bool Run(Engine& engine, SdlMixer* mixer, const RunOptions& options, std::string& error);
    // Writes the engine's current frame as a PNG of the screen's design size (720 x 1280 in a
    // 16:9 window, taller in a taller one), whatever the window's pixels.
    bool Screenshot(const Engine& engine, const std::filesystem::path& path, std::string& error);

private:
    ScreenFit CurrentFit() const;
    // Seconds between two display frames: the display's refresh rate, 60 Hz when unknown.
    double DisplayPeriod() const;

    SDL_Window* window;
    SDL_Renderer* renderer;
    std::unique_ptr<FrameRenderer> frame;
    bool vsync = false;
};

} // namespace reelbay
