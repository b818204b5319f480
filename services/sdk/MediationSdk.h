#pragma once

#include "engine/core/Component.h"
#include "services/ServicesState.h"
#include "services/sdk/SdkListeners.h"

#include <optional>
#include <string>
#include <vector>

namespace reelbay {

enum class MediationAdUnit { Interstitial, RewardedVideo, Banner, Offerwall };

// Our local stand-in for the ad mediation SDK. It starts with an application key, loads a
// full-screen ad that is ready a little later (or fails to load when told to, so the game's
// retry can be exercised) and says whether one is ready. It never shows anything. Its
// notifications arrive on the main thread, in its own per-frame update, by real time.
class MediationSdk : public Component {
public:
    // Failure codes the SDK reports for a full-screen ad.
    static constexpr int kNoFill = 509;
    static constexpr int kNotInitialised = 510;

    // Seconds of real time from Init to the completion notification, and from a load request
    // to the ad being ready (or the load failing).
    float initializationDelay = 0.5f;
    float loadDelay = 1.0f;
    // Every load fails with "no fill", as without a network.
    bool loadsFail = false;

    // Also on teardown, when the scene goes without OnDestroy: providers ask for the SDK as they go.
    ~MediationSdk() override { Unregister(); }

    // The first MediationSdk created in the game running on `engine`; null without one.
    static MediationSdk* Instance(const Engine& engine) {
        const ServicesState* services = engine.Context().Find<ServicesState>();
        return services ? services->mediationSdk.Get() : nullptr;
    }

    // `appKey` must be 9 lower-case hexadecimal digits. With no key or a malformed one the SDK
    // says so once in the log and stays uninitialised. A second Init is ignored.
    void Init(const std::string& appKey, const std::vector<MediationAdUnit>& adUnits);
    bool IsInitialized() const { return initialized; }
    int InitCalls() const { return initCalls; }

    // Asks for a full-screen ad; a request while one is loading or ready changes nothing.
    void LoadInterstitial();
    bool IsInterstitialReady() const { return interstitialReady; }
    int LoadRequests() const { return loadRequests; }

    SdkListeners<> onInitializationCompleted;
    SdkListeners<int, const std::string&> onInterstitialLoadFailed;

    static bool IsValidAppKey(const std::string& appKey);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    // Stops being the registered one, if it is.
    void Unregister();
    double Now() const;

    bool initialized = false;
    bool interstitialReady = false;
    bool interstitialUnit = false;
    int initCalls = 0;
    int loadRequests = 0;
    bool keyProblemLogged = false;
    std::optional<double> initDue;
    std::optional<double> loadDue;
    bool loadFailsNotInitialised = false;
};

} // namespace reelbay
