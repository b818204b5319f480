#pragma once

#include "app/AutoplayBot.h"
#include "engine/base/CalendarDay.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace reelbay {

// What the command line asks for.
struct AppOptions {
    bool headless = false;
    uint64_t frames = 600;
    // --seed N; without it every start draws a fresh one (seedGiven false), said in the log
    // and the state lines so that the run can be replayed.
    uint64_t seed = 0;
    bool seedGiven = false;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> inputFile;
    uint64_t stateEvery = 0; // 0: no state lines
    bool quiet = false;
    bool framesGiven = false; // --frames on the command line (the window runs until closed otherwise)
    int level = 0;            // --level N: start that level at once (0: the map)
    bool autoplay = false;    // --autoplay: the bot plays
    bool balance = false;     // --balance: play every level with the bot and report
    int seeds = 20;           // --seeds K: runs per level of the balance report
    int threads = 0;          // --threads N: threads of the balance report (0: one per core)
    // --bot-skill: the bot's skill for --autoplay (one), or the skills the balance report plays
    // (empty: expert, and for a chart all three).
    std::vector<BotSkill> botSkills;
    // --balance-chart FILE.svg|FILE.png: the balance report drawn as a chart.
    std::optional<std::filesystem::path> balanceChart;
    // --time-left S, for tests: the first level played starts with only S seconds on its timer.
    std::optional<float> timeLeft;
    // --today YYYY-MM-DD, for tests: the date the daily gift counts by instead of the clock.
    std::optional<CalendarDay> today;
    // --screen 720xH, headless: the screen's height in design pixels, 1280 (16:9) to 1680
    // (21:9); the window takes its size from the window.
    int screenHeight = 1280;
    // --screenshot FRAME:PATH, any number: the frame as PNG, at the screen's size.
    std::vector<std::pair<uint64_t, std::filesystem::path>> screenshots;
};

// The outcome of parsing: options to run with, or an exit code (help printed, or an error
// already reported in one line naming the bad value).
struct ParseResult {
    std::optional<AppOptions> options;
    int exitCode = 0;
};

// `version` is what --version prints after the program's name (empty: no --version option).
ParseResult ParseCommandLine(int argc, const char* const* argv, std::string_view version = {});

// The skills the balance report plays for these options, in the order given.
std::vector<BotSkill> BalanceSkills(const AppOptions& options);

// Where saves and logs live: --data-dir, else $XDG_DATA_HOME/reelbay, else
// ~/.local/share/reelbay.
std::filesystem::path ResolveDataDir(const AppOptions& options);

} // namespace reelbay
