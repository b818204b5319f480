/*
 * Plays levels with the bot and boils the runs down to one LevelBalance per level. RunBalance
 * numbers every pairing of level and seed as a job, and PlayLevelWithBot plays each in an engine
 * and scene of its own. Results go into slots fixed by job number, so the order in which threads
 * finish does not matter. The calling thread summarises a level once all its slots are filled. The
 * mutex guards the slots, their done flags and the first error, while next hands out jobs without
 * it.
 */
#include "app/BalanceReport.h"

#include "app/GameScene.h"
#include "engine/animation/SkeletonLibrary.h"
#include "engine/core/Engine.h"
#include "game/angler/FRod.h"
#include "game/session/LevelCatalogue.h"
#include "game/shared/SessionState.h"
#include "game/state/StarRules.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace reelbay {

// The return value tells only whether the scene was built: a lost run, or one that uses up its
// frames, still returns true with won false. The bot is made after Build because it needs the
// scene's rod.
bool PlayLevelWithBot(int level, uint64_t seed, const std::filesystem::path& dataRoot, BotRun& run,
                      std::string& error, const SkeletonLibrary* skeletons, BotSkill skill) {
    run = {};
    Engine engine(seed);
    GameScene scene(engine, dataRoot);
    if (skeletons)
        scene.UseSkeletons(*skeletons);
    if (!scene.Build(error))
        return false;
    const SessionState& session = SessionOf(engine);
    AutoplayBot bot(engine, *scene.Context().rod, skill, seed);
    engine.Step();
    scene.StartLevel(level);
    // The fade, the whole time limit and a margin for a catch that is still landing.
    const int frameLimit = static_cast<int>((240.0f + 20.0f) * 60.0f);
    // At most 260 * 60 = 15600 frames, so a level that reaches neither Win nor Lose still ends.
    for (int frame = 0; frame < frameLimit; ++frame) {
        bot.BeforeFrame();
        engine.Step();
        // This comes before the win check, so maxGameTime is filled in when the share of time left
        // is worked out: a win at 60 of 240 seconds leaves 0.75.
        if (session.uiState == UIStates::Game || session.uiState == UIStates::Win) {
            run.fishesMax = session.fishesMax;
            run.maxGameTime = session.maxGameTime;
        }
        run.seconds = session.gameTime;
        if (session.uiState == UIStates::Win) {
            run.won = true;
            run.threeStars = scene.Context().starRules->StarsFor(
                                 level, 1.0f - run.seconds / run.maxGameTime) == StarRules::kMostStars;
            break;
        }
        if (session.uiState == UIStates::Lose)
            break;
    }
    return true;
}

namespace {

LevelBalance Summarise(int level, const std::vector<BotRun>& runs) {
    LevelBalance result;
    result.level = level;
    std::vector<float> times;
    for (const BotRun& run : runs) {
        ++result.runs;
        result.fishesMax = run.fishesMax;
        result.maxGameTime = run.maxGameTime;
        if (run.won) {
            ++result.wins;
            result.threeStarWins += run.threeStars ? 1 : 0;
            times.push_back(run.seconds);
        }
    }
    if (!times.empty()) {
        std::sort(times.begin(), times.end());
        size_t n = times.size();
        // An even count averages the middle two: 50, 70, 90 and 110 give 80.
        result.medianSecondsToWin = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2.0f;
    }
    return result;
}

} // namespace

bool RunBalance(int first, int last, int seeds, int threads, const std::filesystem::path& dataRoot,
                const std::function<void(const LevelBalance&)>& progress, std::string& error,
                BotSkill skill) {
    // A range that ends before it starts gives no jobs. With first 3 and 5 seeds, job 7 is level 4
    // with seed 3.
    const int levels = std::max(0, last - first + 1);
    const int jobs = levels * seeds;
    // Job j is level first + j / seeds with seed 1 + j % seeds; its run lands in runs[j].
    std::vector<BotRun> runs(static_cast<size_t>(jobs));
    std::vector<char> done(static_cast<size_t>(jobs), 0);
    std::atomic<int> next{0};
    std::atomic<bool> failed{false};
    std::mutex mutex;
    std::condition_variable finished;
    std::string firstError;
    // Every run reads the same skeleton files: read them once.
    SkeletonLibrary skeletons;
    if (!skeletons.Read(dataRoot / "skeletons", &error))
        return false;

    // Plays job j and keeps its run; false once any job has failed.
    auto play = [&](int job) {
        BotRun run;
        std::string runError;
        const bool ok = PlayLevelWithBot(first + job / seeds, static_cast<uint64_t>(1 + job % seeds),
                                         dataRoot, run, runError, &skeletons, skill);
        // Taken only after the game is over, so games run side by side and only the bookkeeping
        // waits.
        std::lock_guard lock(mutex);
        if (!ok && !failed.exchange(true))
            firstError = runError;
        runs[static_cast<size_t>(job)] = run;
        done[static_cast<size_t>(job)] = 1;
        finished.notify_all();
        // Any failure makes this false for every later caller too, so each worker stops after the
        // game it is playing.
        return !failed;
    };

    // Reports, in order, every level whose runs are all in; called with `lock` held.
    int reported = 0;
    auto reportReadyLevels = [&](std::unique_lock<std::mutex>& lock) {
        while (reported < levels && !failed) {
            const auto begin = done.begin() + reported * seeds;
            if (!std::all_of(begin, begin + seeds, [](char d) { return d != 0; }))
                break;
            const std::vector<BotRun> levelRuns(runs.begin() + reported * seeds,
                                                runs.begin() + (reported + 1) * seeds);
            const int level = first + reported++;
            // The callback runs unlocked so that workers can go on storing results; levelRuns is a
            // copy for that reason. The loop then looks at the flags again under the lock, so a
            // level finished meanwhile is not missed.
            lock.unlock();
            progress(Summarise(level, levelRuns));
            lock.lock();
        }
    };

    // Starts unlocked because play locks the same mutex itself; holding it across play on this
    // thread would deadlock.
    std::unique_lock lock(mutex, std::defer_lock);
    if (threads <= 1) {
        for (int job = 0; job < jobs && play(job); ++job) {
            lock.lock();
            reportReadyLevels(lock);
            lock.unlock();
        }
    } else {
        std::vector<std::jthread> workers;
        for (int i = 0; i < std::min(threads, jobs); ++i)
            workers.emplace_back([&] {
                // The atomic increment gives each job to exactly one worker.
                for (int job = next++; job < jobs && play(job); job = next++) {
                }
            });
        lock.lock();
        while (reported < levels && !failed) {
            reportReadyLevels(lock);
            if (reported < levels && !failed)
                finished.wait(lock);
        }
        // Workers need the mutex to finish their last job, so it is released before the join.
        // After the join nothing writes firstError any more.
        lock.unlock();
        workers.clear(); // joins
    }
    if (failed) {
        error = firstError;
        return false;
    }
    return true;
}

} // namespace reelbay
