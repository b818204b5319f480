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
    int threeStarWins = 0;        // wins with the level's three-star share of the time left
};

// The share of runs the casual bot is tuned to win at least: the first levels are for everyone,
// the ordinary ones get harder by the band, and the bosses on every tenth level are peaks.
constexpr double CasualWinRateTarget(int level) {
    return level <= 3 ? 1.0 : level <= 9 ? 0.98 : level % 10 == 0 ? 0.55 : level <= 29 ? 0.88 : 0.75;
}

// One level played by the bot.
struct BotRun {
    bool won = false;
    float seconds = 0; // level time at the win, or when the run ended
    int fishesMax = 0;
    float maxGameTime = 0;
    bool threeStars = false; // won with at least the level's three-star share of the time left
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
