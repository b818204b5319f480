/*
 * Steps an engine one fixed frame at a time and plays a script's events into it. StepFrame is the
 * core: input events go in, the engine steps, then level starts and calls run, followed by the
 * hook and the state report. Run repeats it until the frames are used up, a step fails, the game
 * quits or a stop condition holds, and then Finish completes the report and the counts that
 * SummaryLine prints. A frontend may also call StepFrame directly, as GameSession does.
 */
#include "app/HeadlessRunner.h"

#include "app/AutoplayBot.h"
#include "app/GameScene.h"
#include "game/session/GameState.h"
#include "game/shared/SessionState.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace reelbay {

namespace {
// Decides on which side of the engine's step an event is applied: true means before it, false
// after it.
bool IsInput(const ScriptEvent& e) {
    return e.kind != ScriptEvent::Kind::Level && e.kind != ScriptEvent::Kind::Call;
}
} // namespace

// The returned function refers to the engine and the bot without owning them, so both must outlive
// it. A null bot is skipped.
std::function<void()> BotAndClock(Engine& engine, AutoplayBot* bot, std::optional<float> timeLeft) {
    return [&engine, bot, timeLeft, timeLeftSet = false]() mutable {
        SessionState& session = SessionOf(engine);
        // Waits for the first frame on which the game screen is up and then sets the time once;
        // `timeLeftSet` lives in the function itself, so later levels run their full time. With a
        // maxGameTime of 120, 10 seconds left gives a gameTime of 110, and 150 is held at 0.
        if (timeLeft && !timeLeftSet && session.uiState == UIStates::Game) {
            session.gameTime = std::max(0.0f, session.maxGameTime - *timeLeft);
            timeLeftSet = true;
        }
        if (bot)
            bot->BeforeFrame();
    };
}

void HeadlessRunner::SetStateReport(uint64_t everyFrames, std::function<void(uint64_t)> callback) {
    reportEvery = everyFrames;
    report = std::move(callback);
}

// Design coordinates count y from the opposite edge to the screen's: at a height of 1280, a design
// y of 100 becomes 1180.
Vec2 HeadlessRunner::ToScreen(float designX, float designY) const {
    const Camera& camera = engine.GetCamera();
    return {designX, camera.ScreenSize().y - designY};
}

bool HeadlessRunner::Apply(const ScriptEvent& e, std::string& error) {
    Input& input = engine.GetInput();
    switch (e.kind) {
    case ScriptEvent::Kind::Press:
        input.QueuePointerDown(ToScreen(e.x, e.y));
        return true;
    case ScriptEvent::Kind::Move:
        input.QueuePointerMove(ToScreen(e.x, e.y));
        return true;
    case ScriptEvent::Kind::Release:
        input.QueuePointerUp(ToScreen(e.x, e.y));
        return true;
    case ScriptEvent::Kind::Key:
        // The name must be one that KeyFromName knows, since its result is dereferenced unchecked.
        // The key is remembered so that the next StepFrame releases it, which makes a scripted key
        // last one frame.
        input.QueueKeyDown(*KeyFromName(e.name));
        keysToRelease.push_back(*KeyFromName(e.name));
        return true;
    case ScriptEvent::Kind::Level:
    case ScriptEvent::Kind::Call:
        break;
    }
    // Pointer and key events need only the engine; level starts and calls need a scene, which a
    // runner may be without.
    if (!scene) {
        error = "frame " + std::to_string(e.frame) + ": there is no game scene to run '" + e.name + "'";
        return false;
    }
    if (e.kind == ScriptEvent::Kind::Level) {
        scene->StartLevel(e.level);
        return true;
    }
    if (!scene->Session().CallByName(e.name)) {
        error = "frame " + std::to_string(e.frame) + ": GameState has no operation '" + e.name + "'";
        return false;
    }
    return true;
}

