#include "services/ads/ISAdsProvider.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "services/ads/InitializationCheck.h"
#include "services/ads/RecreateTimerIS.h"
#include "services/analytics/AnalyticsController.h"
#include "services/sdk/AdNetworkSdk.h"
#include "services/sdk/MediationSdk.h"

namespace reelbay {

ISAdsProvider::~ISAdsProvider() {
    if (MediationSdk* sdk = MediationSdk::Instance()) {
        sdk->onInitializationCompleted.Remove(initializationListener);
        sdk->onInterstitialLoadFailed.Remove(loadFailedListener);
    }
    if (AdNetworkSdk* network = AdNetworkSdk::Instance())
        network->CancelInitializationListener(adNetworkListener);
}

void ISAdsProvider::Initialize() {
    if (!InitializationCheck::ISInit) {
        if (MediationSdk* sdk = MediationSdk::Instance()) {
            sdk->onInitializationCompleted.Remove(initializationListener);
            initializationListener =
                sdk->onInitializationCompleted.Add([this] { OnInitializationCompleted(); });
            sdk->Init(applicationKey, {MediationAdUnit::Interstitial});
            // The service counts as started once the SDK has been asked, without waiting.
            init = true;
        } else {
            Log::Error("ISAdsProvider: no MediationSdk in the scene; ads stay off");
        }
    }
    if (!InitializationCheck::AdMobInit) {
        if (AdNetworkSdk* network = AdNetworkSdk::Instance()) {
            network->CancelInitializationListener(adNetworkListener);
            adNetworkListener = network->Initialize([this] {
                InitializationCheck::AdMobInit = true;
                init = true;
            });
        } else {
            Log::Error("ISAdsProvider: no AdNetworkSdk in the scene");
        }
    }
}

bool ISAdsProvider::IsInterstitialAdReady() const {
    MediationSdk* sdk = MediationSdk::Instance();
    return sdk && sdk->IsInterstitialReady();
}

void ISAdsProvider::OnInitializationCompleted() {
    InitializationCheck::ISInit = true;
    if (MediationSdk* sdk = MediationSdk::Instance()) {
        sdk->onInterstitialLoadFailed.Remove(loadFailedListener);
        loadFailedListener = sdk->onInterstitialLoadFailed.Add(
            [](int code, const std::string& description) { OnInterstitialLoadFailed(code, description); });
    }
    AnalyticsController* analytics = AnalyticsController::Instance();
    if (!analytics) {
        Log::Error("ISAdsProvider: no AnalyticsController to run the ad loading on; no ad is loaded");
        return;
    }
    analytics->StartSequence(LoadWhenServicesReady());
}

TimedSequence ISAdsProvider::LoadWhenServicesReady() {
    co_await Wait::Until([] { return InitializationCheck::ISInit && InitializationCheck::FirebaseInit; });
    LoadInterstitial();
}

void ISAdsProvider::LoadInterstitial() {
    MediationSdk* sdk = MediationSdk::Instance();
    if (!sdk || sdk->IsInterstitialReady())
        return;
    sdk->LoadInterstitial();
    if (AnalyticsController* analytics = AnalyticsController::Instance())
        analytics->LogEvent("load_inter");
}

void ISAdsProvider::OnInterstitialLoadFailed(int code, const std::string& description) {
    Log::Warn("ISAdsProvider: full-screen ad failed to load: code {}, {}", code, description);
    MediationSdk* sdk = MediationSdk::Instance();
    if (!sdk)
        return;
    SceneObject& timerObject = sdk->GetEngine().CreateObject("RecreateTimerIS");
    timerObject.AddComponent<RecreateTimerIS>().Initialize([] { LoadInterstitial(); },
                                                           "ISAdsProvider::LoadInterstitial");
}

} // namespace reelbay
