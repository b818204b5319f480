#pragma once

#include <string>

namespace reelbay {

// The consent status as the ad network's consent API reports it.
enum class ConsentStatus : int { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

// What the consent information is updated for.
struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
};

// A failure of the consent API.
struct ConsentError {
    int code = 0;
    std::string message;
};

} // namespace reelbay
