#pragma once

#include "engine/core/Engine.h"
#include "game/angler/AnglerState.h"
#include "game/sealife/SeaState.h"
#include "game/session/MapState.h"
#include "game/session/SessionState.h"

namespace reelbay {

// Gives `engine` fresh game state: the session's, the angler's, the sea's and the map's values
// at their initial values (existing ones are replaced). The scene does this before anything
// wakes; a test that builds components by hand does it first.
inline void EmplaceGameStates(Engine& engine) {
    EngineContext& context = engine.Context();
    context.Emplace<SessionState>();
    context.Emplace<AnglerState>();
    context.Emplace<SeaState>();
    context.Emplace<MapState>();
}

} // namespace reelbay
