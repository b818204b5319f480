#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "services/ServicesState.h"
#include "services/sdk/ConsentForm.h"
#include "services/sdk/ConsentTypes.h"
#include "services/sdk/SdkListeners.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace reelbay {

class UiDocument;

// Our local stand-in for the ad network SDK and its consent API. Whether the player's consent
// is required is a setting (it depends on where the player is); the consent form is a window of
// our own UI with a short text and two buttons, and the answer is kept in the player's store,
// so a player who answered is not asked again. Notifications arrive on the main thread, in the
// SDK's per-frame update of the next frame.
class AdNetworkSdk : public Component {
public:
    // The consent window: a layout with buttons "ConsentAgree" and "ConsentDecline". Its object
    // stays inactive except while a form is on screen.
    ComponentRef<UiDocument> consentWindow;
    // What the consent information says for this player until they answer.
    ConsentStatus configuredStatus = ConsentStatus::NotRequired;
    // The player's answer: 1 agreed, 0 declined; absent until they answer.
    std::string consentStoreKey = "AdsConsentGiven";

    // Also on teardown, when the scene goes without OnDestroy: providers ask for the SDK as they go.
    ~AdNetworkSdk() override { Unregister(); }

    // The first AdNetworkSdk created in the game running on `engine`; null without one.
    static AdNetworkSdk* Instance(const Engine& engine) {
        const ServicesState* services = engine.Context().Find<ServicesState>();
        return services ? services->adNetworkSdk.Get() : nullptr;
    }

    // Starts the SDK; every caller's `onComplete` runs once it has started. The id lets a caller
    // that goes away first stop waiting.
    int Initialize(std::function<void()> onComplete);
    void CancelInitializationListener(int id) { onInitialized.Remove(id); }

    // The consent API.
    void RequestConsentInfoUpdate(ConsentRequestParameters request,
                                  std::function<void(std::optional<ConsentError>)> onDone);
    bool IsConsentFormAvailable() const;
    ConsentStatus GetConsentStatus() const;
    void
    LoadConsentForm(std::function<void(std::shared_ptr<ConsentForm>, std::optional<ConsentError>)> onLoaded);

    // The stored answer, if the player gave one.
    std::optional<bool> ConsentAnswer() const;
    bool IsFormOnScreen() const { return showing != nullptr; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    // Stops being the registered one, if it is.
    void Unregister();
    friend class ConsentForm;
    std::optional<ConsentError> ShowForm(ConsentForm& form, ConsentForm::Dismissed onDismissed);
    void Answer(bool agreed);
    void SetWindowVisible(bool visible);
    void Later(std::function<void()> action) { pending.push_back(std::move(action)); }

    SdkListeners<> onInitialized;
    bool started = false;
    bool startRequested = false;
    bool informationUpdated = false;
    ConsentForm* showing = nullptr;
    ConsentForm::Dismissed showingDismissed;
    std::vector<std::function<void()>> pending;
};

} // namespace reelbay
