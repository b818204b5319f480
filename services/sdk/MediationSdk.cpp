#include "services/sdk/MediationSdk.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace reelbay {

void MediationSdk::Awake() {
    ServicesState& services = ServicesOf(GetEngine());
    if (!services.mediationSdk)
        services.mediationSdk = this;
}

void MediationSdk::OnDestroy() {
    Unregister();
}

double MediationSdk::Now() const {
    return GetTime().RealTimeSinceStartPrecise();
}

bool MediationSdk::IsValidAppKey(const std::string& appKey) {
    return appKey.size() == 9 && std::all_of(appKey.begin(), appKey.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

void MediationSdk::Init(const std::string& appKey, const std::vector<MediationAdUnit>& adUnits) {
    ++initCalls;
    if (initialized || initDue) {
        Log::Info("MediationSdk: already initialising; Init ignored");
        return;
    }
    if (!IsValidAppKey(appKey)) {
        // The key is a secret: say what is wrong with it, never what it is.
        if (!keyProblemLogged) {
            keyProblemLogged = true;
            if (appKey.empty())
                Log::Warn("MediationSdk: no application key set (mediationAppKey in services.json or "
                          "REELBAY_MEDIATION_APP_KEY); ads stay off");
            else
                Log::Error(
                    "MediationSdk: the application key setting is not 9 lower-case hexadecimal digits; "
                    "ads stay off");
        }
        return;
    }
    auto has = [&adUnits](MediationAdUnit unit) {
        return std::find(adUnits.begin(), adUnits.end(), unit) != adUnits.end();
    };
    interstitialUnit = has(MediationAdUnit::Interstitial);
    rewardedUnit = has(MediationAdUnit::RewardedVideo);
    initDue = Now() + initializationDelay;
}

void MediationSdk::LoadInterstitial() {
    if (interstitialReady || loadDue)
        return;
    ++loadRequests;
    loadFailsNotInitialised = !initialized || !interstitialUnit;
    loadDue = Now() + (loadFailsNotInitialised ? 0.0 : loadDelay);
}

void MediationSdk::LoadRewardedVideo() {
    if (rewardedReady || rewardedLoadDue || rewardedCloseDue)
        return;
    ++rewardedLoadRequests;
    rewardedLoadFailsNotInitialised = !initialized || !rewardedUnit;
    rewardedLoadDue = Now() + (rewardedLoadFailsNotInitialised ? 0.0 : loadDelay);
}

void MediationSdk::ShowRewardedVideo() {
    if (rewardedCloseDue)
        return;
    rewardedWatched = rewardedReady && !rewardedVideosClosedEarly;
    rewardedCloseDue = Now() + (rewardedReady ? rewardedVideoLength : 0.0);
    rewardedReady = false;
}

void MediationSdk::Update() {
    const double now = Now();
    if (initDue && now >= *initDue) {
        initDue.reset();
        initialized = true;
        Log::Info("MediationSdk: initialisation completed");
        onInitializationCompleted.Invoke();
    }
    if (loadDue && now >= *loadDue) {
        loadDue.reset();
        if (loadFailsNotInitialised)
            onInterstitialLoadFailed.Invoke(kNotInitialised,
                                            "the SDK is not initialised for full-screen ads");
        else if (loadsFail)
            onInterstitialLoadFailed.Invoke(kNoFill, "No ads to show");
        else
            interstitialReady = true;
    }
    if (rewardedLoadDue && now >= *rewardedLoadDue) {
        rewardedLoadDue.reset();
        if (rewardedLoadFailsNotInitialised)
            onRewardedVideoLoadFailed.Invoke(kNotInitialised, "the SDK is not initialised for rewarded ads");
        else if (loadsFail)
            onRewardedVideoLoadFailed.Invoke(kNoFill, "No ads to show");
        else
            rewardedReady = true;
    }
    if (rewardedCloseDue && now >= *rewardedCloseDue) {
        rewardedCloseDue.reset();
        onRewardedVideoClosed.Invoke(rewardedWatched);
    }
}

void MediationSdk::Unregister() {
    ServicesState* services = GetEngine().Context().Find<ServicesState>();
    if (services && services->mediationSdk == this)
        services->mediationSdk = nullptr;
}

} // namespace reelbay
