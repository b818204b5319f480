#pragma once

#include "engine/core/Component.h"
#include "game/session/AdReadiness.h"
#include "services/ads/IAdsProvider.h"

#include <memory>

namespace reelbay {

// The ad service: starts the ad SDKs through its provider and keeps one full-screen ad loaded.
// The game never shows that ad; the win panel only asks whether one is ready.
class AdsPlugin : public Component, public AdReadiness {
public:
    // The provider; null when creating it failed.
    std::unique_ptr<IAdsProvider> adsProvider;

    static AdsPlugin* Instance() { return instance; }
    static void ResetStatics() { instance = nullptr; }

    // The provider exists and has started.
    bool Initialized() const;
    // Whether the registered service has a full-screen ad loaded; false without a service.
    static bool IsInterstitialAdReady();
    bool IsAdReady() const override { return IsInterstitialAdReady(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    TimedSequence StartProvider();

    static inline AdsPlugin* instance = nullptr;
};

} // namespace reelbay
