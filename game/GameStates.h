#pragma once

#include "engine/core/Engine.h"
#include "game/angler/AnglerState.h"
#include "game/session/MapState.h"
#include "game/shared/SeaState.h"
#include "game/shared/SessionState.h"

namespace reelbay {

// Gives `engine` fresh game state: the session's, the angler's, the sea's and the map's values
// at their initial values. Existing ones are set back in place, so whatever refers to them
// stays valid. The scene does this before anything wakes; a test that builds components by
// hand does it first.
inline void EmplaceGameStates(Engine& engine) {
    EngineContext& context = engine.Context();
    context.Emplace<SessionState>() = SessionState{};
    AnglerStateStore::Fresh(context);
    context.Emplace<SeaState>() = SeaState{};
    context.Emplace<MapState>() = MapState{};
}

} // namespace reelbay
