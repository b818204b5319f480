/*
 * On each enable, picks an index, destroys the background left from the level before, instantiates
 * the chosen one and has its BackFish build the fish pool. The choice reads the level number from
 * the session state, so that must be up to date before the object is switched on.
 */
#include "game/sealife/BackgroundGameController.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "game/sealife/BackFish.h"
#include "game/session/GameState.h"
#include "game/shared/SessionState.h"

namespace reelbay {

void BackgroundGameController::OnEnable() {
    SessionState& session = SessionOf(GetEngine());
    Log::Info("BackgroundGameController: level {}, fixed background index {}", session.currentLevel,
              session.currentLevel - 1);
    ChooseIndex();

    if (lastBack) {
        lastBack->Object().Destroy();
        lastBack = nullptr;
    }

    const int count = static_cast<int>(backgrounds.size());
    // The index may come from designer data or straight from the level number, so it is checked
    // here: level 0 gives -1 and ends in the error. The old background is already gone by then.
    if (currentIndexBack < 0 || currentIndexBack >= count || !backgrounds[currentIndexBack]) {
        Log::Error("BackgroundGameController: no background at index {} (backgrounds holds {})",
                   currentIndexBack, count);
        return;
    }
    SceneObject& instance =
        GetEngine().Instantiate(*backgrounds[currentIndexBack], {0.0f, 0.0f, 0.0f}, Quaternion::Identity());
    lastBack = instance.GetComponent<BackFish>();
    Log::Info("BackgroundGameController: CurIndex: {}  LastIndex: {}  ObjSpawnName: {}", currentIndexBack,
              lastIndexBack, instance.Name());
    if (!lastBack) {
        // Nothing would remove it at the next level start, so it does not stay.
        Log::Error("BackgroundGameController: background \"{}\" has no BackFish", instance.Name());
        instance.Destroy();
        return;
    }
    lastBack->InstantiateFishesPool();
    instance.SetParent(parentToBack.Get());
}

void BackgroundGameController::ChooseIndex() {
    SessionState& session = SessionOf(GetEngine());
    if (backSpawn == BackSpawnEnum::SetIndexBack) {
        lastIndexBack = currentIndexBack;
        return;
    }
    const int designed = session.currentLevel - 1;
    // Level 7 reads entry 6. A missing entry or a negative one falls through to the rules below.
    // Setting both indices equal makes a random level that follows draw afresh.
    if (designed >= 0 && designed < static_cast<int>(designedBackgrounds.size()) &&
        designedBackgrounds[static_cast<size_t>(designed)] >= 0) {
        currentIndexBack = designedBackgrounds[static_cast<size_t>(designed)];
        lastIndexBack = currentIndexBack;
        return;
    }
    if (session.currentLevel < kFixedLevels + 1) {
        currentIndexBack = session.currentLevel - 1;
        return;
    }
    // No draw when the index already differs from the last random one: the level then shows
    // the background left from the level before.
    const int count = static_cast<int>(backgrounds.size());
    // With a single background no usable draw can differ from the last one, and the cap is what
    // ends the loop.
    for (int draw = 0; draw < kMaxRandomDraws && currentIndexBack == lastIndexBack; ++draw)
        currentIndexBack = GetRandom().Range(0, count);
    if (currentIndexBack == lastIndexBack)
        Log::Error("BackgroundGameController: BrakRandom: {} draws gave background {} again; it stays",
                   kMaxRandomDraws, currentIndexBack);
    lastIndexBack = currentIndexBack;
}

} // namespace reelbay
