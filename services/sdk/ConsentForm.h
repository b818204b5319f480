#pragma once

#include "engine/core/ComponentRef.h"
#include "services/sdk/ConsentTypes.h"

#include <functional>
#include <optional>

namespace reelbay {

class AdNetworkSdk;

// A loaded consent form of the ad network SDK. Showing it opens the consent window; the
// player's answer (agree or decline) is stored and closes it, and the dismissal notification
// follows. A form is shown at most once: load a new one to ask again.
class ConsentForm {
public:
    using Dismissed = std::function<void(std::optional<ConsentError>)>;

    explicit ConsentForm(AdNetworkSdk& sdk_);

    void Show(Dismissed onDismissed);
    bool WasShown() const { return shown; }

private:
    ComponentRef<AdNetworkSdk> sdk;
    bool shown = false;
};

} // namespace reelbay
