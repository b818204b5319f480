#pragma once

#include "services/analytics/AnalyticsEvents.h"

#include <string>

namespace reelbay {

// The install-attribution backend: registers every start and resume of the app and takes no
// events.
class TenjinAnalytics : public AnalyticsEvents {
public:
    bool ready = false;
    // The attribution SDK's API key: a setting the assembly reads at run time.
    std::string apiKey;

    bool Ready() override { return ready; }
    void Initialize() override;
    void LogEvent(const std::string& /*eventName*/, const AnalyticsParameters* /*parameters*/) override {}

    void TenjinConnect();

protected:
    void OnApplicationPause(bool paused) override;
};

} // namespace reelbay
