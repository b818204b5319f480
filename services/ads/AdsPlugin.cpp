#include "services/ads/AdsPlugin.h"

#include "engine/base/Log.h"
#include "services/ads/AdsProviderFactory.h"

#include <stdexcept>

namespace reelbay {

void AdsPlugin::Awake() {
    if (!instance)
        instance = this;
}

void AdsPlugin::Start() {
    try {
        adsProvider = AdsProviderFactory(AdsProviderName::IS).CreateAdsProvider();
    } catch (const std::exception& e) {
        Log::Error("AdsPlugin: {}", e.what());
        adsProvider.reset();
        return;
    }
    StartSequence(StartProvider());
}

void AdsPlugin::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

bool AdsPlugin::Initialized() const {
    return adsProvider && adsProvider->Initialized();
}

bool AdsPlugin::IsInterstitialAdReady() {
    return instance && instance->Initialized() && instance->adsProvider->IsInterstitialAdReady();
}

TimedSequence AdsPlugin::StartProvider() {
    // The SDKs start one frame after the scene, as on the device.
    co_await Wait::EndOfFrame();
    adsProvider->Initialize();
}

} // namespace reelbay
