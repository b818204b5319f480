#pragma once

namespace reelbay {

// Whether the ad service has a full-screen ad loaded: the win panel offers its bonus only
// then. The ad service implements it.
class AdReadiness {
public:
    virtual ~AdReadiness() = default;

    virtual bool IsAdReady() const = 0;
};

} // namespace reelbay
