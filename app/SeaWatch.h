#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace reelbay {

class SkeletonLibrary;

// How full the sea looks while the autoplay bot plays one level, counted over the frames of
// live play (from the level's first playing frame to the win or the loss).
struct SeaWatch {
    int frames = 0;
    int framesWithThree = 0;     // with three or more fish on screen
    float longestGapSeconds = 0; // the longest stretch with no fish on screen
    bool won = false;

    float ShareWithThree() const {
        return frames ? static_cast<float>(framesWithThree) / static_cast<float>(frames) : 0.0f;
    }
};

// Plays `level` once from a fresh in-memory store with seed `seed` and watches the fish on
// screen (FishOnScreen) every frame: with the bot playing when `bot` is true, else with nobody
// throwing until the time runs out (the longest the pool has to last). Returns false with one
// line in `error` if the scene cannot be built.
bool WatchLevel(int level, uint64_t seed, bool bot, const std::filesystem::path& dataRoot, SeaWatch& watch,
                std::string& error, const SkeletonLibrary* skeletons = nullptr);

} // namespace reelbay
