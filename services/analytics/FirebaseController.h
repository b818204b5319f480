#pragma once

#include "services/analytics/AnalyticsEvents.h"
#include "services/sdk/EventAnalyticsSdk.h"

#include <atomic>
#include <thread>

namespace reelbay {

struct ServicesState;

// The event-analytics backend. It accepts events once the SDK's dependency check has
// succeeded; that check completes on a worker thread, which only sets the readiness flags.
class FirebaseController : public AnalyticsEvents {
public:
    std::atomic<bool> init{false};

    bool Ready() override { return init; }
    void Initialize() override { init = false; }
    void LogEvent(const std::string& eventName, const AnalyticsParameters* parameters) override;

    // Blocks until the dependency check has completed (tests, and leaving the scene).
    void WaitForDependencyCheck();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnDependencyCheck(ServicesState& services, DependencyStatus status);

    // Last, so it is joined before the flags it writes go away.
    DependencyCheck dependencyCheck;
};

} // namespace reelbay
