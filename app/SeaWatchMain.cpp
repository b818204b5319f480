// reelbay_sea_watch: how full the sea looks to a player, level by level. The autoplay bot
// plays every level over several seeds (or, with --idle, nobody throws and the level runs to
// its time limit); for each level the tool prints the longest stretch with no fish on screen
// (worst over the seeds) and the share of playing frames with three or more fish on screen
// (over all seeds).

#include "app/GameScene.h"
#include "app/SeaWatch.h"
#include "engine/animation/SkeletonLibrary.h"
#include "engine/base/Log.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

using namespace reelbay;

int main(int argc, char** argv) {
    CLI::App app{"Plays every level with the bot and reports the fish on screen"};
    int first = 1, last = 50, seeds = 20;
    int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    app.add_option("--first", first, "First level")->check(CLI::Range(1, 1000));
    app.add_option("--last", last, "Last level")->check(CLI::Range(1, 1000));
    app.add_option("--seeds", seeds, "Runs per level, seeds 1..K")->check(CLI::Range(1, 10000));
    app.add_option("--threads", threads, "Threads to play on")->check(CLI::Range(1, 256));
    bool idle = false;
    app.add_flag("--idle", idle, "Nobody throws: every level runs to its time limit");
    CLI11_PARSE(app, argc, argv);
    Log::SetConsoleQuiet(true);

    const std::filesystem::path dataRoot = GameScene::DefaultDataRoot();
    std::string error;
    SkeletonLibrary skeletons;
    if (!skeletons.Read(dataRoot / "skeletons", &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    const int levels = std::max(0, last - first + 1);
    const int jobs = levels * seeds;
    std::vector<SeaWatch> watches(static_cast<size_t>(jobs));
    std::vector<std::string> errors(static_cast<size_t>(jobs));
    std::atomic<int> next{0};
    {
        std::vector<std::jthread> workers;
        for (int i = 0; i < std::min(threads, jobs); ++i)
            workers.emplace_back([&] {
                for (int job = next++; job < jobs; job = next++) {
                    const auto j = static_cast<size_t>(job);
                    if (!WatchLevel(first + job / seeds, static_cast<uint64_t>(1 + job % seeds), !idle,
                                    dataRoot, watches[j], errors[j], &skeletons))
                        next = jobs;
                }
            });
    }
    for (const std::string& e : errors)
        if (!e.empty()) {
            std::fprintf(stderr, "%s\n", e.c_str());
            return 1;
        }
    std::printf("level  worst gap (s)  frames with >= 3 fish  wins\n");
    float worstOfAll = 0.0f;
    for (int l = 0; l < levels; ++l) {
        float worst = 0.0f;
        long frames = 0, withThree = 0;
        int wins = 0;
        for (int s = 0; s < seeds; ++s) {
            const SeaWatch& w = watches[static_cast<size_t>(l * seeds + s)];
            worst = std::max(worst, w.longestGapSeconds);
            frames += w.frames;
            withThree += w.framesWithThree;
            wins += w.won ? 1 : 0;
        }
        worstOfAll = std::max(worstOfAll, worst);
        std::printf("%5d  %13.2f  %20.1f %%  %d/%d\n", first + l, worst,
                    frames ? 100.0 * static_cast<double>(withThree) / static_cast<double>(frames) : 0.0, wins,
                    seeds);
    }
    std::printf("worst gap over all levels: %.2f s\n", worstOfAll);
    return 0;
}
