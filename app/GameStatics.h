#pragma once

namespace reelbay {

// Puts every process-wide value of the game (the statics of GameState, Bear, FRod, Save, the
// map and the services) back to its initial value. Tests call it in their fixture, so no test
// depends on another.
void ResetAllStatics();

} // namespace reelbay
