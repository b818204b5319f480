/*
 * Turns vertical sync off and targets 60 frames per second on start.
 */
#include "game/session/SetupFrameRate.h"

#include "engine/core/Time.h"

namespace reelbay {

void SetupFrameRate::Start() {
    GetTime().SetVSyncCount(0);
    GetTime().SetTargetFrameRate(60);
}

} // namespace reelbay
