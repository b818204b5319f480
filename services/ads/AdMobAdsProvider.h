#pragma once

#include "services/ads/IAdsProvider.h"

namespace reelbay {

// A provider over the ad network SDK alone. Nothing starts it, so with it the ad service never
// counts as initialised and never has an ad ready.
class AdMobAdsProvider : public IAdsProvider {
public:
    void Initialize() override {}
    bool Initialized() const override { return init; }
    bool IsInterstitialAdReady() const override { return false; }
    bool IsRewardedAdReady() const override { return false; }
    bool ShowRewardedAd(std::function<void(bool)>) override { return false; }

    bool init = false;
};

} // namespace reelbay
