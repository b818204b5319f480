#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <string>

namespace reelbay {

// Runs an action once after TIMER seconds of real time (so also while the game is paused),
// then destroys its own scene object. The ad service retries failed loads with it.
class RecreateTimerIS : public Component {
public:
    static constexpr float TIMER = 20.0f;

    float currentTime = 0.0f;
    std::function<void()> timerEnd;
    // What the action does, for the log line at the end.
    std::string timerEndText;

    void Initialize(std::function<void()> onTimerEnd, std::string text);

protected:
    void Update() override;
};

} // namespace reelbay
