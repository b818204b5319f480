#pragma once

#include "engine/core/Component.h"
#include "services/sdk/ConsentForm.h"

#include <memory>
#include <optional>

namespace reelbay {

// Runs the ad network's consent dialogue: updates the consent information, loads the form and
// shows it when the player's consent is required; after each dismissal a fresh form is loaded.
class GDPR : public Component {
public:
    // The consent form last loaded.
    std::shared_ptr<ConsentForm> _consentForm;

protected:
    void Start() override;

private:
    void OnConsentInfoUpdated(const std::optional<ConsentError>& error);
    void LoadForm();
    void OnFormLoaded(std::shared_ptr<ConsentForm> form, const std::optional<ConsentError>& error);
    void OnFormDismissed(const std::optional<ConsentError>& error);
};

} // namespace reelbay
