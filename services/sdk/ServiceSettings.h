#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace reelbay {

// What the ad and analytics SDKs are told at run time. Keys are secrets of the build and never
// live in code or designer data: they come from the environment or from "services.json" in the
// player's data folder, the environment winning. The file is one JSON object of strings:
//
//   { "mediationAppKey": "...", "attributionApiKey": "...",
//     "consentStatus": "required" | "not_required" | "unknown",
//     "analyticsDependencies": "available" | "missing",
//     "adLoads": "fill" | "fail",
//     "rewardedAds": "watched" | "closed" }   // how the player ends a rewarded ad
//
// Environment: REELBAY_MEDIATION_APP_KEY, REELBAY_ATTRIBUTION_API_KEY, REELBAY_CONSENT_STATUS,
// REELBAY_ANALYTICS_DEPENDENCIES, REELBAY_AD_LOADS, REELBAY_REWARDED_ADS. A bad value or a broken file is one
// log line naming the source and the setting (never a key's value); the default stays and the file is left as
// it is.
struct ServiceSettings {
    enum class Consent { NotRequired, Required, Unknown };

    static constexpr const char* kFileName = "services.json";

    std::string mediationAppKey;
    std::string attributionApiKey;
    Consent consentStatus = Consent::NotRequired;
    bool analyticsDependenciesAvailable = true;
    bool adLoadsFail = false;
    bool rewardedAdsClosedEarly = false;

    using Environment = std::function<const char*(const char*)>;
    // `dataDir` empty: the environment only. `environment` defaults to the process's.
    static ServiceSettings Load(const std::filesystem::path& dataDir, const Environment& environment = {});
};

} // namespace reelbay
