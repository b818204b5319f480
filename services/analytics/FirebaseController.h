#pragma once

#include "services/analytics/AnalyticsEvents.h"
#include "services/sdk/EventAnalyticsSdk.h"

#include <atomic>
#include <thread>

namespace reelbay {

struct ServicesState;

// The event-analytics backend. It accepts events once the SDK's dependency check has
// succeeded. The check runs on a worker thread, but its outcome is taken on the main thread in
// this component's first Update (waiting for the worker if it is still busy), so the readiness
// flags go up in the same frame of every run, however fast the machine: a headless or browser
// run replays exactly.
class FirebaseController : public AnalyticsEvents {
public:
    std::atomic<bool> init{false};

    bool Ready() override { return init; }
    void Initialize() override { init = false; }
    void LogEvent(const std::string& eventName, const AnalyticsParameters* parameters) override;

    // Takes the check's outcome now, waiting for it if need be (tests, and leaving the scene);
    // nothing when there is none pending.
    void WaitForDependencyCheck();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnDependencyCheck(DependencyStatus status);

    bool checkPending = false;
    // Written by the worker, read on the main thread once it is joined.
    DependencyStatus checkedStatus = DependencyStatus::UnavailableOther;
    // Last, so it is joined before what it writes goes away.
    DependencyCheck dependencyCheck;
};

} // namespace reelbay
