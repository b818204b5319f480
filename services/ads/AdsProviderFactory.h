#pragma once

#include "services/ads/AdsProviderName.h"
#include "services/ads/IAdsProvider.h"

#include <memory>

namespace reelbay {

class Engine;

// Creates the provider of the ad service by name.
class AdsProviderFactory {
public:
    explicit AdsProviderFactory(AdsProviderName name) : adsProviderName(name) {}

    // A provider for the game running on `engine`. Throws std::invalid_argument "Can't find <name>
    // realisation." for a name without one.
    std::unique_ptr<IAdsProvider> CreateAdsProvider(Engine& engine) const;

    AdsProviderName adsProviderName;
};

} // namespace reelbay
