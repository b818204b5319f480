/*
 * Plays the ad network SDK inside the game: start-up, consent information and the consent window.
 * Results are queued with Later and delivered by Update, not inside the call that asked, except
 * that ShowForm returns its errors directly. The consent calls build on each other: an information
 * update must finish before a form is available or loads, and Answer stores the choice, hides the
 * window and queues the dismissal callback.
 */
#include "services/sdk/AdNetworkSdk.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiDocument.h"

namespace reelbay {

namespace {
constexpr UiCallbackKey kAgreeKey{&kAgreeKey, 0};
constexpr UiCallbackKey kDeclineKey{&kDeclineKey, 1};
} // namespace

void AdNetworkSdk::Awake() {
    ServicesState& services = ServicesOf(GetEngine());
    if (!services.adNetworkSdk)
        services.adNetworkSdk = this;
}

void AdNetworkSdk::OnDestroy() {
    Unregister();
}

void AdNetworkSdk::Update() {
    // Actions queued by this frame's handlers run next frame, as an SDK's callbacks would.
    std::vector<std::function<void()>> now;
    // Swapping empties pending before the actions run; one that calls Later would otherwise grow
    // the vector being iterated and could invalidate the loop's iterators.
    now.swap(pending);
    for (auto& action : now)
        action();
}

int AdNetworkSdk::Initialize(std::function<void()> onComplete) {
    const int id = onInitialized.Add(std::move(onComplete));
    // Three cases: a started SDK only queues the notification, a first request queues the start,
    // and a call in between adds just its listener, which the queued start serves. Two calls in
    // one frame therefore give one start and two callbacks. Queuing also means the caller has its
    // id before onComplete runs.
    if (started) {
        Later([this] { onInitialized.InvokeAndClear(); });
    } else if (!startRequested) {
        startRequested = true;
        Later([this] {
            started = true;
            Log::Info("AdNetworkSdk: initialisation completed");
            onInitialized.InvokeAndClear();
        });
    }
    return id;
}

void AdNetworkSdk::RequestConsentInfoUpdate(ConsentRequestParameters /*request*/,
                                            std::function<void(std::optional<ConsentError>)> onDone) {
    Later([this, onDone = std::move(onDone)] {
        // Set before onDone, whose handler may ask IsConsentFormAvailable straight away, as GDPR
        // does.
        informationUpdated = true;
        onDone(std::nullopt);
    });
}

bool AdNetworkSdk::IsConsentFormAvailable() const {
    return informationUpdated && consentWindow != nullptr;
}

std::optional<bool> AdNetworkSdk::ConsentAnswer() const {
    KeyValueStore& store = GetEngine().Store();
    if (!store.HasKey(consentStoreKey))
        return std::nullopt;
    return store.GetInt(consentStoreKey) == 1;
}

ConsentStatus AdNetworkSdk::GetConsentStatus() const {
    if (!informationUpdated)
        return ConsentStatus::Unknown;
    // Tests whether an answer exists, not what it is: a stored 0 yields an optional holding false,
    // which still counts as Obtained, so a player who declined is not asked again.
    if (ConsentAnswer())
        return ConsentStatus::Obtained;
    return configuredStatus;
}

void AdNetworkSdk::LoadConsentForm(
    std::function<void(std::shared_ptr<ConsentForm>, std::optional<ConsentError>)> onLoaded) {
    Later([this, onLoaded = std::move(onLoaded)] {
        // These checks run when the queued action does, so they see the state of that frame rather
        // than that of the call.
        if (!informationUpdated)
            onLoaded(nullptr, ConsentError{2, "the consent information has not been updated"});
        else if (!consentWindow)
            onLoaded(nullptr, ConsentError{1, "no consent form is configured"});
        else
            onLoaded(std::make_shared<ConsentForm>(*this), std::nullopt);
    });
}

std::optional<ConsentError> AdNetworkSdk::ShowForm(ConsentForm& form, ConsentForm::Dismissed onDismissed) {
    if (showing)
        return ConsentError{3, "another consent form is on screen"};
    if (!consentWindow)
        return ConsentError{1, "no consent form is configured"};
    UiLayout& layout = consentWindow->Layout();
    UiElement* agree = layout.Q("ConsentAgree");
    UiElement* decline = layout.Q("ConsentDecline");
    // The error returns all come before showing is set and the window appears, so a refused form
    // leaves nothing half open.
    if (!agree || !decline)
        return ConsentError{5, "the consent window has no ConsentAgree and ConsentDecline buttons"};
    agree->RegisterClickCallback(kAgreeKey, [this] { Answer(true); });
    decline->RegisterClickCallback(kDeclineKey, [this] { Answer(false); });
    showing = &form;
    showingDismissed = std::move(onDismissed);
    SetWindowVisible(true);
    Log::Info("AdNetworkSdk: consent form shown");
    return std::nullopt;
}

void AdNetworkSdk::Answer(bool agreed) {
    // A further click after the answer finds showing null and changes nothing.
    if (!showing)
        return;
    KeyValueStore& store = GetEngine().Store();
    store.SetInt(consentStoreKey, agreed ? 1 : 0);
    // The answer must survive a crash as the SDK's own record would; it is asked only once.
    store.Flush();
    Log::Info("AdNetworkSdk: consent {}", agreed ? "given" : "declined");
    SetWindowVisible(false);
    showing = nullptr;
    // The handler is moved out and queued, so it runs after showing has been cleared and may put
    // up another form.
    auto dismissed = std::move(showingDismissed);
    showingDismissed = nullptr;
    if (dismissed)
        Later([dismissed = std::move(dismissed)] { dismissed(std::nullopt); });
}

void AdNetworkSdk::SetWindowVisible(bool visible) {
    consentWindow->RootVisualElement().SetDisplay(visible ? UiDisplay::Flex : UiDisplay::None);
    consentWindow->Object().SetActive(visible);
}

void AdNetworkSdk::Unregister() {
    ServicesState* services = GetEngine().Context().Find<ServicesState>();
    if (services && services->adNetworkSdk == this)
        services->adNetworkSdk = nullptr;
}

} // namespace reelbay
