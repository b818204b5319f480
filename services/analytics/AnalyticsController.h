#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "game/session/SessionAnalytics.h"
#include "services/ServicesState.h"
#include "services/analytics/AnalyticsParameters.h"
#include "services/sdk/EventAnalyticsSdk.h"

#include <string>
#include <vector>

namespace reelbay {

class AnalyticsEvents;

// The one entry point for the game's analytics events: forwards each event to every ready
// backend, in the configured order, and reports how long the application has been running.
class AnalyticsController : public Component, public SessionAnalytics {
public:
    // The event-analytics SDK's predefined names for a level-up and its parameters.
    static constexpr const char* kLevelUpEventName = EventAnalyticsSdk::kEventLevelUp;
    static constexpr const char* kLevelParameterName = EventAnalyticsSdk::kParameterLevel;
    static constexpr const char* kCharacterParameterName = EventAnalyticsSdk::kParameterCharacter;

    std::vector<ComponentRef<AnalyticsEvents>> analyticsEvents;

    // The first AnalyticsController created in the game running on `engine`; null without one.
    static AnalyticsController* Instance(const Engine& engine) {
        const ServicesState* services = engine.Context().Find<ServicesState>();
        return services ? services->analyticsController.Get() : nullptr;
    }

    void LogEvent(const std::string& eventName) override;
    void LogEvent(const std::string& eventName, const AnalyticsParameters& parameters);
    // Level events carry the level and the character under the SDK's parameter names.
    void LogLevelUp(int level, const std::string& character) override;
    void LogLevelEvent(const std::string& eventName, int level, const std::string& character) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Stops being the registered one, if it is.
    void Unregister();
    void Forward(const std::string& eventName, const AnalyticsParameters* parameters);
    TimedSequence SessionLength();
};

} // namespace reelbay
