/*
 * Sets up the services side of the scene: the recorders for analytics and attribution, the
 * analytics components, the ad and consent SDK objects, and the consent window. Settings read from
 * the data folder drive all of it. The finished analytics and ad components are published through
 * the SceneContext, where BuildWindows picks them up, so this step has to run before that one. The
 * consent window alone is put off until the scene wakes.
 */
#include "app/SceneContext.h"
#include "app/SceneParts.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiDocument.h"
#include "engine/ui/UiLoadError.h"
#include "game/events/GameObjectLifecycleEventsCallbacks.h"
#include "services/ServicesState.h"
#include "services/ads/AdsPlugin.h"
#include "services/ads/GDPR.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/FirebaseController.h"
#include "services/analytics/TenjinAnalytics.h"
#include "services/sdk/AdNetworkSdk.h"
#include "services/sdk/MediationSdk.h"
#include "services/sdk/ServiceSettings.h"

#include <memory>

namespace reelbay {

namespace {

// The switch has no default, so a compiler that warns about unhandled enumerators will point at a
// newly added one. NotRequired leaves by the break and shares the last return with values outside
// the enum.
ConsentStatus ToConsentStatus(ServiceSettings::Consent consent) {
    switch (consent) {
    case ServiceSettings::Consent::Required:
        return ConsentStatus::Required;
    case ServiceSettings::Consent::Unknown:
        return ConsentStatus::Unknown;
    case ServiceSettings::Consent::NotRequired:
        break;
    }
    return ConsentStatus::NotRequired;
}

} // namespace

// On failure it returns false with the reason in `error`. Both failing checks come before the
// first CreateObject, so no scene object is left behind and the context's pointers stay as they
// were; only the recorders have been configured by then.
bool BuildAdsAndAnalytics(SceneContext& context, SceneObject& root, std::string& error) {
    Engine& engine = context.engine;
    const ServiceSettings settings = ServiceSettings::Load(context.dataDir);
    // What the SDK stand-ins would send stays in the player's folder (nowhere without one).
    const bool keepRecords = !context.dataDir.empty();
    ServicesState& services = ServicesOf(engine);
    services.eventAnalyticsSdk.Configure(keepRecords ? context.dataDir / "analytics-events.jsonl"
                                                     : std::filesystem::path{},
                                         settings.analyticsDependenciesAvailable);
    services.attributionSdks.Configure(keepRecords ? context.dataDir / "attribution.jsonl"
                                                   : std::filesystem::path{});
    services.applicationKey = settings.mediationAppKey;

    // Loaded now although the window is made later: the wake callback has no way to report an
    // error, while here a broken layout can still stop the build.
    std::unique_ptr<UiLayout> consentLayout;
    try {
        consentLayout = UiLayout::LoadFile(context.dataRoot / "ui" / "consent.layout.json");
    } catch (const UiLoadError& e) {
        error = e.what();
        return false;
    }
    if (!CheckTextKeys(context, *consentLayout, "consent.layout.json", error))
        return false;

    SceneObject& analyticsObject = engine.CreateObject("Analytics", &root);
    auto& firebase = analyticsObject.AddComponent<FirebaseController>();
    auto& tenjin = analyticsObject.AddComponent<TenjinAnalytics>();
    tenjin.apiKey = settings.attributionApiKey;
    auto& analytics = analyticsObject.AddComponent<AnalyticsController>();
    analytics.analyticsEvents = {&firebase, &tenjin};

    SceneObject& sdks = engine.CreateObject("AdSdks", &root);
    auto& mediation = sdks.AddComponent<MediationSdk>();
    mediation.loadsFail = settings.adLoadsFail;
    mediation.rewardedVideosClosedEarly = settings.rewardedAdsClosedEarly;
    auto& network = sdks.AddComponent<AdNetworkSdk>();
    network.configuredStatus = ToConsentStatus(settings.consentStatus);

    // The consent window sits over everything, so it is made after every other part of the
    // scene (documents draw in creation order): when the scene wakes. It stays inactive until a
    // form is shown.
    auto layout = std::make_shared<std::unique_ptr<UiLayout>>(std::move(consentLayout));
    auto& host =
        engine.CreateObject("ConsentUIHost", &root).AddComponent<GameObjectLifecycleEventsCallbacks>();
    // The callback outlives this function, so it copies the language pointer and keeps no
    // reference to `context`. The layout travels in a shared holder because a lambda owning a
    // unique_ptr directly could not be copied.
    host.onAwake.Add([&engine, &root, &network, layout, language = context.language] {
        SceneObject& consentObject = engine.CreateObject("ConsentUI", &root);
        consentObject.SetActive(false); // its texts are set when it shows
        // The move empties the shared holder, so this callback can build the window only once.
        network.consentWindow = &consentObject.AddComponent<UiDocument>(std::move(*layout));
        AddDocumentTexts(consentObject, *network.consentWindow, *language);
    });

    context.analytics = &analytics;
    auto& ads = engine.CreateObject("AdsPlugin", &root).AddComponent<AdsPlugin>();
    context.ads = &ads;
    // One AdsPlugin fills both roles. BuildWindows copies the two pointers into the result panel
    // and the coin window, so setting them after that call would not reach either.
    context.rewardedAds = &ads;
    engine.CreateObject("GDPR", &root).AddComponent<GDPR>();
    return true;
}

} // namespace reelbay
