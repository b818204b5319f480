/*
 * Runs the consent flow on a real engine: a scene with the ad SDK, the consent window and the GDPR
 * component is assembled asleep, woken, and stepped until the form request has been answered. Taps
 * then go through the engine's input queue, and the outcome is read from the window's visibility,
 * the SDK's status and the key-value store. A test that needs several starts replaces the engine
 * before it builds again, and Build then points the fixture's members at the new scene's objects.
 */
#include "services/ads/GDPR.h"

#include "engine/base/DataFolder.h"
#include "engine/ui/UiDocument.h"
#include "engine/ui/UiLayout.h"
#include "services/sdk/AdNetworkSdk.h"
#include "tests/services/ServicesFixture.h"

namespace reelbay {
namespace {

class Consent : public ServicesFixture {
protected:
    // The root is off while components are added, so none wakes before its fields are set. The
    // window's own object is switched off too, so waking the root leaves it hidden until the
    // consent flow turns it on.
    void Build(ConsentStatus status) {
        SceneObject& root = engine->CreateObject("Scene");
        root.SetActive(false);
        sdk = &engine->CreateObject("AdSdks", &root).AddComponent<AdNetworkSdk>();
        sdk->configuredStatus = status;
        SceneObject& windowObject = engine->CreateObject("ConsentUI", &root);
        window = &windowObject.AddComponent<UiDocument>(
            UiLayout::LoadFile(DataFolder() / "ui" / "consent.layout.json"));
        windowObject.SetActive(false);
        sdk->consentWindow = window;
        gdpr = &engine->CreateObject("GDPR", &root).AddComponent<GDPR>();
        root.SetActive(true);
        StepSeconds(0.2);
    }
    // Both conditions count: an active object may still have its root element hidden, and a
    // displayed element shows nothing under an inactive parent.
    bool WindowShown() const {
        return window->Object().ActiveInHierarchy() && window->RootVisualElement().IsDisplayed();
    }
    // Taps the middle of a button as the player would.
    void Tap(const char* name) {
        // Boxes measure y from the top and the pointer from the bottom, hence the flip: a box at y
        // 100 with height 40 has its middle at 120, which becomes the design height minus 120.
        const UiRect box = window->Layout().Q(name)->Box();
        const Vec2 screen{box.x + box.width / 2, UiLayout::kDesignSize.y - (box.y + box.height / 2)};
        engine->GetInput().QueuePointerDown(screen);
        // Press and release go into separate frames, so the interface sees the button held and
        // then let go.
        engine->Step();
        engine->GetInput().QueuePointerUp(screen);
        engine->Step();
    }

    AdNetworkSdk* sdk = nullptr;
    UiDocument* window = nullptr;
    GDPR* gdpr = nullptr;
};

TEST_F(Consent, TheFormIsLoadedAlwaysButShownOnlyWhenConsentIsRequired) {
    const std::pair<ConsentStatus, bool> cases[] = {{ConsentStatus::Required, true},
                                                    {ConsentStatus::NotRequired, false},
                                                    {ConsentStatus::Unknown, false}};
    for (const auto& [status, shown] : cases) {
        SCOPED_TRACE(static_cast<int>(status));
        engine = FreshEngine();
        Build(status);
        EXPECT_NE(gdpr->_consentForm, nullptr);
        EXPECT_EQ(WindowShown(), shown);
        EXPECT_EQ(sdk->IsFormOnScreen(), shown);
    }
}

TEST_F(Consent, TheAnswerIsStoredAndThePlayerIsNeverAskedAgain) {
    const std::pair<const char*, int> cases[] = {{"ConsentAgree", 1}, {"ConsentDecline", 0}};
    for (const auto& [button, stored] : cases) {
        SCOPED_TRACE(button);
        engine = FreshEngine();
        Build(ConsentStatus::Required);
        ASSERT_TRUE(WindowShown());
        Tap(button);
        EXPECT_FALSE(WindowShown());
        // The -1 default tells a missing answer from a stored refusal, which is 0.
        EXPECT_EQ(engine->Store().GetInt("AdsConsentGiven", -1), stored);
        EXPECT_EQ(sdk->GetConsentStatus(), ConsentStatus::Obtained);
        // A fresh form is at hand after the dismissal, and it is not shown.
        auto first = gdpr->_consentForm;
        StepSeconds(0.2);
        EXPECT_NE(gdpr->_consentForm, first);
        EXPECT_FALSE(WindowShown());

        // The next start of the game, with the same store: no dialogue.
        KeyValueStore& store = engine->Store();
        // Copied out before the engine is replaced, because the store reference belongs to the old
        // engine.
        const int answer = store.GetInt("AdsConsentGiven");
        engine = FreshEngine();
        engine->Store().SetInt("AdsConsentGiven", answer);
        // The SDK is configured as Required again, so only the stored answer can keep the window
        // closed.
        Build(ConsentStatus::Required);
        EXPECT_FALSE(WindowShown());
        EXPECT_EQ(sdk->GetConsentStatus(), ConsentStatus::Obtained);
    }
}

TEST_F(Consent, TheAnswerReachesTheDiskAtOnce) {
    const auto file = folder / "store.json";
    {
        KeyValueStore store(file);
        engine->UseStore(store);
        Build(ConsentStatus::Required);
        Tap("ConsentAgree");
        // The engine uses this store, so it has to go before the store leaves its scope.
        engine.reset();
    }
    KeyValueStore reopened(file);
    EXPECT_EQ(reopened.GetInt("AdsConsentGiven", -1), 1);
}

TEST_F(Consent, WithoutAConsentWindowNoFormIsAvailableAndLoadingOneReportsTheError) {
    SceneObject& root = engine->CreateObject("Scene");
    root.SetActive(false);
    sdk = &engine->CreateObject("AdSdks", &root).AddComponent<AdNetworkSdk>();
    sdk->configuredStatus = ConsentStatus::Required;
    gdpr = &engine->CreateObject("GDPR", &root).AddComponent<GDPR>();
    root.SetActive(true);
    StepSeconds(0.2);
    // No form is available, so none is loaded; loading one anyway reports the error object.
    EXPECT_EQ(gdpr->_consentForm, nullptr);
    std::optional<ConsentError> error;
    sdk->LoadConsentForm([&](std::shared_ptr<ConsentForm>, std::optional<ConsentError> e) { error = e; });
    engine->Step();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message, "no consent form is configured");
}

TEST_F(Consent, AFormIsShownOnlyOnce) {
    Build(ConsentStatus::Required);
    // Held from before the tap, because the component takes a new form after the dismissal.
    auto form = gdpr->_consentForm;
    Tap("ConsentDecline");
    std::optional<ConsentError> error;
    form->Show([&](std::optional<ConsentError> e) { error = e; });
    // No frame runs in between: a second Show reports its error within the call.
    ASSERT_TRUE(error);
    EXPECT_FALSE(WindowShown());
}

} // namespace
} // namespace reelbay
