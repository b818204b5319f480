#include "services/analytics/FirebaseController.h"

#include "engine/base/Log.h"
#include "services/ads/InitializationCheck.h"

namespace reelbay {

void FirebaseController::Start() {
    dependencyCheck = EventAnalyticsSdk::CheckAndFixDependenciesAsync(
        [this](DependencyStatus status) { OnDependencyCheck(status); });
}

void FirebaseController::OnDestroy() {
    WaitForDependencyCheck();
}

void FirebaseController::WaitForDependencyCheck() {
    if (dependencyCheck.joinable())
        dependencyCheck.join();
}

// On the worker thread: touches only the SDK (thread-safe) and the atomic flags.
void FirebaseController::OnDependencyCheck(DependencyStatus status) {
    if (status != DependencyStatus::Available) {
        Log::Error("FirebaseController: could not resolve the analytics dependencies: {}",
                   DependencyStatusName(status));
        return;
    }
    EventAnalyticsSdk::DefaultInstance();
    InitializationCheck::FirebaseInit = true;
    init = true;
}

void FirebaseController::LogEvent(const std::string& eventName, const AnalyticsParameters* parameters) {
    if (parameters) {
        std::vector<EventParameter> sdkParameters;
        sdkParameters.reserve(parameters->size());
        for (const auto& [name, value] : *parameters)
            sdkParameters.push_back({name, ToText(value)});
        EventAnalyticsSdk::LogEvent(eventName, sdkParameters);
    } else {
        EventAnalyticsSdk::LogEvent(eventName);
    }
    Log::Info("Analytics event: {}", eventName);
}

} // namespace reelbay
