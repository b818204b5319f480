/*
 * Builds the settings in layers: the defaults in the struct, then the JSON file, then the
 * environment, each written over the one before by the same Apply. The kSettings table ties a file
 * key to its environment variable, and both passes go through it. The file is parsed whole before
 * its first value is applied, so a file that can't be parsed changes nothing, while one bad entry
 * costs only itself.
 */
#include "services/sdk/ServiceSettings.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

namespace reelbay {

namespace {

struct Setting {
    const char* name;
    const char* variable;
};

// A new setting needs a row here and a branch in Apply; a row without a branch would be accepted
// and silently do nothing.
constexpr Setting kSettings[] = {
    {"mediationAppKey", "REELBAY_MEDIATION_APP_KEY"},
    {"attributionApiKey", "REELBAY_ATTRIBUTION_API_KEY"},
    {"consentStatus", "REELBAY_CONSENT_STATUS"},
    {"analyticsDependencies", "REELBAY_ANALYTICS_DEPENDENCIES"},
    {"adLoads", "REELBAY_AD_LOADS"},
    {"rewardedAds", "REELBAY_REWARDED_ADS"},
};

void Apply(ServiceSettings& s, const Setting& setting, const std::string& value, const std::string& source) {
    const std::string name = setting.name;
    // Prints the value, so only the settings with fixed words may call it; the two key branches
    // don't, which keeps secrets out of the log.
    auto bad = [&](const char* allowed) {
        Log::Error("ServiceSettings: {}: {} {} is not one of {}; keeping the default", source, name,
                   Log::Quote(value), allowed);
    };
    if (name == "mediationAppKey") {
        s.mediationAppKey = value;
    } else if (name == "attributionApiKey") {
        s.attributionApiKey = value;
    } else if (name == "consentStatus") {
        if (value == "required")
            s.consentStatus = ServiceSettings::Consent::Required;
        else if (value == "not_required")
            s.consentStatus = ServiceSettings::Consent::NotRequired;
        else if (value == "unknown")
            s.consentStatus = ServiceSettings::Consent::Unknown;
        else
            bad("required, not_required, unknown");
    } else if (name == "analyticsDependencies") {
        // The outer test admits just the two words, so the comparison inside can't read a typo as
        // "missing".
        if (value == "available" || value == "missing")
            s.analyticsDependenciesAvailable = value == "available";
        else
            bad("available, missing");
    } else if (name == "adLoads") {
        if (value == "fill" || value == "fail")
            s.adLoadsFail = value == "fail";
        else
            bad("fill, fail");
    } else if (name == "rewardedAds") {
        if (value == "watched" || value == "closed")
            s.rewardedAdsClosedEarly = value == "closed";
        else
            bad("watched, closed");
    }
}

void ApplyFile(ServiceSettings& s, const std::filesystem::path& file) {
    PlayerFileText read = ReadPlayerFile(file);
    if (read.status == PlayerFileText::Status::Missing)
        return;
    if (read.status == PlayerFileText::Status::Refused) {
        Log::Error("ServiceSettings: {}: {}; using the environment and the defaults", file.string(),
                   read.problem);
        return;
    }
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(read.text);
    } catch (const nlohmann::json::parse_error& e) {
        // Only the byte offset is logged: the exception's own text can quote part of the file, and
        // that may be a key.
        Log::Error("ServiceSettings: {}: not JSON at byte {}; using the environment and the defaults",
                   file.string(), e.byte);
        return;
    } catch (const nlohmann::json::exception&) {
        // The parser throws out_of_range for a number too large for a double.
        Log::Error(
            "ServiceSettings: {}: holds a number too large to read; using the environment and the defaults",
            file.string());
        return;
    }
    if (!json.is_object()) {
        Log::Error(
            "ServiceSettings: {}: expected a JSON object of strings; using the environment and the defaults",
            file.string());
        return;
    }
    const std::string source = file.filename().string();
    for (const auto& [key, value] : json.items()) {
        const Setting* setting = nullptr;
        for (const Setting& candidate : kSettings)
            if (key == candidate.name)
                setting = &candidate;
        if (!setting) {
            Log::Error("ServiceSettings: {}: unknown setting {}; ignored", source, Log::Quote(key));
            continue;
        }
        // The message names the setting but not its value, which could be a key written without
        // quotes.
        if (!value.is_string()) {
            Log::Error("ServiceSettings: {}: {} must be a string; ignored", source, key);
            continue;
        }
        Apply(s, *setting, value.get<std::string>(), source);
    }
}

} // namespace

ServiceSettings ServiceSettings::Load(const std::filesystem::path& dataDir, const Environment& environment) {
    ServiceSettings settings;
    if (!dataDir.empty())
        ApplyFile(settings, dataDir / kFileName);
    // Runs after the file so that the environment wins: "adLoads": "fail" in the file and
    // REELBAY_AD_LOADS=fill end with adLoadsFail false.
    for (const Setting& setting : kSettings) {
        const char* value = environment ? environment(setting.variable) : std::getenv(setting.variable);
        // An empty variable counts as unset and can't blank a key from the file.
        if (value && *value)
            Apply(settings, setting, value, setting.variable);
    }
    return settings;
}

} // namespace reelbay
