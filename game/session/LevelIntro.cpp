#include "game/session/LevelIntro.h"

#include "engine/core/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "game/angler/AnglerState.h"
#include "game/shared/SessionState.h"

namespace reelbay {

void LevelIntro::LevelStarted() {
    const SessionState& session = SessionOf(GetEngine());
    ++levelStarts;
    firstPlay =
        session.currentLevel == 1 && session.maxLevel <= 1 && !GetEngine().Store().HasKey(kFirstCatchKey);
    thrown = false;
    caught = false;
}

void LevelIntro::Update() {
    const SessionState& session = SessionOf(GetEngine());
    // The tap asks the bear to throw, and the bear hands the hook to the rod: either is the throw.
    const AnglerState& angler = AnglerOf(GetEngine());
    if (!thrown && session.uiState == UIStates::Game &&
        (angler.bearState == bearStates::ThrowHook || angler.rodState != FRodStates::Waiting))
        thrown = true;
    if (!firstPlay)
        return;
    if (!caught && session.uiState == UIStates::Game && session.fishesCurrent > 0) {
        caught = true;
        GetEngine().Store().SetInt(kFirstCatchKey, 1);
    }
}

} // namespace reelbay
