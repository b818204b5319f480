/*
 * Hands out one attribution object per valid API key and records connects as JSON lines. The owner
 * keeps these objects in its map, and each reaches the shared record file through a pointer back
 * to the owner, so none may be used after the owner is gone. Until Configure gives a path,
 * connects are counted but not written.
 */
#include "services/sdk/AttributionSdk.h"

#include "engine/base/Log.h"
#include "services/sdk/LocalRecordFile.h"

namespace reelbay {

namespace {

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

AttributionSdks::AttributionSdks() : record(std::make_unique<LocalRecordFile>()) {}

// Defined here because the header only forward-declares LocalRecordFile, and its unique_ptr needs
// the full type to delete it.
AttributionSdks::~AttributionSdks() = default;

void AttributionSdks::Configure(std::filesystem::path recordFile) {
    // Instances look the record up at each Connect, so those handed out earlier use the new file
    // too.
    record = std::make_unique<LocalRecordFile>(std::move(recordFile));
}

bool AttributionSdk::IsValidApiKey(const std::string& apiKey) {
    if (apiKey.size() != 32)
        return false;
    for (char c : apiKey)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

AttributionSdk* AttributionSdks::Instance(const std::string& apiKey) {
    if (!AttributionSdk::IsValidApiKey(apiKey)) {
        // The key is a secret: say what is wrong with it, never what it is.
        if (!keyProblemLogged) {
            keyProblemLogged = true;
            if (apiKey.empty())
                Log::Warn("AttributionSdk: no API key set (attributionApiKey in services.json or "
                          "REELBAY_ATTRIBUTION_API_KEY); install attribution stays off");
            else
                Log::Error("AttributionSdk: the API key setting is not 32 upper-case letters and digits; "
                           "install attribution stays off");
        }
        return nullptr;
    }
    // For a new key operator[] adds a null entry, which is filled below; the same key later gives
    // the same pointer.
    auto& instance = instances[apiKey];
    if (!instance)
        instance = std::make_unique<AttributionSdk>(*this);
    return instance.get();
}

void AttributionSdk::Connect() {
    ++connects;
    nlohmann::ordered_json fields;
    fields["event"] = "connect";
    fields["appStore"] = StoreName(appStore);
    sdks->record->Append(fields);
}

} // namespace reelbay
