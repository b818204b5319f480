#pragma once

namespace reelbay {

// An ad SDK behind the ad service.
class IAdsProvider {
public:
    virtual ~IAdsProvider() = default;
    virtual void Initialize() = 0;
    virtual bool Initialized() const = 0;
    virtual bool IsInterstitialAdReady() const = 0;
};

} // namespace reelbay
