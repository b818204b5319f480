#include "services/analytics/TenjinAnalytics.h"

#include "services/ServicesState.h"

namespace reelbay {

void TenjinAnalytics::Initialize() {
    TenjinConnect();
    ready = true;
}

void TenjinAnalytics::TenjinConnect() {
    // Without a key the SDK has said so in the log; the game goes on without attribution.
    AttributionSdk* sdk = ServicesOf(GetEngine()).attributionSdks.Instance(apiKey);
    if (!sdk)
        return;
    sdk->SetAppStoreType(AppStoreType::GooglePlay);
    sdk->Connect();
}

void TenjinAnalytics::OnApplicationPause(bool paused) {
    if (!paused)
        TenjinConnect();
}

} // namespace reelbay
