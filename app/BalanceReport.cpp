#include "app/BalanceReport.h"

#include "app/AutoplayBot.h"
#include "app/GameScene.h"
#include "app/GameStatics.h"
#include "engine/core/Engine.h"
#include "game/session/GameState.h"

#include <algorithm>

namespace reelbay {

bool PlayLevelWithBot(int level, uint64_t seed, const std::filesystem::path& dataRoot, BotRun& run,
                      std::string& error) {
    ResetAllStatics();
    run = {};
    {
        Engine engine(seed);
        GameScene scene(engine, dataRoot);
        if (!scene.Build(error)) {
            ResetAllStatics();
            return false;
        }
        AutoplayBot bot(engine, *scene.Context().rod);
        engine.Step();
        scene.StartLevel(level);
        // The fade, the whole time limit and a margin for a catch that is still landing.
        const int frameLimit = static_cast<int>((240.0f + 20.0f) * 60.0f);
        for (int frame = 0; frame < frameLimit; ++frame) {
            bot.BeforeFrame();
            engine.Step();
            if (GameState::uiState == UIStates::Game || GameState::uiState == UIStates::Win) {
                run.fishesMax = GameState::fishesMax;
                run.maxGameTime = GameState::maxGameTime;
            }
            run.seconds = GameState::gameTime;
            if (GameState::uiState == UIStates::Win) {
                run.won = true;
                break;
            }
            if (GameState::uiState == UIStates::Lose)
                break;
        }
    }
    ResetAllStatics();
    return true;
}

bool RunBalance(int first, int last, int seeds, const std::filesystem::path& dataRoot,
                const std::function<void(const LevelBalance&)>& progress, std::string& error) {
    for (int level = first; level <= last; ++level) {
        LevelBalance result;
        result.level = level;
        std::vector<float> times;
        for (int seed = 1; seed <= seeds; ++seed) {
            BotRun run;
            if (!PlayLevelWithBot(level, static_cast<uint64_t>(seed), dataRoot, run, error))
                return false;
            ++result.runs;
            result.fishesMax = run.fishesMax;
            result.maxGameTime = run.maxGameTime;
            if (run.won) {
                ++result.wins;
                times.push_back(run.seconds);
            }
        }
        if (!times.empty()) {
            std::sort(times.begin(), times.end());
            size_t n = times.size();
            result.medianSecondsToWin = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2.0f;
        }
        progress(result);
    }
    return true;
}

} // namespace reelbay
