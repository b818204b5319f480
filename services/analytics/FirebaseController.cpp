/*
 * Sends events to the event-analytics SDK once its dependency check has passed. The controller's
 * Awake calls Initialize, which clears init; Start launches the check, whose worker callback sets
 * the flags, and OnDestroy joins it. Initialize has to come before Start, or it could wipe out the
 * result of a finished check.
 */
#include "services/analytics/FirebaseController.h"

#include "engine/base/Log.h"
#include "services/ServicesState.h"

namespace reelbay {

void FirebaseController::Start() {
    ServicesState& services = ServicesOf(GetEngine());
    dependencyCheck = services.eventAnalyticsSdk.CheckAndFixDependenciesAsync(
        [this, &services](DependencyStatus status) { OnDependencyCheck(services, status); });
}

void FirebaseController::OnDestroy() {
    WaitForDependencyCheck();
}

void FirebaseController::WaitForDependencyCheck() {
    // Nothing is joinable before Start or after an earlier join, so such calls return at once.
    if (dependencyCheck.joinable())
        dependencyCheck.join();
}

// On the worker thread: touches only the SDK (thread-safe) and the atomic flags. The services
// outlive the thread, which is joined when this component goes.
void FirebaseController::OnDependencyCheck(ServicesState& services, DependencyStatus status) {
    if (status != DependencyStatus::Available) {
        Log::Error("FirebaseController: could not resolve the analytics dependencies: {}",
                   DependencyStatusName(status));
        return;
    }
    // The SDK instance is requested before the flags are set, because the main thread may send
    // events as soon as Ready returns true.
    services.eventAnalyticsSdk.DefaultInstance();
    services.initializationCheck.FirebaseInit = true;
    init = true;
}

void FirebaseController::LogEvent(const std::string& eventName, const AnalyticsParameters* parameters) {
    if (parameters) {
        std::vector<EventParameter> sdkParameters;
        sdkParameters.reserve(parameters->size());
        for (const auto& [name, value] : *parameters)
            sdkParameters.push_back({name, ToText(value)});
        ServicesOf(GetEngine()).eventAnalyticsSdk.LogEvent(eventName, sdkParameters);
    } else {
        ServicesOf(GetEngine()).eventAnalyticsSdk.LogEvent(eventName);
    }
    Log::Info("Analytics event: {}", eventName);
}

} // namespace reelbay
