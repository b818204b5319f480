#pragma once

#include <filesystem>
#include <string>

namespace reelbay {

enum class AppStoreType { Unspecified, GooglePlay, Amazon };

// Our local stand-in for the install-attribution SDK: an instance per API key that connects
// once per start or resume of the app. Connects are kept as JSON lines ("time", "event":
// "connect", "appStore") in a file of the player's folder; the key itself is never written.
// Main thread only.
class AttributionSdk {
public:
    // Where connects are kept; empty keeps nothing.
    static void Configure(std::filesystem::path recordFile);

    // The instance for `apiKey` (32 upper-case letters and digits). With no key or a malformed
    // one there is no instance: one log line says so (once per run) and the game goes on.
    static AttributionSdk* Instance(const std::string& apiKey);

    void SetAppStoreType(AppStoreType type) { appStore = type; }
    void Connect();
    int ConnectCount() const { return connects; }

    static bool IsValidApiKey(const std::string& apiKey);
    static void ResetStatics();

private:
    AppStoreType appStore = AppStoreType::Unspecified;
    int connects = 0;
};

} // namespace reelbay
