#pragma once

#include <functional>

namespace reelbay {

// Rewarded ads as the coin window offers them: one is ready to watch, and watching it says at
// its close whether it was watched to the end (only then is the reward earned). The ad service
// implements it.
class RewardedAds {
public:
    virtual ~RewardedAds() = default;

    virtual bool IsRewardedAdReady() const = 0;
    // Starts one; `closed` runs once when it closes. False, and `closed` never runs, when none
    // could be started.
    virtual bool WatchRewardedAd(std::function<void(bool watchedToTheEnd)> closed) = 0;
};

} // namespace reelbay
