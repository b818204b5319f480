/*
 * Plays one level in an engine and scene of its own, frame by frame, and records how well the sea
 * is stocked with fish. The result is false only when the scene cannot be built; a level still
 * undecided at the frame limit returns true as well.
 */
#include "app/SeaWatch.h"

#include "app/AutoplayBot.h"
#include "app/GameScene.h"
#include "app/StateReport.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/angler/FRod.h"
#include "game/shared/SessionState.h"

#include <algorithm>

namespace reelbay {

bool WatchLevel(int level, uint64_t seed, bool bot, const std::filesystem::path& dataRoot, SeaWatch& watch,
                std::string& error, const SkeletonLibrary* skeletons) {
    // Cleared first, so a failed build leaves no figures from an earlier run.
    watch = {};
    Engine engine(seed);
    GameScene scene(engine, dataRoot);
    if (skeletons)
        scene.UseSkeletons(*skeletons);
    if (!scene.Build(error))
        return false;
    const SessionState& session = SessionOf(engine);
    AutoplayBot player(engine, *scene.Context().rod);
    engine.Step();
    scene.StartLevel(level);
    const float dt = static_cast<float>(Time::kDefaultFrameTime);
    // The fade, the longest time limit and a margin for a catch that is still landing.
    const int frameLimit = static_cast<int>((240.0f + 20.0f) * 60.0f);
    float gap = 0.0f;
    for (int frame = 0; frame < frameLimit; ++frame) {
        if (bot)
            player.BeforeFrame();
        engine.Step();
        if (session.uiState == UIStates::Win || session.uiState == UIStates::Lose) {
            watch.won = session.uiState == UIStates::Win;
            break;
        }
        // Frames outside running play are not counted, and they neither lengthen nor end a gap.
        if (session.uiState != UIStates::Game || !session.isRunningTime)
            continue;
        const int fish = FishOnScreen(engine);
        ++watch.frames;
        if (fish >= 3)
            ++watch.framesWithThree;
        // Ten empty frames add up to ten times `dt`; the next fish resets the gap to 0, while the
        // longest is kept.
        gap = fish == 0 ? gap + dt : 0.0f;
        watch.longestGapSeconds = std::max(watch.longestGapSeconds, gap);
    }
    return true;
}

} // namespace reelbay
