#include "game/GameStatics.h"

#include "game/angler/Bear.h"
#include "game/angler/FRod.h"
#include "game/session/GameState.h"
#include "game/state/Save.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/levelmap/SelectLevelBear.h"
#include "ui/levelmap/SelectLevelStars.h"

namespace reelbay {

void ResetAllStatics() {
    GameState::ResetStatics();
    Bear::ResetStatics();
    FRod::ResetStatics();
    Save::ResetStatics();
    AnalyticsController::ResetStatics();
    SelectLevelBear::ResetStatics();
    SelectLevelStars::ResetStatics();
}

} // namespace reelbay
