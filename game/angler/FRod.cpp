#include "game/angler/FRod.h"

namespace reelbay {

void FRod::ResetStatics() {
    angle = 0.0f;
    anchorPosition = {};
    hookPosition = {};
    throwBonePosition = {};
    tapPosition = {};
    hasFish = false;
    fishType = 0;
    isHook = true;
    uiStarPosition = {};
    rodState = FRodStates::Waiting;
}

} // namespace reelbay
