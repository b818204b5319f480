#include "services/sdk/AttributionSdk.h"

#include "engine/base/Log.h"
#include "services/sdk/LocalRecordFile.h"

#include <map>
#include <memory>

namespace reelbay {

namespace {

struct State {
    std::unique_ptr<LocalRecordFile> record = std::make_unique<LocalRecordFile>();
    std::map<std::string, std::unique_ptr<AttributionSdk>> instances;
    bool keyProblemLogged = false;
};

State& Sdk() {
    static State state;
    return state;
}

const char* StoreName(AppStoreType type) {
    switch (type) {
    case AppStoreType::GooglePlay:
        return "googleplay";
    case AppStoreType::Amazon:
        return "amazon";
    case AppStoreType::Unspecified:
        break;
    }
    return "unspecified";
}

} // namespace

void AttributionSdk::Configure(std::filesystem::path recordFile) {
    Sdk().record = std::make_unique<LocalRecordFile>(std::move(recordFile));
}

bool AttributionSdk::IsValidApiKey(const std::string& apiKey) {
    if (apiKey.size() != 32)
        return false;
    for (char c : apiKey)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

AttributionSdk* AttributionSdk::Instance(const std::string& apiKey) {
    State& sdk = Sdk();
    if (!IsValidApiKey(apiKey)) {
        // The key is a secret: say what is wrong with it, never what it is.
        if (!sdk.keyProblemLogged) {
            sdk.keyProblemLogged = true;
            if (apiKey.empty())
                Log::Warn("AttributionSdk: no API key set (attributionApiKey in services.json or "
                          "REELBAY_ATTRIBUTION_API_KEY); install attribution stays off");
            else
                Log::Error("AttributionSdk: the API key setting is not 32 upper-case letters and digits; "
                           "install attribution stays off");
        }
        return nullptr;
    }
    auto& instance = sdk.instances[apiKey];
    if (!instance)
        instance = std::make_unique<AttributionSdk>();
    return instance.get();
}

void AttributionSdk::Connect() {
    ++connects;
    nlohmann::ordered_json fields;
    fields["event"] = "connect";
    fields["appStore"] = StoreName(appStore);
    Sdk().record->Append(fields);
}

void AttributionSdk::ResetStatics() {
    State& sdk = Sdk();
    sdk.record = std::make_unique<LocalRecordFile>();
    sdk.instances.clear();
    sdk.keyProblemLogged = false;
}

} // namespace reelbay
