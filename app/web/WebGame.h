#pragma once

#include "app/GameSession.h"
#include "app/web/WebScreen.h"
#include "platform/common/ScreenFit.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace reelbay {

class WebMixer;

// The game in the page: the same GameSession as the desktop build, so a seed and an input
// script play the same session as `--headless`. Display frames come from
// requestAnimationFrame and turn into fixed 1/60 s steps, as in the window; in manual mode
// only Step advances the game (the page's tests step by hand).
class WebGame {
public:
    struct Options {
        uint64_t seed = 1;
        int level = 0; // start this level at once (0: the map)
        bool autoplay = false;
        bool manual = false;     // no animation frames: only Step advances the game
        uint64_t stateEvery = 0; // state lines for reelbay.lines
        std::string input;       // an input script's text
        std::string today;       // YYYY-MM-DD: the daily gift's date instead of the clock's
        std::string language;    // the browser's language tag ("es-ES"), or the page's ?lang=
    };

    // `dataRoot` holds the designer data, `saveDir` the player's folder (the store, the log,
    // the services' files). Its store must already be loaded from the browser's storage.
    WebGame(std::filesystem::path dataRoot, std::filesystem::path saveDir, std::unique_ptr<WebScreen> screen);
    ~WebGame();
    WebGame(const WebGame&) = delete;
    WebGame& operator=(const WebGame&) = delete;

    // Builds the game and draws the first frame; false with one line in `error`.
    bool Start(const Options& options, std::string& error);

    // The animation frame at `nowMs` (the page's clock): the steps due since the last one,
    // then the draw. False once the game has stopped, which ends the page's loop.
    bool AnimationFrame(double nowMs);
    // One display frame of `realSeconds`: the steps due, then the draw.
    void DisplayFrame(double realSeconds);
    // `frames` steps of 1/60 s, then one draw. False (logged) when a step fails.
    bool Step(int frames);
    void Draw();

    // The state line of the current frame, as `--state-every` prints it.
    std::string State() const;
    // A text of the string tables in the game's language, for the page's own notices.
    std::string Text(const std::string& key) const;
    // Escape: pause in a level, back in a window.
    void Back();
    // Writes the store; its sync to the browser's storage follows (see SyncIfSaved).
    void Flush();
    // The page was hidden (or shown again): the game pauses and saves as on the desktop when
    // it goes to the background.
    void SetHidden(bool hidden);
    // The phone is turned to landscape (or back): the page shows its card, and the game pauses
    // its level and stands still until the phone is upright again.
    void SetTurned(bool turned);
    // The browser lost the WebGL context / gave it back: the game stands still in between, and
    // a level it comes back to is paused.
    void OnContextLost();
    void OnContextRestored();
    // Another tab took the save over: the game pauses for good, its sound with it, and steps
    // and draws no more (the page shows why over it).
    void Stop();
    bool Stopped() const { return stopped; }
    // The game's engine (its input, its frame), once started.
    Engine& GetEngine() const { return session.GetEngine(); }
    // Starts `level`, waits until it plays, then times `frames` steps with their draws; JSON
    // {"meanMs", "p95Ms", "maxMs"}, or {"error"} for a level there is not.
    std::string MeasureFrames(int frames, int level);

private:
    // Why the game stands still: the page is hidden, the context is lost, the phone is turned.
    static constexpr unsigned kPageHidden = 1, kContextLost = 2, kTurned = 4;
    void HideFor(unsigned reason, bool hide);
    void ListenToInput();
    bool StepOnce();
    // After every step: Back's Escape is let go, and the first win asks to keep the storage.
    void AfterStep();
    // Copies the player's folder to the browser's storage when the store file changed.
    void SyncIfSaved();

    std::filesystem::path saveDir;
    std::unique_ptr<WebScreen> screen;
    GameSession session;
    WebMixer* mixer = nullptr; // the session's
    ScreenFit box;
    double lastFrameMs = 0;
    bool hidden = false;
    unsigned hiddenReasons = 0;
    bool releaseEscape = false;
    bool stepFailed = false;
    bool stopped = false;
    bool askedToKeepStorage = false;
    // Pointer state: the newest finger down is the pointer until it lifts.
    bool touching = false;
    int finger = 0;
    bool mouseDown = false;
    // What the store file was at the last sync: a flush writes a new file (a new node).
    uint64_t savedNode = 0;
    int64_t savedTime = 0;

    friend struct WebInput;
};

} // namespace reelbay
