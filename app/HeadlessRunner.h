#pragma once

#include "app/AppOptions.h"
#include "engine/core/Engine.h"

#include <cstdint>
#include <string>
#include <vector>

namespace reelbay {

// Steps an engine frame by frame on the null backend, feeding scripted taps, as fast as it
// can. Tests, benchmarks and bug reports use it.
class HeadlessRunner {
public:
    explicit HeadlessRunner(Engine& target) : engine(target) {}

    void AddTap(const ScriptedTap& tap) { taps.push_back(tap); }
    // Runs `frames` frames of `frameSeconds` real time each.
    void Run(uint64_t frames, double frameSeconds = Time::kDefaultFrameTime);

    struct Summary {
        uint64_t frames = 0;
        double wallSeconds = 0;
        size_t objects = 0;
        size_t sequences = 0;
        size_t taps = 0;
    };
    const Summary& Result() const { return summary; }
    std::string SummaryLine() const;

private:
    void QueueInputFor(uint64_t frame);

    Engine& engine;
    std::vector<ScriptedTap> taps;
    Summary summary;
};

} // namespace reelbay
