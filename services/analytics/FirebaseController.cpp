/*
 * Brings the event-analytics SDK up in steps, then passes events to it. Start launches the
 * dependency check, whose callback only stores a status. The first Update joins the worker and
 * acts on that status, creating the default instance and raising the flags on success. LogEvent
 * turns the parameter values into text for the SDK.
 */
#include "services/analytics/FirebaseController.h"

#include "engine/base/Log.h"
#include "services/ServicesState.h"

namespace reelbay {

void FirebaseController::Start() {
    checkPending = true;
    dependencyCheck = ServicesOf(GetEngine())
                          .eventAnalyticsSdk.CheckAndFixDependenciesAsync(
                              [this](DependencyStatus status) { checkedStatus = status; });
}

void FirebaseController::Update() {
    WaitForDependencyCheck();
}

void FirebaseController::OnDestroy() {
    if (dependencyCheck.joinable())
        dependencyCheck.join();
}

void FirebaseController::WaitForDependencyCheck() {
    if (!checkPending)
        return;
    // Joining makes the worker's write to checkedStatus visible here; in the browser build the
    // status was stored during Start and nothing is joinable.
    if (dependencyCheck.joinable())
        dependencyCheck.join();
    checkPending = false;
    OnDependencyCheck(checkedStatus);
}

void FirebaseController::OnDependencyCheck(DependencyStatus status) {
    if (status != DependencyStatus::Available) {
        Log::Error("FirebaseController: could not resolve the analytics dependencies: {}",
                   DependencyStatusName(status));
        return;
    }
    ServicesState& services = ServicesOf(GetEngine());
    // The instance must exist before init goes up, because the SDK drops events logged without it.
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
    Log::Info("FirebaseController: event {} sent", Log::Quote(eventName));
}

} // namespace reelbay
