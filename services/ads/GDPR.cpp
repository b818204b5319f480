/*
 * Drives the consent dialogue as a chain of callbacks: Start requests an information update, its
 * result leads to LoadForm, and OnFormLoaded keeps the form and shows it if consent is required. A
 * dismissal loads another form, closing the loop. An error passed to a callback is logged and ends
 * the chain.
 */
#include "services/ads/GDPR.h"

#include "engine/base/Log.h"
#include "services/sdk/AdNetworkSdk.h"

namespace reelbay {

void GDPR::Start() {
    AdNetworkSdk* sdk = AdNetworkSdk::Instance(GetEngine());
    if (!sdk) {
        Log::Error("GDPR: no AdNetworkSdk in the scene; no consent dialogue");
        return;
    }
    ConsentRequestParameters request;
    request.tagForUnderAgeOfConsent = false;
    sdk->RequestConsentInfoUpdate(request,
                                  [this](std::optional<ConsentError> error) { OnConsentInfoUpdated(error); });
}

void GDPR::OnConsentInfoUpdated(const std::optional<ConsentError>& error) {
    if (error) {
        Log::Error("GDPR: consent information update failed: {} {}", error->code, error->message);
        return;
    }
    if (AdNetworkSdk::Instance(GetEngine())->IsConsentFormAvailable())
        LoadForm();
}

void GDPR::LoadForm() {
    AdNetworkSdk::Instance(GetEngine())
        ->LoadConsentForm([this](std::shared_ptr<ConsentForm> form, std::optional<ConsentError> error) {
            OnFormLoaded(std::move(form), error);
        });
}

void GDPR::OnFormLoaded(std::shared_ptr<ConsentForm> form, const std::optional<ConsentError>& error) {
    if (error) {
        Log::Error("GDPR: consent form failed to load: {} {}", error->code, error->message);
        return;
    }
    _consentForm = std::move(form);
    // The status is asked again for each loaded form: once the player has answered it is Obtained,
    // so the form loaded after a dismissal is kept but not shown.
    if (AdNetworkSdk::Instance(GetEngine())->GetConsentStatus() == ConsentStatus::Required)
        _consentForm->Show(
            [this](std::optional<ConsentError> dismissError) { OnFormDismissed(dismissError); });
}

void GDPR::OnFormDismissed(const std::optional<ConsentError>& error) {
    if (error) {
        Log::Error("GDPR: consent form failed: {} {}", error->code, error->message);
        return;
    }
    LoadForm();
}

} // namespace reelbay
