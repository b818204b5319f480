/*
 * Fans each analytics event out to the configured backends. Awake registers the controller in the
 * services state if the slot is free, initializes the backends, then starts a coroutine that
 * reports session-length milestones. The level methods build parameters and go through LogEvent,
 * which hands over to Forward, where backends that are not ready are skipped. OnDestroy gives the
 * slot back.
 */
#include "services/analytics/AnalyticsController.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "services/analytics/AnalyticsEvents.h"

namespace reelbay {

std::string ToText(const AnalyticsValue& value) {
    if (const int* number = std::get_if<int>(&value))
        return std::to_string(*number);
    return std::get<std::string>(value);
}

void AnalyticsController::Awake() {
    ServicesState& services = ServicesOf(GetEngine());
    // A later controller leaves the first one registered, but still initializes its own backends
    // and runs its own milestones.
    if (!services.analyticsController)
        services.analyticsController = this;
    for (const ComponentRef<AnalyticsEvents>& backend : analyticsEvents)
        backend->Initialize();
    StartSequence(SessionLength());
}

void AnalyticsController::OnDestroy() {
    Unregister();
}

void AnalyticsController::LogEvent(const std::string& eventName) {
    Forward(eventName, nullptr);
}

void AnalyticsController::LogEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
    Forward(eventName, &parameters);
}

void AnalyticsController::LogLevelUp(int level, const std::string& character) {
    LogLevelEvent(kLevelUpEventName, level, character);
}

void AnalyticsController::LogLevelEvent(const std::string& eventName, int level,
                                        const std::string& character) {
    LogEvent(eventName,
             AnalyticsParameters{{kLevelParameterName, level}, {kCharacterParameterName, character}});
}

void AnalyticsController::Forward(const std::string& eventName, const AnalyticsParameters* parameters) {
    // A backend that is not ready loses the event; nothing is queued.
    for (const ComponentRef<AnalyticsEvents>& backend : analyticsEvents)
        if (backend->Ready())
            backend->LogEvent(eventName, parameters);
}

TimedSequence AnalyticsController::SessionLength() {
    struct Milestone {
        float minutes;
        const char* eventName;
    };
    static constexpr Milestone milestones[] = {{5, "game_session_duration_5"},
                                               {10, "game_session_duration_10"},
                                               {15, "game_session_duration_15"},
                                               {20, "game_session_duration_20"},
                                               {30, "game_session_duration_30"}};
    // The milestones must stay in ascending order, since each wait begins only after the previous
    // event. At 12 minutes of real time the events for 5 and 10 have gone out and the loop is
    // waiting for 15.
    for (const Milestone& m : milestones) {
        co_await Wait::While([this, &m] { return GetTime().RealTimeSinceStart() / 60.0f < m.minutes; });
        LogEvent(m.eventName);
    }
}

void AnalyticsController::Unregister() {
    ServicesState* services = GetEngine().Context().Find<ServicesState>();
    // The state may already be gone, and only the registered controller clears the slot, so
    // destroying a second one leaves the first reachable.
    if (services && services->analyticsController == this)
        services->analyticsController = nullptr;
}

} // namespace reelbay
