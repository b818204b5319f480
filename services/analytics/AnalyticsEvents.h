#pragma once

#include "engine/core/Component.h"
#include "services/analytics/AnalyticsParameters.h"

#include <string>

namespace reelbay {

// One analytics backend behind the controller.
class AnalyticsEvents : public Component {
public:
    virtual bool Ready() = 0;
    virtual void Initialize() = 0;
    // `parameters` is null for an event without parameters.
    virtual void LogEvent(const std::string& eventName, const AnalyticsParameters* parameters) = 0;
};

} // namespace reelbay
