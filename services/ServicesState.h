#pragma once

#include "engine/core/ComponentRef.h"
#include "engine/core/Engine.h"
#include "services/ads/InitializationCheck.h"
#include "services/sdk/AttributionSdk.h"
#include "services/sdk/EventAnalyticsSdk.h"

#include <string>

namespace reelbay {

class AdNetworkSdk;
class AdsPlugin;
class AnalyticsController;
class MediationSdk;

// The services' singletons and the SDK stand-ins' own state. One per running game, in its
// engine's context (the scene emplaces it before anything wakes); each singleton is the first
// of its kind created in that game.
struct ServicesState {
    ComponentRef<AdsPlugin> adsPlugin;
    ComponentRef<AnalyticsController> analyticsController;
    ComponentRef<MediationSdk> mediationSdk;
    ComponentRef<AdNetworkSdk> adNetworkSdk;

    // The mediation SDK's application key: a setting the assembly reads at run time.
    std::string applicationKey;
    InitializationCheck initializationCheck;

    EventAnalyticsSdk eventAnalyticsSdk;
    AttributionSdks attributionSdks;
};

// The services of the game running on `engine`.
inline ServicesState& ServicesOf(const Engine& engine) {
    return engine.Context().Get<ServicesState>();
}

} // namespace reelbay
