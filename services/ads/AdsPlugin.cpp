/*
 * Registers one component as the game's ad service and passes ad requests on to its provider.
 * Awake registers, Start creates the provider and queues its initialisation, and OnDestroy
 * withdraws the registration. Every readiness answer is false until the provider exists and
 * reports itself initialised.
 */
#include "services/ads/AdsPlugin.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "services/ads/AdsProviderFactory.h"

#include <stdexcept>
#include <utility>

namespace reelbay {

void AdsPlugin::Awake() {
    ServicesState& services = ServicesOf(GetEngine());
    if (!services.adsPlugin)
        services.adsPlugin = this;
}

void AdsPlugin::Start() {
    try {
        adsProvider = AdsProviderFactory(AdsProviderName::IS).CreateAdsProvider(GetEngine());
    } catch (const std::exception& e) {
        Log::Error("AdsPlugin: {}", e.what());
        // A null provider makes Initialized() false, and returning here keeps StartProvider from
        // dereferencing it.
        adsProvider.reset();
        return;
    }
    StartSequence(StartProvider());
}

void AdsPlugin::OnDestroy() {
    Unregister();
}

bool AdsPlugin::Initialized() const {
    return adsProvider && adsProvider->Initialized();
}

bool AdsPlugin::IsInterstitialAdReady(const Engine& engine) {
    const AdsPlugin* instance = Instance(engine);
    return instance && instance->Initialized() && instance->adsProvider->IsInterstitialAdReady();
}

bool AdsPlugin::IsRewardedAdReady() const {
    return Initialized() && adsProvider->IsRewardedAdReady();
}

bool AdsPlugin::WatchRewardedAd(std::function<void(bool watchedToTheEnd)> closed) {
    // The readiness test comes first, so `closed` is moved away only when a provider is there to
    // take it.
    return IsRewardedAdReady() && adsProvider->ShowRewardedAd(std::move(closed));
}

TimedSequence AdsPlugin::StartProvider() {
    // The SDKs start one frame after the scene, as on the device.
    co_await Wait::EndOfFrame();
    adsProvider->Initialize();
}

void AdsPlugin::Unregister() {
    ServicesState* services = GetEngine().Context().Find<ServicesState>();
    // A component that lost the race in Awake must leave the registered one in place.
    if (services && services->adsPlugin == this)
        services->adsPlugin = nullptr;
}

} // namespace reelbay
