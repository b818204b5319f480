#pragma once

#include "game/angler/AnglerState.h"

namespace reelbay {

// For tests that put the angler in a state without playing up to it (a hook already down, a
// creature already on the line). Game code has no such door: it asks the bear and the rod.
struct AnglerStateTestAccess {
    static AnglerState& Of(const Engine& engine) { return AnglerStateStore::Writable(engine); }
};

} // namespace reelbay
