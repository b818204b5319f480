#include "services/ads/AdsPlugin.h"

namespace reelbay {

void AdsPlugin::Awake() {
    if (!instance)
        instance = this;
}

void AdsPlugin::Start() {}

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
    co_return;
}

} // namespace reelbay
