/*
 * Turns the command line into checked options, or into an exit code with the reason already
 * printed. Validators judge the text of single values while CLI11 parses; checks that need several
 * options, or a value split up, follow once parsing is done. Two helpers then answer from the
 * finished options which skills the balance report plays and where data is kept, filling in
 * defaults for what was not given.
 */
#include "app/AppOptions.h"

#include "engine/base/CalendarDay.h"
#include "engine/base/Log.h"
#include "engine/base/ParseFloat.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <iostream>
#include <random>

namespace reelbay {

namespace {

// "720x1560": the screen is 720 design pixels across, its height from 16:9 to 21:9.
std::optional<int> ParseScreen(std::string_view text) {
    // The width is fixed, so only the height is read. At 720 across, 16:9 gives 720 * 16 / 9 =
    // 1280 and 21:9 gives 1680, the two limits below.
    constexpr std::string_view kWidth = "720x";
    if (!text.starts_with(kWidth))
        return std::nullopt;
    const std::string_view digits = text.substr(kWidth.size());
    int height = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), height);
    // The number must reach the end of the text: "720x1560px" stops at the p and is refused.
    // "720x" has no digits, and a height too big for an int sets ec.
    if (ec != std::errc() || end != digits.data() + digits.size() || height < 1280 || height > 1680)
        return std::nullopt;
    return height;
}

// Whole numbers on the command line are plain decimal digits that fit 64 bits: "0x10", "-1",
// "1e3" and 18446744073709551616 are refused rather than read as something else.
const CLI::Validator kDecimal(
    [](std::string& text) -> std::string {
        // The largest 64-bit value, 18446744073709551615, has 20 digits, so longer text is
        // refused, leading zeros included.
        const bool digits =
            !text.empty() && text.size() <= 20 &&
            std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
        uint64_t value = 0;
        // Twenty digits can still be too many: 18446744073709551616 passes the test above and
        // fails here as out of range. An empty string tells CLI11 that the value is good.
        if (digits && std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc{})
            return {};
        return "expected a whole number in decimal digits, got " + Log::Quote(text, 24);
    },
    "DECIMAL");

// The longest --time-left: an hour is more than any level's limit.
constexpr float kLongestTimeLeft = 3600.0f;

// Seconds for --time-left: a plain number from 0 to an hour. "nan" and "inf" are refused
// (a NaN passes every range check by comparing false).
const CLI::Validator kSeconds(
    [](std::string& text) -> std::string {
        float value = 0.0f;
        // Stated as what must hold, so a NaN, for which both comparisons are false, ends in the
        // refusal.
        if (ParseFloat(text, value) && value >= 0.0f && value <= kLongestTimeLeft)
            return {};
        return "expected seconds from 0 to 3600, got " + Log::Quote(text, 24);
    },
    "SECONDS");

// --today: a real date written as YYYY-MM-DD.
const CLI::Validator kDate(
    [](std::string& text) -> std::string {
        if (CalendarDay::Parse(text))
            return {};
        return "expected a date as YYYY-MM-DD, got " + Log::Quote(text, 24);
    },
    "DATE");

// --level: the highest level is the level data's to say (main checks it once the data is read).
const CLI::Validator kLevel(
    [](std::string& text) -> std::string {
        // The digit check comes first, so std::stoi below sees nothing but digits.
        if (std::string problem = kDecimal(text); !problem.empty())
            return problem;
        // Nine digits are at most 999999999, which fits an int. The length is tested first so that
        // std::stoi cannot throw on a longer number.
        if (text.size() > 9 || std::stoi(text) < 1)
            return "expected a level from 1 to the highest level, got " + Log::Quote(text, 24);
        return {};
    },
    "LEVEL");

} // namespace

