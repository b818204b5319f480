/*
 * Starts the mediation and ad network SDKs and gets a full-screen ad loaded. Initialize asks both
 * to start; the mediation SDK's completion sets ISInit, listens for load failures and hands
 * LoadWhenServicesReady to the analytics controller, which calls LoadInterstitial once event
 * analytics is up as well. A failed load sets a RecreateTimerIS that calls LoadInterstitial again,
 * so a run of failures keeps being retried.
 */
#include "services/ads/ISAdsProvider.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "services/ServicesState.h"
#include "services/ads/RecreateTimerIS.h"
#include "services/analytics/AnalyticsController.h"
#include "services/sdk/AdNetworkSdk.h"
#include "services/sdk/MediationSdk.h"

namespace reelbay {

ISAdsProvider::~ISAdsProvider() {
    // Both SDKs are looked up afresh, since either may already have gone. The completion listeners
    // capture this provider and must not be called after it.
    if (MediationSdk* sdk = MediationSdk::Instance(engine)) {
        sdk->onInitializationCompleted.Remove(initializationListener);
        sdk->onInterstitialLoadFailed.Remove(loadFailedListener);
    }
    if (AdNetworkSdk* network = AdNetworkSdk::Instance(engine))
        network->CancelInitializationListener(adNetworkListener);
}

void ISAdsProvider::Initialize() {
    InitializationCheck& check = ServicesOf(engine).initializationCheck;
    if (!check.ISInit) {
        if (MediationSdk* sdk = MediationSdk::Instance(engine)) {
            sdk->onInitializationCompleted.Remove(initializationListener);
            // The listener is added before Init is called, so a completion cannot come before
            // anyone listens; removing the previous one keeps a repeated Initialize from
            // registering two.
            initializationListener =
                sdk->onInitializationCompleted.Add([this] { OnInitializationCompleted(); });
            sdk->Init(ServicesOf(engine).applicationKey, {MediationAdUnit::Interstitial});
            // The service counts as started once the SDK has been asked, without waiting.
            init = true;
        } else {
            Log::Error("ISAdsProvider: no MediationSdk in the scene; ads stay off");
        }
    }
    if (!check.AdMobInit) {
        if (AdNetworkSdk* network = AdNetworkSdk::Instance(engine)) {
            network->CancelInitializationListener(adNetworkListener);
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
        loadFailedListener =
            sdk->onInterstitialLoadFailed.Add([&engine = engine](int code, const std::string& description) {
                OnInterstitialLoadFailed(engine, code, description);
            });
    }
    AnalyticsController* analytics = AnalyticsController::Instance(engine);
    if (!analytics) {
        Log::Error("ISAdsProvider: no AnalyticsController to run the ad loading on; no ad is loaded");
        return;
    }
    analytics->StartSequence(LoadWhenServicesReady(engine));
}

TimedSequence ISAdsProvider::LoadWhenServicesReady(Engine& engine) {
    const InitializationCheck& check = ServicesOf(engine).initializationCheck;
    // Both flags are needed: FirebaseInit is set from a worker thread and may come before or after
    // ISInit. If the dependency check fails it stays false, and this sequence goes on waiting
    // without loading an ad.
    co_await Wait::Until([&check] { return check.ISInit && check.FirebaseInit; });
    LoadInterstitial(engine);
}

void ISAdsProvider::LoadInterstitial(Engine& engine) {
    MediationSdk* sdk = MediationSdk::Instance(engine);
    // With an ad already loaded, neither a second request nor a load_inter event goes out.
    if (!sdk || sdk->IsInterstitialReady())
        return;
    sdk->LoadInterstitial();
    if (AnalyticsController* analytics = AnalyticsController::Instance(engine))
        analytics->LogEvent("load_inter");
}

void ISAdsProvider::OnInterstitialLoadFailed(Engine& engine, int code, const std::string& description) {
    Log::Warn("ISAdsProvider: full-screen ad failed to load: code {}, {}", code, description);
    MediationSdk* sdk = MediationSdk::Instance(engine);
    if (!sdk)
        return;
    // Each failure gets its own timer object, which destroys itself after one retry; a further
    // failure comes back here and creates the next.
    SceneObject& timerObject = engine.CreateObject("RecreateTimerIS");
    timerObject.AddComponent<RecreateTimerIS>().Initialize([&engine] { LoadInterstitial(engine); },
                                                           "ISAdsProvider::LoadInterstitial");
}

} // namespace reelbay
