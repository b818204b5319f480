#pragma once

#include "engine/core/Component.h"
#include "game/session/AdReadiness.h"
#include "game/session/RewardedAds.h"
#include "services/ServicesState.h"
#include "services/ads/IAdsProvider.h"

#include <memory>

namespace reelbay {

// The ad service: starts the ad SDKs through its provider and keeps one full-screen ad and one
// rewarded ad loaded. The game never shows the full-screen ad (the win panel only asks whether
// one is ready); the coin window offers the rewarded one.
class AdsPlugin : public Component, public AdReadiness, public RewardedAds {
public:
    // The provider; null when creating it failed.
    std::unique_ptr<IAdsProvider> adsProvider;

    // The first AdsPlugin created in the game running on `engine`; null without one.
    static AdsPlugin* Instance(const Engine& engine) {
        const ServicesState* services = engine.Context().Find<ServicesState>();
        return services ? services->adsPlugin.Get() : nullptr;
    }

    // The provider exists and has started.
    bool Initialized() const;
    // Whether the registered service of the game on `engine` has a full-screen ad loaded;
    // false without a service.
    static bool IsInterstitialAdReady(const Engine& engine);
    bool IsAdReady() const override { return IsInterstitialAdReady(GetEngine()); }
    bool IsRewardedAdReady() const override;
    bool WatchRewardedAd(std::function<void(bool watchedToTheEnd)> closed) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Stops being the registered one, if it is.
    void Unregister();
    TimedSequence StartProvider();
};

} // namespace reelbay
