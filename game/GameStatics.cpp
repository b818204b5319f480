/*
 * Resets the class-wide state of the game, service and level map classes from one place, by
 * calling each listed class's own ResetStatics in a fixed order. It keeps no state and does no
 * resetting itself, so what is cleared is decided in those classes. A class is covered only if it
 * is called here: one that gains static state needs a ResetStatics of its own and a line in this
 * list.
 */
#include "game/GameStatics.h"

#include "game/angler/Bear.h"
#include "game/angler/FRod.h"
#include "game/angler/Rope.h"
#include "game/sealife/MainMenuFRod.h"
#include "game/sealife/SecondaryFishes.h"
#include "game/sealife/SpawnFishes.h"
#include "game/sealife/SpawnSecondary.h"
#include "game/session/GameState.h"
#include "game/state/Save.h"
#include "services/ads/AdsPlugin.h"
#include "services/ads/ISAdsProvider.h"
#include "services/ads/InitializationCheck.h"
#include "services/analytics/AnalyticsController.h"
#include "services/sdk/AdNetworkSdk.h"
#include "services/sdk/AttributionSdk.h"
#include "services/sdk/EventAnalyticsSdk.h"
#include "services/sdk/MediationSdk.h"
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
    AdsPlugin::ResetStatics();
    ISAdsProvider::ResetStatics();
    InitializationCheck::ResetStatics();
    MediationSdk::ResetStatics();
    AdNetworkSdk::ResetStatics();
    EventAnalyticsSdk::ResetStatics();
    AttributionSdk::ResetStatics();
    SelectLevelBear::ResetStatics();
    SelectLevelStars::ResetStatics();
    MainMenuFRod::ResetStatics();
}

} // namespace reelbay
