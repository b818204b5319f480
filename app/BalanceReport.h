#pragma once

#include "app/AutoplayBot.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace reelbay {

class SkeletonLibrary;

// How the autoplay bot fares on one level over several seeds.
struct LevelBalance {
    int level = 0;
    int fishesMax = 0;
    float maxGameTime = 0;
    int runs = 0;
    int wins = 0;
    float medianSecondsToWin = 0; // of the won runs; 0 when none was won
};

// The share of runs the casual bot is tuned to win: the first levels are for everyone, the
// last ones a real challenge.
constexpr double CasualWinRateTarget(int level) {
    return level <= 10 ? 0.9 : level <= 30 ? 0.75 : 0.55;
}

// One level played by the bot.
struct BotRun {
    bool won = false;
    float seconds = 0; // level time at the win, or when the run ended
    int fishesMax = 0;
    float maxGameTime = 0;
};

// Plays `level` once with the bot of `skill` from a fresh in-memory store with seed `seed`, with
// the skeletons of `dataRoot` already read into `skeletons` when given. Returns false with one
// line in `error` if the scene cannot be built.
bool PlayLevelWithBot(int level, uint64_t seed, const std::filesystem::path& dataRoot, BotRun& run,
                      std::string& error, const SkeletonLibrary* skeletons = nullptr,
                      BotSkill skill = BotSkill::Expert);

// Plays every level from `first` to `last` `seeds` times (seeds 1..K) with the bot of `skill` on `threads`
// threads (1: one run after the other on the calling thread). Every run is its own game, so the results do
// not depend on the thread count. `progress` hears each level in order, on the calling thread, once all its
// runs are done. Returns false with one line in `error` if a scene cannot be built.
bool RunBalance(int first, int last, int seeds, int threads, const std::filesystem::path& dataRoot,
                const std::function<void(const LevelBalance&)>& progress, std::string& error,
                BotSkill skill = BotSkill::Expert);

} // namespace reelbay
