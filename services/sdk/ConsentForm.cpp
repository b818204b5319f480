/*
 * Hands the form to the SDK for display and reports a refusal through the same callback as a
 * dismissal.
 */
#include "services/sdk/ConsentForm.h"

#include "services/sdk/AdNetworkSdk.h"

namespace reelbay {

ConsentForm::ConsentForm(AdNetworkSdk& sdk_) : sdk(sdk_) {}

void ConsentForm::Show(Dismissed onDismissed) {
    if (shown) {
        onDismissed(ConsentError{4, "this consent form was already shown; load a new one"});
        return;
    }
    // A refusal leaves shown false, so the same form can be tried again.
    if (auto error = sdk->ShowForm(*this, onDismissed)) {
        onDismissed(error);
        return;
    }
    shown = true;
}

} // namespace reelbay
