#pragma once

#include <string>

namespace reelbay {

// Where the game's analytics events go: the analytics service implements it. Level events
// carry the level reached and the analytics name of the character playing.
class SessionAnalytics {
public:
    virtual ~SessionAnalytics() = default;

    // An event without parameters ("open_shop").
    virtual void LogEvent(const std::string& eventName) = 0;
    // The level-up, under the analytics service's own name for it.
    virtual void LogLevelUp(int level, const std::string& character) = 0;
    // A level milestone of the game's own ("level_up_five").
    virtual void LogLevelEvent(const std::string& eventName, int level, const std::string& character) = 0;
};

} // namespace reelbay
