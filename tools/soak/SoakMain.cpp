// The soak: the autoplay bot plays levels 1 to 50 over and over, for as many minutes of game
// time as asked, with the game's invariants checked after every frame. It goes through the
// game's own screens: the result panel's map button, the map, a level started as its star
// starts it. Memory is printed as it goes, and the heap held on the map between levels must
// not rise steadily over the second half of the run (--growth-limit).
//
//   reelbay_soak [--minutes M] [--seed N] [--skip NAME,...] [--rest-limit S] [--report-every M]
//                [--growth-limit BYTES] [--warm-up M]

#include "app/AutoplayBot.h"
#include "app/GameScene.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "game/angler/FRod.h"
#include "game/session/GameState.h"
#include "game/session/LevelCatalogue.h"
#include "game/shared/SessionState.h"
#include "game/state/PlayerCoins.h"
#include "tools/soak/HeapGrowth.h"
#include "tools/soak/SoakInvariants.h"
#include "ui/framework/Fader.h"
#include "ui/game/GameUI.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <utility>

using namespace reelbay;

namespace {

struct SoakOptions {
    double minutes = 20.0;
    uint64_t seed = 1;
    std::set<std::string> skipped;
    // From a throw back to rest took at most 7.4 s over 10 hours of game time (a drag, then the
    // bucket); twice that leaves room for other seeds, while a stuck line or bear shows at once.
    float restLimitSeconds = 15.0f;
    double reportEveryMinutes = 10.0;
    // Steady heap growth fails the soak: bytes per game minute, measured after the warm-up.
    double growthLimitBytesPerMinute = 1536.0;
    // Caches and bounded logs fill early; growth that is still there in the second half is not
    // a warm-up. Negative: half the run.
    double warmUpMinutes = -1.0;
    bool verbose = false;
};

// The process's resident memory now and at its peak, in kB, from /proc/self/status.
struct Memory {
    long rssKb = 0;
    long peakKb = 0;
};

Memory ReadMemory() {
    Memory memory;
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        std::istringstream fields(line);
        std::string key;
        long kb = 0;
        fields >> key >> kb;
        if (key == "VmRSS:")
            memory.rssKb = kb;
        else if (key == "VmHWM:")
            memory.peakKb = kb;
    }
    return memory;
}

// Steps the game from screen to screen as a player would, and counts what happened.
class SoakDriver {
public:
    SoakDriver(Engine& target, GameScene& game)
        : engine(target), scene(game), bot(target, *game.Context().rod) {}

    // Before each frame: play the level, or press the next button once its screen is up.
    void BeforeFrame() {
        const UIStates state = SessionOf(engine).uiState;
        const bool fading = scene.Context().fader->Object().ActiveSelf();
        switch (phase) {
        case Phase::Map:
            // A moment on the map, as a player looks for the next star.
            if (state == UIStates::SelectLevel && !fading && ++framesOnScreen >= kFramesOnScreen) {
                mapVisitAfter = level;
                level = level % scene.Context().levels->HighestLevel() + 1;
                scene.StartLevel(level);
                phase = Phase::Playing;
                framesOnScreen = 0;
            }
            break;
        case Phase::Playing:
            bot.BeforeFrame();
            // The result panel is up once the session pauses on a result.
            if ((state == UIStates::Win || state == UIStates::Lose) && SessionOf(engine).isPaused &&
                ++framesOnScreen >= kFramesOnScreen) {
                won = state == UIStates::Win;
                ++(won ? wins : losses);
                // What the panel's map button does when tapped.
                GameUI& panel = *engine.Find("GameUI")->GetComponent<GameUI>();
                won ? panel.OnResultWinMenuButtonClick() : panel.OnResultLoseMenuButtonClick();
                phase = Phase::Map;
                framesOnScreen = 0;
            }
            break;
        }
    }

    // The level played before the map visit of this frame, once; 0 when there is none.
    int TakeMapVisit() { return std::exchange(mapVisitAfter, 0); }

    int Level() const { return level; }
    int Wins() const { return wins; }
    int Losses() const { return losses; }

private:
    enum class Phase { Map, Playing };
    static constexpr int kFramesOnScreen = 60;

    Engine& engine;
    GameScene& scene;
    AutoplayBot bot;
    Phase phase = Phase::Map;
    int framesOnScreen = 0;
    int level = 0;
    int mapVisitAfter = 0;
    bool won = false;
    int wins = 0;
    int losses = 0;
};