// Returns options with exit code 0, or no options and the code to exit with: CLI11's own after
// help or version, 2 after a bad value. Checks run in a fixed order and the first failure ends the
// parse, so one message is printed even when several values are wrong.
ParseResult ParseCommandLine(int argc, const char* const* argv, std::string_view version) {
    CLI::App app{"Reel Bay - a casual fishing game. A bear in a boat, a hook, and fifty levels of sea."};
    app.set_help_flag("-h,--help", "Show this help and exit");
    if (!version.empty())
        app.set_version_flag("--version", "reelbay " + std::string(version), "Show the version and exit");
    // CLI11 keeps references to these variables and writes to them during parse(), so they must
    // stay in scope until then.
    AppOptions options;
    std::string dataDir;
    std::string inputFile;
    app.add_flag("--headless", options.headless, "Run without a window or sound, as fast as possible");
    // Both validators must accept the text: the first settles how the number is written, the
    // second its range, so 0 is refused here.
    app.add_option("--frames", options.frames, "Frames to run headless (default 600 = 10 s of play)")
        ->check(kDecimal & CLI::Range(uint64_t{1}, uint64_t{100'000'000}));
    app.add_option("--seed", options.seed,
                   "Seed of the random source, to replay a run (default: a fresh one at each start, "
                   "written to the log and the state lines)")
        ->check(kDecimal);
    app.add_option("--data-dir", dataDir, "Folder for the save file and the log (a folder, made if missing)");
    app.add_option("--input", inputFile,
                   "Scripted input, one event a line: FRAME press|move|release X Y (design pixels, "
                   "origin top-left), FRAME key NAME, FRAME level N, FRAME call OPERATION");
    app.add_option("--state-every", options.stateEvery,
                   "Print the game state as one JSON line every N frames and after the last")
        ->check(kDecimal & CLI::Range(uint64_t{1}, uint64_t{100'000'000}));
    app.add_flag("--quiet", options.quiet, "Log only to the file, not to the console");
    app.add_flag("--autoplay", options.autoplay,
                 "Let the autoplay bot play (it taps where a fish will be when the hook gets there)");
    app.add_flag("--balance", options.balance,
                 "Play every level with the bot --seeds times and print the win rate and time to win");
    // Collected as text and turned into skills after parsing. The delimiter splits "novice,casual"
    // into two entries.
    std::vector<std::string> skills;
    app.add_option(
           "--bot-skill", skills,
           "random|novice|casual|expert - how well the bot plays (default expert, the best it can). casual "
           "waits 0.3 s before a throw and misses by 40 px (one standard deviation), novice 0.6 s and "
           "80 px; random never aims and taps a random point of the water every 3 s. The balance "
           "report takes several, e.g. novice,casual")
        ->delimiter(',');
    std::string chart;
    app.add_option("--balance-chart", chart,
                   "FILE.svg or FILE.png - play the balance report and draw win rate and median time to win "
                   "by level as a chart, one line per skill (all four skills unless --bot-skill names some)");
    app.add_option("--seeds", options.seeds, "Runs per level of the balance report (default 20)")
        ->check(kDecimal & CLI::Range(1, 1000));
    app.add_option("--threads", options.threads,
                   "Threads the balance report plays on (default: one per core; 1 plays the runs in order)")
        ->check(kDecimal & CLI::Range(1, 256));
    app.add_option("--level", options.level,
                   "Start this level at once instead of on the map (1 to the highest level)")
        ->check(kLevel);
    // The option's handle is kept because 0 is a valid time: only its count tells a given 0 from
    // no option at all.
    float timeLeft = 0.0f;
    CLI::Option* timeLeftOption =
        app.add_option("--time-left", timeLeft,
                       "For tests: the first level played starts with only this many seconds left")
            ->check(kSeconds);
    std::string today;
    CLI::Option* todayOption =
        app.add_option("--today", today, "For tests: YYYY-MM-DD - the date the daily gift counts by")
            ->check(kDate);
    std::string screen;
    app.add_option(
        "--screen", screen,
        "720xHEIGHT - headless: the screen of a taller phone, HEIGHT from 1280 (16:9, the default) "
        "to 1680 (21:9); a window takes its size from the window");
    std::vector<std::string> shots;
    app.add_option("--screenshot", shots,
                   "FRAME:PATH - write that frame as a PNG of the screen's size, 720 x 1280 unless --screen "
                   "says otherwise (headless too, no display needed)");

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& e) { // --help or --version
        // CLI::Success derives from CLI::ParseError, so this handler has to stand before the other
        // one, or asking for help would be reported as an error. exit() prints the text and
        // returns the code.
        return {std::nullopt, app.exit(e)};
    } catch (const CLI::ParseError& e) {
        std::cerr << "reelbay: " << e.what() << " (try --help)\n";
        return {std::nullopt, 2};
    }
    // The default is 600 too, so the value alone cannot show whether the option was typed.
    options.framesGiven = app.count("--frames") > 0;
    options.seedGiven = app.count("--seed") > 0;
    // Nine digits at most, so the page's ?seed= replays it too.
    if (!options.seedGiven)
        options.seed = std::random_device{}() % 1'000'000'000u;
    if (timeLeftOption->count() > 0)
        options.timeLeft = timeLeft;
    // The validator has already parsed this text once and thrown the result away; the second parse
    // keeps it.
    if (todayOption->count() > 0)
        options.today = CalendarDay::Parse(today);
    if (app.count("--screen") > 0) {
        const std::optional<int> height = ParseScreen(screen);
        if (!height) {
            std::cerr
                << "reelbay: --screen " << Log::Quote(screen, 24)
                << ": expected 720xHEIGHT with a height from 1280 to 1680, e.g. 720x1560 (try --help)\n";
            return {std::nullopt, 2};
        }
        // Tested after the height, so a malformed size is reported as such even without
        // --headless.
        if (!options.headless) {
            std::cerr << "reelbay: --screen: a window takes its size from the window; use --screen with "
                         "--headless (try --help)\n";
            return {std::nullopt, 2};
        }
        options.screenHeight = *height;
    }
    for (const std::string& shot : shots) {
        // Splits at the first colon, so the path may hold more: "120:a:b.png" is frame 120 and
        // path "a:b.png".
        auto colon = shot.find(':');
        uint64_t frame = 0;
        // Something must stand on both sides of the colon. With no colon at all, ok is false and
        // the loop below does not run.
        bool ok = colon != std::string::npos && colon > 0 && colon + 1 < shot.size();
        // std::stoull would accept leading blanks and a sign, so each character before the colon
        // is checked here.
        for (size_t i = 0; ok && i < colon; ++i)
            ok = shot[i] >= '0' && shot[i] <= '9';
        if (ok) {
            // Digits alone can still exceed 64 bits, in which case std::stoull throws.
            try {
                frame = std::stoull(shot.substr(0, colon));
            } catch (const std::exception&) {
                ok = false;
            }
        }
        if (!ok || frame == 0) {
            std::cerr << "reelbay: --screenshot " << shot
                      << ": expected FRAME:PATH with a frame from 1 (try --help)\n";
            return {std::nullopt, 2};
        }
        // A run with a last frame never reaches a later one: say so now, not never.
        if ((options.headless || options.framesGiven) && frame > options.frames) {
            std::cerr << "reelbay: --screenshot " << Log::Quote(shot, 60) << ": frame " << frame
                      << " is after the last frame, " << options.frames << " (try --help)\n";
            return {std::nullopt, 2};
        }
        options.screenshots.emplace_back(frame, shot.substr(colon + 1));
    }
    // An empty name would silently mean "no script" or "the usual folder": say so instead.
    for (const auto& [name, value] : {std::pair{"--input", &inputFile}, std::pair{"--data-dir", &dataDir},
                                      std::pair{"--balance-chart", &chart}}) {
        // The count separates an empty name that was typed from an option left out, since both
        // leave the string empty.
        if (app.count(name) > 0 && value->empty()) {
            std::cerr << "reelbay: " << name << ": the name is empty (try --help)\n";
            return {std::nullopt, 2};
        }
    }
    for (const std::string& name : skills) {
        const std::optional<BotSkill> skill = BotSkillNamed(name);
        if (!skill) {
            std::cerr << "reelbay: --bot-skill " << Log::Quote(name, 24)
                      << ": expected novice, casual or expert (try --help)\n";
            return {std::nullopt, 2};
        }
        // Repeats are dropped and the first-seen order stays: "novice,casual,novice" gives novice,
        // casual. The count of skills tested further down is therefore of different ones.
        if (std::find(options.botSkills.begin(), options.botSkills.end(), *skill) == options.botSkills.end())
            options.botSkills.push_back(*skill);
    }
    if (!chart.empty()) {
        std::string extension = std::filesystem::path(chart).extension().string();
        // Only this copy is lowered, so "Win.SVG" passes and the file keeps its name as typed. The
        // character goes in as unsigned char because std::tolower is undefined for negative
        // values.
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (extension != ".svg" && extension != ".png") {
            std::cerr << "reelbay: --balance-chart " << Log::Quote(chart, 60)
                      << ": expected a name ending in .svg or .png (try --help)\n";
            return {std::nullopt, 2};
        }
        options.balanceChart = chart;
    }
    // Reads balanceChart, so it has to come after the chart's name has been accepted and stored.
    if (!options.botSkills.empty() && !options.autoplay && !options.balance && !options.balanceChart) {
        std::cerr << "reelbay: --bot-skill: the bot plays only with --autoplay, --balance or --balance-chart "
                     "(try --help)\n";
        return {std::nullopt, 2};
    }
    // Several skills are fine once a report is asked for, even with --autoplay beside it.
    if (options.botSkills.size() > 1 && options.autoplay && !options.balance && !options.balanceChart) {
        std::cerr << "reelbay: --bot-skill: --autoplay plays one skill, not " << options.botSkills.size()
                  << " (try --help)\n";
        return {std::nullopt, 2};
    }
    // An unset optional means the option was not given; the empty names were refused above.
    if (!inputFile.empty())
        options.inputFile = inputFile;
    if (!dataDir.empty())
        options.dataDir = dataDir;
    return {options, 0};
}

// Skills named on the command line win, chart or not. Without any, a chart gets all four, one line
// each, and the plain report plays expert alone.
std::vector<BotSkill> BalanceSkills(const AppOptions& options) {
    if (!options.botSkills.empty())
        return options.botSkills;
    if (options.balanceChart)
        return {BotSkill::Random, BotSkill::Novice, BotSkill::Casual, BotSkill::Expert};
    return {BotSkill::Expert};
}

// Takes the first place that is set, treating an empty variable like a missing one. With
// XDG_DATA_HOME=/data the result is /data/reelbay, while a --data-dir is used as it stands with
// nothing appended. It only works out the path and creates no folder.
std::filesystem::path ResolveDataDir(const AppOptions& options) {
    if (options.dataDir)
        return *options.dataDir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "reelbay";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "reelbay";
    // With neither variable set, the folder depends on where the program was started.
    return std::filesystem::current_path() / "reelbay-data";
}

} // namespace reelbay
