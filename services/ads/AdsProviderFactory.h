#pragma once

#include "services/ads/AdsProviderName.h"
#include "services/ads/IAdsProvider.h"

#include <memory>

namespace reelbay {

// Creates the provider of the ad service by name.
class AdsProviderFactory {
public:
    explicit AdsProviderFactory(AdsProviderName name) : adsProviderName(name) {}

    // Throws std::invalid_argument "Can't find <name> realisation." for a name without one.
    std::unique_ptr<IAdsProvider> CreateAdsProvider() const;

    AdsProviderName adsProviderName;
};

} // namespace reelbay
