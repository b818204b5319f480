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
// full-screen ad and a rewarded ad that are ready a little later (or fail to load when told
// to, so the game's retry can be exercised) and says whether one is ready. The full-screen ad
// is never shown; "showing" the rewarded one takes `rewardedVideoLength` seconds and closes it
// as watched to the end, or as closed early when told to. It draws nothing. Its notifications
// arrive on the main thread, in its own per-frame update, by real time.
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
    // Seconds of real time a rewarded ad plays before it closes.
    float rewardedVideoLength = 1.0f;
    // The player closes every rewarded ad before its end.
    bool rewardedVideosClosedEarly = false;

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
    bool IsInterstitialReady() const { return interstitial.ready; }
    int LoadRequests() const { return interstitial.requests; }

    // The same for a rewarded ad. Showing one that is not ready closes it at once, unwatched.
    void LoadRewardedVideo();
    bool IsRewardedVideoReady() const { return rewarded.ready; }
    void ShowRewardedVideo();
    bool IsRewardedVideoPlaying() const { return rewardedCloseDue.has_value(); }
    int RewardedLoadRequests() const { return rewarded.requests; }

    SdkListeners<> onInitializationCompleted;
    SdkListeners<int, const std::string&> onInterstitialLoadFailed;
    SdkListeners<int, const std::string&> onRewardedVideoLoadFailed;
    // A rewarded ad closed: true when it was watched to the end (the reward is earned).
    SdkListeners<bool> onRewardedVideoClosed;

    static bool IsValidAppKey(const std::string& appKey);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    // One ad unit's loading: asked for, then ready (or failed) `loadDelay` later.
    struct AdLoad {
        bool unit = false; // the unit was named at Init
        bool ready = false;
        int requests = 0;
        std::optional<double> due;
        bool failsNotInitialised = false;
    };

    // Stops being the registered one, if it is.
    void Unregister();
    double Now() const;
    void RequestLoad(AdLoad& load);
    // Ends a load that is due: ready, or a failure to `failed`; `kind` names the ads in it.
    void FinishLoad(AdLoad& load, double now, const SdkListeners<int, const std::string&>& failed,
                    const char* kind);

    bool initialized = false;
    AdLoad interstitial;
    AdLoad rewarded;
    bool rewardedWatched = false;
    std::optional<double> rewardedCloseDue;
    int initCalls = 0;
    bool keyProblemLogged = false;
    std::optional<double> initDue;
};

} // namespace reelbay
