#pragma once

#include "engine/core/TimedSequence.h"
#include "services/ads/IAdsProvider.h"

#include <atomic>
#include <functional>
#include <string>

namespace reelbay {

class Engine;
class MediationSdk;

// The provider over the ad mediation SDK, which also starts the ad network SDK. Once the
// mediation SDK has started, it keeps one full-screen ad and one rewarded ad loaded and retries
// failed loads; a rewarded ad shown is replaced as soon as it closes.
class ISAdsProvider : public IAdsProvider {
public:
    // Starts the SDKs of the game running on `engine`, with its application key
    // (ServicesState::applicationKey).
    explicit ISAdsProvider(Engine& game) : engine(game) {}
    ~ISAdsProvider() override;
    ISAdsProvider(const ISAdsProvider&) = delete;
    ISAdsProvider& operator=(const ISAdsProvider&) = delete;

    void Initialize() override;
    bool Initialized() const override { return init; }
    bool IsInterstitialAdReady() const override;
    bool IsRewardedAdReady() const override;
    bool ShowRewardedAd(std::function<void(bool watched)> closed) override;

    // Asks the mediation SDK for a full-screen ad unless one is ready, and reports it.
    static void LoadInterstitial(Engine& engine);
    // The same for a rewarded ad.
    static void LoadRewarded(Engine& engine);

    // Set once the mediation SDK has been asked to start, or when the ad network SDK has.
    std::atomic<bool> init{false};

private:
    void OnInitializationCompleted();
    // Logs a failed load of `what` ad and tries `load` (named `loadName`) again after
    // RecreateTimerIS's wait.
    static void OnLoadFailed(Engine& engine, const char* what, void (*load)(Engine&), const char* loadName,
                             int code, const std::string& description);
    void OnRewardedClosed(bool watched);
    // Asks for an ad of one unit unless one is `ready`, and reports `event`.
    static void Load(Engine& engine, bool (MediationSdk::*ready)() const, void (MediationSdk::*load)(),
                     const char* event);
    // Runs on the analytics controller, which lives as long as the game: it outlives any provider.
    static TimedSequence LoadWhenServicesReady(Engine& engine);

    Engine& engine;
    int initializationListener = 0;
    int loadFailedListener = 0;
    int rewardedLoadFailedListener = 0;
    int rewardedClosedListener = 0;
    std::function<void(bool)> rewardedClosed; // the caller of the rewarded ad playing now
    int adNetworkListener = 0;
};

} // namespace reelbay
