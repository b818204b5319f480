#include "game/GameStatics.h"

#include "game/angler/Bear.h"
#include "game/angler/FRod.h"
#include "game/sealife/SecondaryFishes.h"
#include "game/sealife/SpawnFishes.h"
#include "game/sealife/SpawnSecondary.h"
#include "game/angler/Rope.h"
#include "game/sealife/MainMenuFRod.h"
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
    SecondaryFishes::ResetStatics();
    SpawnFishes::ResetStatics();
    SpawnSecondary::ResetStatics();
    Rope::ResetStatics();
    Save::ResetStatics();
    AnalyticsController::ResetStatics();
    SelectLevelBear::ResetStatics();
    SelectLevelStars::ResetStatics();
    MainMenuFRod::ResetStatics();
}

} // namespace reelbay
