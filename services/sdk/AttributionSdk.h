#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace reelbay {

class AttributionSdks;
class LocalRecordFile;

enum class AppStoreType { Unspecified, GooglePlay, Amazon };

// Our local stand-in for the install-attribution SDK: an instance per API key that connects
// once per start or resume of the app. Connects are kept as JSON lines ("time", "event":
// "connect", "appStore") in a file of the player's folder; the key itself is never written.
// Main thread only.
class AttributionSdk {
public:
    explicit AttributionSdk(AttributionSdks& owner) : sdks(&owner) {}

    void SetAppStoreType(AppStoreType type) { appStore = type; }
    void Connect();
    int ConnectCount() const { return connects; }

    static bool IsValidApiKey(const std::string& apiKey);

private:
    AttributionSdks* sdks;
    AppStoreType appStore = AppStoreType::Unspecified;
    int connects = 0;
};

// The SDK's own shared part: where connects are kept and the instances by key. One per
// running game (on a phone there is one per process).
class AttributionSdks {
public:
    AttributionSdks();
    ~AttributionSdks();
    AttributionSdks(const AttributionSdks&) = delete;
    AttributionSdks& operator=(const AttributionSdks&) = delete;

    // Where connects are kept; empty keeps nothing.
    void Configure(std::filesystem::path recordFile);

    // The instance for `apiKey` (32 upper-case letters and digits). With no key or a malformed
    // one there is no instance: one log line says so (once per run) and the game goes on.
    AttributionSdk* Instance(const std::string& apiKey);

private:
    friend class AttributionSdk;
    std::unique_ptr<LocalRecordFile> record;
    std::map<std::string, std::unique_ptr<AttributionSdk>> instances;
    bool keyProblemLogged = false;
};

} // namespace reelbay
