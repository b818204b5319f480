#pragma once

#include "engine/core/TimedSequence.h"
#include "services/ads/IAdsProvider.h"

#include <atomic>
#include <string>

namespace reelbay {

class Engine;

// The provider over the ad mediation SDK, which also starts the ad network SDK. Once the
// mediation SDK has started, it keeps one full-screen ad loaded and retries failed loads.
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

    // Asks the mediation SDK for a full-screen ad unless one is ready, and reports it.
    static void LoadInterstitial(Engine& engine);

    // Set once the mediation SDK has been asked to start, or when the ad network SDK has.
    std::atomic<bool> init{false};

private:
    void OnInitializationCompleted();
    static void OnInterstitialLoadFailed(Engine& engine, int code, const std::string& description);
    // Runs on the analytics controller, which lives as long as the game: it outlives any provider.
    static TimedSequence LoadWhenServicesReady(Engine& engine);

    Engine& engine;
    int initializationListener = 0;
    int loadFailedListener = 0;
    int adNetworkListener = 0;
};

} // namespace reelbay
