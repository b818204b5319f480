#pragma once

#include "app/InputScript.h"
#include "engine/core/Engine.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace reelbay {

class AutoplayBot;
class GameScene;

// The before-frame hook of a played run: the bot (if any) plays, and the first level that
// starts gets `timeLeft` seconds on its clock, if given (the test-only --time-left).
std::function<void()> BotAndClock(Engine& engine, AutoplayBot* bot, std::optional<float> timeLeft);

// Steps an engine frame by frame, feeding a scripted input, the bot and the frame's hooks,
// and printing state lines. Headless it runs as fast as it can (tests, benchmarks and bug
// reports use it); the window steps the very same frames through StepFrame at 60 a second,
// so both play one game.
class HeadlessRunner {
public:
    // `scene` runs the script's "level" and "call" events; without one they are refused.
    explicit HeadlessRunner(Engine& target, GameScene* game = nullptr) : engine(target), scene(game) {}

    void SetScript(InputScript events) {
        script = std::move(events);
        nextEvent = 0;
    }
    // Called every `everyFrames` frames and after the last frame with the frame number.
    void SetStateReport(uint64_t everyFrames, std::function<void(uint64_t frame)> report);
    // Called after every frame (and its script events) with the frame number; false stops
    // the run with the hook's own line in `error`.
    void SetFrameHook(std::function<bool(uint64_t frame, std::string& error)> hook) {
        frameHook = std::move(hook);
    }

    // Called before every frame is stepped, after the script's input for it (the bot plays here).
    void SetBeforeFrame(std::function<void()> hook) { beforeFrame = std::move(hook); }
    // Asked before every frame of Run; true ends the run there, as a quit does (a signal).
    void SetStopWhen(std::function<bool()> stop) { stopWhen = std::move(stop); }

    // Runs `frames` frames (fewer when the game quits or SetStopWhen says so), then Finish().
    // Returns false, with one line in `error`, when the
    // script asks for something the game cannot do or a hook fails.
    bool Run(uint64_t frames, std::string& error);
    // One frame of 1/60 s: the script's input for it, the bot, the step, the frame's level
    // starts and calls, the frame hook and the state report. False as Run.
    bool StepFrame(std::string& error);
    // After the last frame: its state line, unless it was just printed.
    void Finish();

    struct Summary {
        uint64_t frames = 0;
        double wallSeconds = 0;
        size_t objects = 0;
        size_t sequences = 0;
        size_t events = 0;
    };
    const Summary& Result() const { return summary; }
    std::string SummaryLine() const;

private:
    bool ApplyEvents(uint64_t frame, bool afterStep, std::string& error);
    bool Apply(const ScriptEvent& event, std::string& error);
    Vec2 ToScreen(float designX, float designY) const;

    Engine& engine;
    GameScene* scene;
    InputScript script;
    size_t nextEvent = 0; // the first script event not yet behind us
    std::vector<Key> keysToRelease;
    uint64_t reportEvery = 0;
    std::function<void(uint64_t)> report;
    std::function<bool(uint64_t, std::string&)> frameHook;
    std::function<void()> beforeFrame;
    std::function<bool()> stopWhen;
    uint64_t lastReported = 0;
    Summary summary;
};

} // namespace reelbay
