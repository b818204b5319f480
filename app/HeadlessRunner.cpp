#include "app/HeadlessRunner.h"

#include <chrono>
#include <cstdio>

namespace reelbay {

void HeadlessRunner::QueueInputFor(uint64_t frame) {
    Input& input = engine.GetInput();
    for (const ScriptedTap& tap : taps) {
        if (tap.frame == frame) {
            input.QueuePointerDown({tap.x, tap.y});
            ++summary.taps;
        } else if (tap.frame + 1 == frame) {
            input.QueuePointerUp({tap.x, tap.y});
        }
    }
}

void HeadlessRunner::Run(uint64_t frames, double frameSeconds) {
    auto begin = std::chrono::steady_clock::now();
    for (uint64_t i = 0; i < frames && !engine.QuitRequested(); ++i) {
        // Frame numbers count from 1, as the engine's frame counter does.
        QueueInputFor(engine.GetTime().FrameCount() + 1);
        engine.Step(frameSeconds);
        ++summary.frames;
    }
    summary.wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    summary.objects = engine.ObjectCount();
    summary.sequences = engine.Sequences().RunningCount();
}

std::string HeadlessRunner::SummaryLine() const {
    char line[256];
    double fps = summary.wallSeconds > 0 ? static_cast<double>(summary.frames) / summary.wallSeconds : 0.0;
    std::snprintf(
        line, sizeof line,
        "reelbay headless: %llu frames (%.1f s of game time) in %.3f s of wall time (%.0f frames/s); "
        "%zu objects, %zu sequences running, %zu taps",
        static_cast<unsigned long long>(summary.frames),
        static_cast<double>(summary.frames) * Time::kDefaultFrameTime, summary.wallSeconds, fps,
        summary.objects, summary.sequences, summary.taps);
    return line;
}

} // namespace reelbay
