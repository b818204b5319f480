/*
 * Plays the ad SDK's part on a clock: Init and the load and show calls only note a due time in an
 * optional, and Update turns a due time that has passed into a state change or a notification. An
 * empty optional means nothing is pending. A load can succeed only if it was asked for after
 * initialisation completed and its unit was named at Init. Awake and Unregister keep the shared
 * ServicesState pointer to a single instance.
 */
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
    // A rejected key sets neither of these, so a later Init with a good key still goes through.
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
    interstitial.unit = has(MediationAdUnit::Interstitial);
    rewarded.unit = has(MediationAdUnit::RewardedVideo);
    initDue = Now() + initializationDelay;
}

void MediationSdk::RequestLoad(AdLoad& load) {
    if (load.ready || load.due)
        return;
    ++load.requests;
    // Decided now, not when the load ends: with Init at 10.0 s and a 0.5 s delay, a load asked for
    // at 10.2 s fails on the next Update instead of waiting for 10.5.
    load.failsNotInitialised = !initialized || !load.unit;
    load.due = Now() + (load.failsNotInitialised ? 0.0 : loadDelay);
}

void MediationSdk::FinishLoad(AdLoad& load, double now, const SdkListeners<int, const std::string&>& failed,
                              const char* kind) {
    if (!load.due || now < *load.due)
        return;
    // Cleared before the listeners run, since RequestLoad ignores a load that has a due time and a
    // listener may ask again at once.
    load.due.reset();
    if (load.failsNotInitialised)
        failed.Invoke(kNotInitialised, std::string("the SDK is not initialised for ") + kind);
    else if (loadsFail)
        failed.Invoke(kNoFill, "No ads to show");
    else
        load.ready = true;
}

void MediationSdk::LoadInterstitial() {
    RequestLoad(interstitial);
}

void MediationSdk::LoadRewardedVideo() {
    if (!rewardedCloseDue) // the one playing is replaced once it closes
        RequestLoad(rewarded);
}

void MediationSdk::ShowRewardedVideo() {
    if (rewardedCloseDue)
        return;
    // The outcome is fixed here, while `ready` still tells whether there was an ad to play.
    rewardedWatched = rewarded.ready && !rewardedVideosClosedEarly;
    rewardedCloseDue = Now() + (rewarded.ready ? rewardedVideoLength : 0.0);
    rewarded.ready = false;
}

void MediationSdk::Update() {
    const double now = Now();
    if (initDue && now >= *initDue) {
        initDue.reset();
        // Set before the notification, so that a load requested by a listener is not refused as
        // uninitialised.
        initialized = true;
        Log::Info("MediationSdk: initialisation completed");
        onInitializationCompleted.Invoke();
    }
    FinishLoad(interstitial, now, onInterstitialLoadFailed, "full-screen ads");
    FinishLoad(rewarded, now, onRewardedVideoLoadFailed, "rewarded ads");
    if (rewardedCloseDue && now >= *rewardedCloseDue) {
        rewardedCloseDue.reset();
        onRewardedVideoClosed.Invoke(rewardedWatched);
    }
}

void MediationSdk::Unregister() {
    ServicesState* services = GetEngine().Context().Find<ServicesState>();
    // An instance that found the slot taken in Awake must leave the other one's pointer alone.
    if (services && services->mediationSdk == this)
        services->mediationSdk = nullptr;
}

} // namespace reelbay