bool ParseOptions(int argc, char** argv, SoakOptions& options, int& exitCode) {
    CLI::App app{"Reel Bay soak: the bot cycles all 50 levels for hours of game time, checking the game's "
                 "invariants every frame"};
    app.set_help_flag("-h,--help", "Show this help and exit");
    app.add_option("--minutes", options.minutes, "Minutes of game time to play (default 20)")
        ->check(CLI::Range(0.01, 100000.0));
    app.add_option("--seed", options.seed, "Seed of the random source (default 1)");
    std::vector<std::string> skipped;
    std::string names;
    for (const std::string& name : SoakInvariants::Names())
        names += (names.empty() ? "" : ", ") + name;
    app.add_option("--skip", skipped, "Invariants not to check, comma-separated: " + names)
        ->delimiter(',')
        ->check(CLI::IsMember(SoakInvariants::Names()));
    app.add_option("--rest-limit", options.restLimitSeconds,
                   "Game seconds the bear and the rod may stay away from rest (default 15)")
        ->check(CLI::Range(1.0f, 3600.0f));
    app.add_option("--report-every", options.reportEveryMinutes,
                   "Print a progress line every this many minutes of game time (default 10)")
        ->check(CLI::Range(0.01, 100000.0));
    app.add_option("--growth-limit", options.growthLimitBytesPerMinute,
                   "Heap growth that fails the soak, in bytes per game minute (default 1536)")
        ->check(CLI::Range(0.0, 1e9));
    app.add_option("--warm-up", options.warmUpMinutes,
                   "Game minutes before heap growth is measured (default: half the run)")
        ->check(CLI::Range(0.0, 100000.0));
    app.add_flag("--verbose", options.verbose, "Show the game's log on the console");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        exitCode = e.get_exit_code() == 0 ? 0 : 2;
        if (e.get_exit_code() == 0)
            std::cout << app.help();
        else
            std::cerr << "reelbay_soak: " << e.what() << '\n';
        return false;
    }
    options.skipped.insert(skipped.begin(), skipped.end());
    if (options.warmUpMinutes < 0)
        options.warmUpMinutes = options.minutes / 2;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    SoakOptions options;
    int exitCode = 0;
    if (!ParseOptions(argc, argv, options, exitCode))
        return exitCode;
    Log::InitConsole();
    Log::SetConsoleQuiet(!options.verbose);

    Engine engine(options.seed);
    GameScene scene(engine, GameScene::DefaultDataRoot());
    std::string error;
    if (!scene.Build(error)) {
        std::cerr << "reelbay_soak: " << error << '\n';
        return 2;
    }
    SoakDriver driver(engine, scene);
    SoakInvariants invariants(scene, options.restLimitSeconds, options.skipped);

    const auto begin = std::chrono::steady_clock::now();
    const double gameSecondsToRun = options.minutes * 60.0;
    const double reportEverySeconds = options.reportEveryMinutes * 60.0;
    double gameSeconds = 0.0;
    double nextReport = reportEverySeconds;
    HeapGrowth heap;
    size_t peakObjects = 0;
    size_t peakSequences = 0;
    auto progressLine = [&](const char* what) {
        const Memory memory = ReadMemory();
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        std::printf(
            "soak %s: %.1f min of game time, %llu frames, %.1f s wall; level %d; %d won, %d lost; "
            "%zu objects (peak %zu), %zu sequences (peak %zu); rss %.1f MB (peak %.1f MB); longest away "
            "from rest %.1f s; furthest past a border %.3f; heap %.1f MB, %+.0f bytes per game minute\n",
            what, gameSeconds / 60.0, static_cast<unsigned long long>(engine.GetTime().FrameCount()), wall,
            driver.Level(), driver.Wins(), driver.Losses(), engine.ObjectCount(), peakObjects,
            engine.Sequences().RunningCount(), peakSequences, static_cast<double>(memory.rssKb) / 1024.0,
            static_cast<double>(memory.peakKb) / 1024.0,
            static_cast<double>(invariants.LongestAwayFromRestSeconds()),
            static_cast<double>(invariants.LongestBorderOvershoot()),
            static_cast<double>(HeapGrowth::HeapInUse()) / 1048576.0,
            heap.BytesPerMinute(options.warmUpMinutes));
        std::fflush(stdout);
    };

    while (gameSeconds < gameSecondsToRun) {
        driver.BeforeFrame();
        engine.Step();
        // Paused time does not count: the soak is about game time played.
        gameSeconds += engine.GetTime().DeltaTime();
        peakObjects = std::max(peakObjects, engine.ObjectCount());
        peakSequences = std::max(peakSequences, engine.Sequences().RunningCount());
        bool ok = invariants.CheckFrame(error);
        if (const int played = driver.TakeMapVisit(); ok && played > 0) {
            ok = invariants.CheckMapVisit(played, error);
            heap.Sample(gameSeconds / 60.0);
        }
        if (!ok) {
            std::printf("soak FAILED at frame %llu, level %d, seed %llu: %s\n",
                        static_cast<unsigned long long>(engine.GetTime().FrameCount()), driver.Level(),
                        static_cast<unsigned long long>(options.seed), error.c_str());
            progressLine("stopped");
            return 1;
        }
        if (gameSeconds >= nextReport) {
            progressLine("progress");
            nextReport += reportEverySeconds;
        }
    }
    // A leak shows as a slope: every map visit holds the same things.
    if (const double growth = heap.BytesPerMinute(options.warmUpMinutes);
        growth > options.growthLimitBytesPerMinute) {
        std::printf("soak FAILED: the heap grew %.0f bytes per game minute over %zu map visits after the "
                    "first %.0f minutes (limit %.0f)\n",
                    growth, heap.SampleCount(), options.warmUpMinutes, options.growthLimitBytesPerMinute);
        progressLine("stopped");
        return 1;
    }
    progressLine("passed");
    return 0;
}
