/*
 * Opens the game's SDL window and plays the game in it. Open checks for a display, creates the
 * window and renderer, and hands both to an SdlWindow, whose destructor releases them. Each pass
 * of Run's loop fits the screen to the window, turns SDL events into engine input, lets
 * options.advance step the game, draws through the frame renderer and then waits for the next
 * display frame. While minimised, the loop still polls events but neither steps nor draws.
 */
#include "platform/sdl/SdlWindow.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/FixedStepClock.h"
#include "platform/sdl/FrameRenderer.h"
#include "platform/sdl/PngFile.h"
#include "platform/sdl/SdlMixer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace reelbay {

namespace {

// Key-down and key-up events both go through this table, so a press and its release map to the
// same Key. Other keys give nullopt, and the caller drops them.
std::optional<Key> KeyFromSdl(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: // the phone's back button
        return Key::Escape;
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_RETURN:
        return Key::Enter;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_F1:
        return Key::F1;
    case SDLK_F2:
        return Key::F2;
    case SDLK_F3:
        return Key::F3;
    case SDLK_d:
        return Key::D;
    case SDLK_p:
        return Key::P;
    default:
        return std::nullopt;
    }
}

} // namespace

// The null parent lets this run before any window exists. The call blocks until the player
// dismisses the box.
void SdlWindow::ShowError(const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Reel Bay", text.c_str(), nullptr);
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::filesystem::path& dataRoot, std::string& error,
                                           bool allowInvisible) {
    const char* noDisplay = "no display to open the game window on";
#if defined(__linux__)
    // Without an X or Wayland display, say so before the video drivers complain in their own words.
    auto set = [](const char* name) { return std::getenv(name) && *std::getenv(name); };
    // An empty variable counts as unset. SDL_VIDEODRIVER alone is enough to pass here, so a run
    // that names the dummy driver gets as far as the driver check below.
    if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER")) {
        error = std::string(noDisplay) +
                " (neither DISPLAY nor WAYLAND_DISPLAY is set); run with --headless to play without one";
        return nullptr;
    }
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string(noDisplay) + " (" + SDL_GetError() + "); run with --headless to play without one";
        return nullptr;
    }
    // A window on a driver that shows nothing is no window at all.
    std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !allowInvisible) {
        error = std::string(noDisplay) + " (SDL video driver '" + std::string(driver) +
                "'); run with --headless to play without one";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // Start at a height that fits the screen, in the design's shape.
    int height = 1280;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0)
        height = std::min(height, usable.h * 9 / 10);
    // For example, a usable height of 1040 gives 936, and so a width of 936 * 720 / 1280 = 526.
    // The floor of 320 gives a width of 180, matching the minimum size set on the window below.
    height = std::max(height, 320);
    int width = height * 720 / 1280;
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0"); // touches come as touches, handled below
    SDL_Window* window = SDL_CreateWindow("Reel Bay", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        error = std::string(noDisplay) + " (" + SDL_GetError() + "); run with --headless to play without one";
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, 180, 320);
    // Both attempts ask for render targets because Screenshot draws into a texture. The software
    // fallback does not ask for vsync, so the flag is read back from the renderer afterwards.
    SDL_Renderer* renderer = SDL_CreateRenderer(
        window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) {
        error = std::string("cannot draw in the game window: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    auto result = std::make_unique<SdlWindow>(window, renderer, dataRoot);
    SDL_RendererInfo info;
    result->vsync = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    // The SdlWindow owns the window and renderer by now, so returning nullptr runs its destructor,
    // which also shuts the subsystems down.
    if (!result->frame->Open(error))
        return nullptr;
    return result;
}

SdlWindow::SdlWindow(SDL_Window* w, SDL_Renderer* r, const std::filesystem::path& dataRoot)
    : window(w), renderer(r), frame(std::make_unique<FrameRenderer>(r, dataRoot)) {}

// The order matters: the frame renderer was built on the SDL renderer, and that renderer belongs
// to the window, so each goes before what it depends on. The last call pairs with
// SDL_InitSubSystem in Open.
SdlWindow::~SdlWindow() {
    frame.reset();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// On a high-density display the two sizes differ: a window of 360 x 640 points may have 720 x 1280
// pixels. Mouse events arrive in the first unit and drawing happens in the second.
ScreenFit SdlWindow::CurrentFit() const {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GetRendererOutputSize(renderer, &pw, &ph);
    return ScreenFit::Fit({static_cast<float>(ww), static_cast<float>(wh)},
                          {static_cast<float>(pw), static_cast<float>(ph)});
}

// Draws the frame into an off-screen texture, reads it back into a surface and writes that as a
// PNG. Both temporary objects are released on success and failure alike.
bool SdlWindow::Screenshot(const Engine& engine, const std::filesystem::path& path, std::string& error) {
    const Vec2 size = engine.GetCamera().ScreenSize();
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    SDL_Texture* target =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    bool ok = target && surface && SDL_SetRenderTarget(renderer, target) == 0;
    if (ok) {
        frame->Draw(engine, ScreenFit::Fit(size, size));
        // The pixels are read from the current render target, so this has to come before the
        // target is switched back to the window.
        ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                                  surface->pitch) == 0;
        SDL_SetRenderTarget(renderer, nullptr);
    }
    // A failed PNG write keeps the message WritePngFile was given error for; the SDL message
    // covers the steps before it.
    if (ok && !WritePngFile(surface, path, error)) {
        ok = false;
    } else if (!ok) {
        error = std::string("cannot take the screenshot: ") + SDL_GetError();
    }
    if (surface)
        SDL_FreeSurface(surface);
    if (target)
        SDL_DestroyTexture(target);
    return ok;
}

// Run asks again for each frame it paces, so a window moved to another monitor follows that one:
// 144 Hz gives about 6.9 ms. SDL reports a rate of 0 when it is unspecified, hence the test before
// dividing.
double SdlWindow::DisplayPeriod() const {
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(window);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return 1.0 / mode.refresh_rate;
    return FixedStepClock::kStepSeconds;
}

// Returns false only when options.advance fails; a quit, the frame limit and stopWhen all end in
// true. The mixer may be null, so each use checks it.
bool SdlWindow::Run(Engine& engine, SdlMixer* mixer, const RunOptions& options, std::string& error) {
    frame->AttachText(engine);
    Input& input = engine.GetInput();
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    Uint64 deadline = last;
    bool showOverlay = false;
    bool minimised = false;
    bool touching = false;
    SDL_FingerID finger = 0;
    double frameMs = 0.0;

    while (!engine.QuitRequested()) {
        // One fit serves the whole pass, so pointer positions and the drawing below agree; a
        // resize polled in this pass takes effect in the next.
        ScreenFit box = CurrentFit();
        // The screen follows the window's shape: a taller window shows more sky and floor.
        engine.GetCamera().SetScreenSize(static_cast<int>(box.design.x), static_cast<int>(box.design.y));
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        Vec2 windowSize{static_cast<float>(ww), static_cast<float>(wh)};
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
            case SDL_QUIT:
                engine.Quit();
                break;
            case SDL_MOUSEBUTTONDOWN:
                // Mouse events that SDL makes up from touches are skipped, or one tap would reach
                // the game twice: here and through the finger events.
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                    input.QueuePointerDown(
                        box.WindowToScreen({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                    input.QueuePointerUp(
                        box.WindowToScreen({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    input.QueuePointerMove(
                        box.WindowToScreen({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}));
                break;
            // The first finger down is the pointer until it lifts.
            case SDL_FINGERDOWN:
                if (!touching) {
                    touching = true;
                    finger = e.tfinger.fingerId;
                    input.QueuePointerDown(box.TouchToScreen({e.tfinger.x, e.tfinger.y}, windowSize));
                }
                break;
            case SDL_FINGERMOTION:
                if (touching && finger == e.tfinger.fingerId)
                    input.QueuePointerMove(box.TouchToScreen({e.tfinger.x, e.tfinger.y}, windowSize));
                break;
            case SDL_FINGERUP:
                if (touching && finger == e.tfinger.fingerId) {
                    input.QueuePointerUp(box.TouchToScreen({e.tfinger.x, e.tfinger.y}, windowSize));
                    touching = false;
                }
                break;
            case SDL_KEYDOWN:
                // A held key repeats its key-down; only the first counts, which also keeps F1 from
                // flickering the overlay.
                if (e.key.repeat)
                    break;
                if (e.key.keysym.sym == SDLK_F1)
                    showOverlay = !showOverlay;
                if (auto key = KeyFromSdl(e.key.keysym.sym))
                    input.QueueKeyDown(*key);
                break;
            case SDL_KEYUP:
                if (auto key = KeyFromSdl(e.key.keysym.sym))
                    input.QueueKeyUp(*key);
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                minimised = true;
                engine.SetApplicationPaused(true);
                if (mixer)
                    mixer->PauseAll();
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                minimised = false;
                engine.SetApplicationPaused(false);
                if (mixer)
                    mixer->ResumeAll();
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !minimised) {
                    minimised = true;
                    engine.SetApplicationPaused(true);
                    if (mixer)
                        mixer->PauseAll();
                } else if (e.window.event == SDL_WINDOWEVENT_RESTORED && minimised) {
                    minimised = false;
                    engine.SetApplicationPaused(false);
                    if (mixer)
                        mixer->ResumeAll();
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    // Clearing touching drops the finger being followed: its later moves and lift
                    // are ignored, and the next finger down becomes the pointer.
                    input.Reset();
                    touching = false;
                }
                break;
            default:
                break;
            }
        }
        if (options.stopWhen && options.stopWhen())
            engine.Quit();
        if (engine.QuitRequested())
            break;

        // The clock is read and last moved on before the minimised check, so the time of each 50
        // ms nap is dropped and not handed to options.advance as one long step.
        Uint64 now = SDL_GetPerformanceCounter();
        double real = static_cast<double>(now - last) / static_cast<double>(frequency);
        last = now;
        if (minimised) {
            // The game forgets the time spent here when it comes back (applicationPaused).
            SDL_Delay(50);
            continue;
        }
        // The input polled above goes to the first of this display frame's steps; with no
        // step due it waits on the engine's Input for the next one.
        if (!options.advance(real, error))
            return false;
        // Reaching the frame limit still lets this last frame be drawn and presented before the
        // loop ends; a quit leaves without drawing.
        const bool done =
            engine.QuitRequested() || (options.frames > 0 && engine.GetTime().FrameCount() >= options.frames);
        if (engine.QuitRequested())
            break;
        if (mixer)
            mixer->Pump();

        std::vector<std::string> lines;
        if (showOverlay) {
            char timing[96];
            std::snprintf(timing, sizeof timing, "frame %.1f ms  (work %.2f ms)", real * 1000.0, frameMs);
            lines.push_back(timing);
            if (options.overlay)
                for (auto& line : options.overlay())
                    lines.push_back(std::move(line));
        }
        // Set on every drawn frame, even when empty, so hiding the overlay clears its lines.
        frame->SetOverlay(std::move(lines));
        frame->Draw(engine, box);
        // Measured before SDL_RenderPresent, which may block for vsync, so it counts the work and
        // not the wait. The overlay shows it one frame later.
        frameMs =
            static_cast<double>(SDL_GetPerformanceCounter() - now) * 1000.0 / static_cast<double>(frequency);
        SDL_RenderPresent(renderer);
        if (done)
            break;

        // One draw per display frame: vsync paces it where the driver offers it, and the
        // limiter where it does not. Behind vsync the limiter aims a little faster than the
        // display, so it never holds a frame past its vertical blank; it only keeps a driver
        // that claims vsync without waiting from spinning.
        const double seconds = DisplayPeriod() * (vsync ? 0.9 : 1.0);
        // At 60 Hz this is 15 ms behind vsync (0.9 / 60 s) and 16.7 ms without it. Adding periods
        // to a running deadline, not to the current time, keeps small overruns from piling up.
        const Uint64 period = static_cast<Uint64>(seconds * static_cast<double>(frequency));
        deadline += period;
        Uint64 after = SDL_GetPerformanceCounter();
        // The deadline has already moved on by one period, so this means more than two periods
        // past the previous one: 33.3 ms at 60 Hz without vsync. A long stay minimised ends up
        // here too.
        if (after > deadline + period) {
            deadline = after; // far behind: start counting again rather than rush
        } else {
            while (after < deadline) {
                Uint64 left = deadline - after;
                // SDL_Delay may oversleep, so it stops short and the loop spins through the rest:
                // with 10 ms left it sleeps 9, and with less than 3 ms left it does not sleep at
                // all.
                if (left * 1000 / frequency > 2)
                    SDL_Delay(static_cast<Uint32>(left * 1000 / frequency - 1));
                after = SDL_GetPerformanceCounter();
            }
        }
    }
    return true;
}

} // namespace reelbay