bool HeadlessRunner::ApplyEvents(uint64_t frame, bool afterStep, std::string& error) {
    // Input arrives before its frame is stepped; level starts and calls run at the end of
    // their frame, once the scene has started.
    // The events are sorted by frame: the frame's own start at `nextEvent`, so a long script
    // costs nothing per frame.
    const auto& events = script.events;
    // Passes over earlier frames only and stops at this frame's first event. The second call for
    // the same frame therefore finds the same events again and can take the ones the first call
    // left.
    while (nextEvent < events.size() && events[nextEvent].frame < frame)
        ++nextEvent;
    for (size_t i = nextEvent; i < events.size() && events[i].frame == frame; ++i) {
        const ScriptEvent& e = events[i];
        // Skips events that belong to the other call: a press is input, so it runs when afterStep
        // is false and is skipped when it is true; a level start is the reverse.
        if (IsInput(e) == afterStep)
            continue;
        ++summary.events;
        if (!Apply(e, error))
            return false;
    }
    return true;
}

bool HeadlessRunner::StepFrame(std::string& error) {
    // Frame numbers count from 1, as the engine's frame counter does.
    const uint64_t frame = engine.GetTime().FrameCount() + 1;
    // Releases go in ahead of the frame's own events, so a key pressed on frames 5 and 6 goes up
    // and then down again on frame 6.
    for (Key key : keysToRelease)
        engine.GetInput().QueueKeyUp(key);
    keysToRelease.clear();
    if (!ApplyEvents(frame, /*afterStep=*/false, error))
        return false;
    // Runs after the script's input is queued and before the step, so what the bot and the clock
    // change takes effect in this same frame.
    if (beforeFrame)
        beforeFrame();
    engine.Step(Time::kDefaultFrameTime);
    ++summary.frames;
    if (!ApplyEvents(frame, /*afterStep=*/true, error))
        return false;
    if (frameHook && !frameHook(frame, error))
        return false;
    // With reportEvery at 60 the reports come at frames 60, 120 and so on; 0 turns them off and
    // also guards the division.
    if (report && reportEvery > 0 && frame % reportEvery == 0) {
        report(frame);
        lastReported = frame;
    }
    return true;
}

void HeadlessRunner::Finish() {
    const uint64_t frame = engine.GetTime().FrameCount();
    // Reports the last frame unless it was just reported: with a report every 60 frames, a run of
    // 150 ends with one for 150, while a run of 120 does not print 120 twice.
    if (report && reportEvery > 0 && frame > 0 && frame != lastReported) {
        report(frame);
        lastReported = frame;
    }
    summary.objects = engine.ObjectCount();
    summary.sequences = engine.Sequences().RunningCount();
}

bool HeadlessRunner::Run(uint64_t frames, std::string& error) {
    auto begin = std::chrono::steady_clock::now();
    bool ok = true;
    for (uint64_t i = 0; i < frames && ok && !engine.QuitRequested() && !(stopWhen && stopWhen()); ++i)
        ok = StepFrame(error);
    // Added up over several runs, as the frame count is, so the speed in the summary covers them
    // all. Finish follows even when a step failed.
    summary.wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    Finish();
    return ok;
}

std::string HeadlessRunner::SummaryLine() const {
    char line[256];
    // Gives 0 frames per second when no wall time was measured, as before any Run, instead of
    // dividing by zero.
    double fps = summary.wallSeconds > 0 ? static_cast<double>(summary.frames) / summary.wallSeconds : 0.0;
    std::snprintf(
        line, sizeof line,
        "reelbay headless: %llu frames (%.1f s of game time) in %.3f s of wall time (%.0f frames/s); "
        "%zu objects, %zu sequences running, %zu scripted events",
        static_cast<unsigned long long>(summary.frames),
        static_cast<double>(summary.frames) * Time::kDefaultFrameTime, summary.wallSeconds, fps,
        summary.objects, summary.sequences, summary.events);
    return line;
}

} // namespace reelbay
