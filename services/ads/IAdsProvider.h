#pragma once

#include <functional>

namespace reelbay {

// An ad SDK behind the ad service.
class IAdsProvider {
public:
    virtual ~IAdsProvider() = default;
    virtual void Initialize() = 0;
    virtual bool Initialized() const = 0;
    virtual bool IsInterstitialAdReady() const = 0;
    virtual bool IsRewardedAdReady() const = 0;
    // Shows a rewarded ad when one is ready; `closed` runs once when it closes, with true when it
    // was watched to the end. False (and `closed` never runs) when none could be shown.
    virtual bool ShowRewardedAd(std::function<void(bool watched)> closed) = 0;
};

} // namespace reelbay
