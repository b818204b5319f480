/*
 * Starts the mediation and ad network SDKs and keeps ads requested through the mediation SDK.
 * Initialize asks both to start; the mediation SDK's completion hooks up the failure and close
 * listeners, then starts a sequence that waits for two flags in ServicesState before the first
 * loads. Later loads come from a failure, by way of a RecreateTimerIS object, or from a rewarded
 * ad closing. The loading functions are static and take the engine, so they need no live provider.
 */
#include "services/ads/ISAdsProvider.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "services/ServicesState.h"
#include "services/ads/RecreateTimerIS.h"
#include "services/analytics/AnalyticsController.h"
#include "services/sdk/AdNetworkSdk.h"
#include "services/sdk/MediationSdk.h"

#include <utility>

namespace reelbay {

// Several of these callbacks capture `this`, so they must be gone before the provider is. Either
// SDK may be missing by now, hence the null checks.
ISAdsProvider::~ISAdsProvider() {
    if (MediationSdk* sdk = MediationSdk::Instance(engine)) {
        sdk->onInitializationCompleted.Remove(initializationListener);
        sdk->onInterstitialLoadFailed.Remove(loadFailedListener);
        sdk->onRewardedVideoLoadFailed.Remove(rewardedLoadFailedListener);
        sdk->onRewardedVideoClosed.Remove(rewardedClosedListener);
    }
    if (AdNetworkSdk* network = AdNetworkSdk::Instance(engine))
        network->CancelInitializationListener(adNetworkListener);
}

void ISAdsProvider::Initialize() {
    InitializationCheck& check = ServicesOf(engine).initializationCheck;
    if (!check.ISInit) {
        if (MediationSdk* sdk = MediationSdk::Instance(engine)) {
            // Removing the previous listener first means a repeated call before completion leaves
            // one subscription, not two. The new one is added before Init so that a completion
            // raised inside that call is not missed.
            sdk->onInitializationCompleted.Remove(initializationListener);
            initializationListener =
                sdk->onInitializationCompleted.Add([this] { OnInitializationCompleted(); });
            sdk->Init(ServicesOf(engine).applicationKey,
                      {MediationAdUnit::Interstitial, MediationAdUnit::RewardedVideo});
            // The service counts as started once the SDK has been asked, without waiting.
            init = true;
        } else {
            Log::Error("ISAdsProvider: no MediationSdk in the scene; ads stay off");
        }
    }
    if (!check.AdMobInit) {
        if (AdNetworkSdk* network = AdNetworkSdk::Instance(engine)) {
            network->CancelInitializationListener(adNetworkListener);
            // `check` is captured by reference because it lives in the engine's context, not in
            // this call. The handle is kept so the destructor can cancel the callback, which
            // writes to `init`.
            adNetworkListener = network->Initialize([this, &check] {
                check.AdMobInit = true;
                init = true;
            });
        } else {
            Log::Error("ISAdsProvider: no AdNetworkSdk in the scene");
        }
    }
}

bool ISAdsProvider::IsInterstitialAdReady() const {
    MediationSdk* sdk = MediationSdk::Instance(engine);
    return sdk && sdk->IsInterstitialReady();
}

void ISAdsProvider::OnInitializationCompleted() {
    ServicesOf(engine).initializationCheck.ISInit = true;
    if (MediationSdk* sdk = MediationSdk::Instance(engine)) {
        sdk->onInterstitialLoadFailed.Remove(loadFailedListener);
        // The failure listeners capture the engine alone, since OnLoadFailed is static and uses
        // nothing of the provider.
        loadFailedListener =
            sdk->onInterstitialLoadFailed.Add([&engine = engine](int code, const std::string& description) {
                OnLoadFailed(engine, "full-screen", &LoadInterstitial, "ISAdsProvider::LoadInterstitial",
                             code, description);
            });
        sdk->onRewardedVideoLoadFailed.Remove(rewardedLoadFailedListener);
        rewardedLoadFailedListener =
            sdk->onRewardedVideoLoadFailed.Add([&engine = engine](int code, const std::string& description) {
                OnLoadFailed(engine, "rewarded", &LoadRewarded, "ISAdsProvider::LoadRewarded", code,
                             description);
            });
        sdk->onRewardedVideoClosed.Remove(rewardedClosedListener);
        rewardedClosedListener =
            sdk->onRewardedVideoClosed.Add([this](bool watched) { OnRewardedClosed(watched); });
    }
    AnalyticsController* analytics = AnalyticsController::Instance(engine);
    if (!analytics) {
        Log::Error("ISAdsProvider: no AnalyticsController to run the ad loading on; no ad is loaded");
        return;
    }
    // The sequence runs on the analytics component because the provider is not a component and has
    // no sequences of its own.
    analytics->StartSequence(LoadWhenServicesReady(engine));
}

TimedSequence ISAdsProvider::LoadWhenServicesReady(Engine& engine) {
    const InitializationCheck& check = ServicesOf(engine).initializationCheck;
    // Both flags are needed: with ISInit true and FirebaseInit still false nothing is requested,
    // and once both are true the two loads follow one after the other.
    co_await Wait::Until([&check] { return check.ISInit && check.FirebaseInit; });
    LoadInterstitial(engine);
    LoadRewarded(engine);
}

void ISAdsProvider::LoadInterstitial(Engine& engine) {
    Load(engine, &MediationSdk::IsInterstitialReady, &MediationSdk::LoadInterstitial, "load_inter");
}

void ISAdsProvider::LoadRewarded(Engine& engine) {
    Load(engine, &MediationSdk::IsRewardedVideoReady, &MediationSdk::LoadRewardedVideo, "load_rewarded");
}

// The member pointers let one routine serve both kinds of ad. An ad that is already ready ends the
// call with no request and no event, so calling again is harmless then. The event records that a
// load was asked for, not that it succeeded.
void ISAdsProvider::Load(Engine& engine, bool (MediationSdk::*ready)() const, void (MediationSdk::*load)(),
                         const char* event) {
    MediationSdk* sdk = MediationSdk::Instance(engine);
    if (!sdk || (sdk->*ready)())
        return;
    (sdk->*load)();
    if (AnalyticsController* analytics = AnalyticsController::Instance(engine))
        analytics->LogEvent(event);
}

bool ISAdsProvider::IsRewardedAdReady() const {
    MediationSdk* sdk = MediationSdk::Instance(engine);
    return sdk && sdk->IsRewardedVideoReady();
}

bool ISAdsProvider::ShowRewardedAd(std::function<void(bool watched)> closed) {
    MediationSdk* sdk = MediationSdk::Instance(engine);
    // A held `rewardedClosed` means an earlier ad has not closed yet; refusing here keeps that
    // caller's callback from being overwritten.
    if (!sdk || !sdk->IsRewardedVideoReady() || rewardedClosed)
        return false;
    // Stored before the ad is shown, so a close reported during ShowRewardedVideo still finds it.
    rewardedClosed = std::move(closed);
    sdk->ShowRewardedVideo();
    return true;
}

void ISAdsProvider::OnRewardedClosed(bool watched) {
    LoadRewarded(engine); // the next one loads while the reward is paid
    // The member is emptied before the callback runs, so the callback may itself call
    // ShowRewardedAd without being refused for the ad that just closed.
    if (auto closed = std::exchange(rewardedClosed, nullptr))
        closed(watched);
}

// Hands the retry to a timer object instead of loading at once. For a failed rewarded ad, `load`
// is LoadRewarded, which goes through Load again and so does nothing if an ad has become ready
// meanwhile. Without a mediation SDK there is nothing to retry, and no timer is made.
void ISAdsProvider::OnLoadFailed(Engine& engine, const char* what, void (*load)(Engine&),
                                 const char* loadName, int code, const std::string& description) {
    Log::Warn("ISAdsProvider: {} ad failed to load: code {}, {}", what, code, description);
    MediationSdk* sdk = MediationSdk::Instance(engine);
    if (!sdk)
        return;
    SceneObject& timerObject = engine.CreateObject("RecreateTimerIS");
    timerObject.AddComponent<RecreateTimerIS>().Initialize([&engine, load] { load(engine); }, loadName);
}

} // namespace reelbay
