#include "services/ads/AdsProviderFactory.h"

#include "services/ads/AdMobAdsProvider.h"
#include "services/ads/ISAdsProvider.h"

#include <stdexcept>
#include <string>

namespace reelbay {

std::unique_ptr<IAdsProvider> AdsProviderFactory::CreateAdsProvider(Engine& engine) const {
    switch (adsProviderName) {
    case AdsProviderName::AdMob:
        return std::make_unique<AdMobAdsProvider>();
    case AdsProviderName::IS:
        return std::make_unique<ISAdsProvider>(engine);
    }
    // A value outside the enumeration has no name: it shows as its number.
    throw std::invalid_argument("Can't find " + std::to_string(static_cast<int32_t>(adsProviderName)) +
                                " realisation.");
}

} // namespace reelbay
