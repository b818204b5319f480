/*
 * Runs the ad service through engine frames, from the first frame to loaded, failed, retried and
 * watched ads. Build wires the analytics, the mediation SDK and the service under one root and
 * runs the first frame; the tests then move time on with StepSeconds. Results are read from the
 * mediation SDK's request counts, the shared initialization flags, the log and the events file. A
 * load needs both the mediation and the analytics side ready, so the tests call Build before they
 * expect any ad.
 */
#include "services/ads/AdsPlugin.h"

#include "services/ServicesState.h"
#include "services/ads/AdMobAdsProvider.h"
#include "services/ads/AdsProviderFactory.h"
#include "services/ads/ISAdsProvider.h"
#include "services/ads/InitializationCheck.h"
#include "services/ads/RecreateTimerIS.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/FirebaseController.h"
#include "services/sdk/AdNetworkSdk.h"
#include "services/sdk/EventAnalyticsSdk.h"
#include "services/sdk/MediationSdk.h"
#include "tests/services/ServicesFixture.h"

#include <stdexcept>
#include <vector>

namespace reelbay {
namespace {

// Nine characters with lower-case letters. The refused key in the last test differs from it only
// in its capitals.
constexpr const char* kAppKey = "0a1b2c3d4";

class Ads : public ServicesFixture {
protected:
    // The analytics file and the application key are set before any object exists, so they are in
    // place when the components start.
    void Build(bool analyticsAvailable = true, bool loadsFail = false, std::string appKey = kAppKey) {
        ServicesOf(*engine).eventAnalyticsSdk.Configure(folder / "events.jsonl", analyticsAvailable);
        ServicesOf(*engine).applicationKey = std::move(appKey);
        SceneObject& root = engine->CreateObject("Scene");
        // The tree is put together while inactive and switched on as a whole, so the backend list
        // and loadsFail are set by the time its components run.
        root.SetActive(false);
        SceneObject& analyticsObject = engine->CreateObject("Analytics", &root);
        firebase = &analyticsObject.AddComponent<FirebaseController>();
        analyticsObject.AddComponent<AnalyticsController>().analyticsEvents = {firebase};
        SceneObject& sdks = engine->CreateObject("AdSdks", &root);
        mediation = &sdks.AddComponent<MediationSdk>();
        mediation->loadsFail = loadsFail;
        sdks.AddComponent<AdNetworkSdk>();
        plugin = &engine->CreateObject("AdsPlugin", &root).AddComponent<AdsPlugin>();
        root.SetActive(true);
        engine->Step();
        // Waits for the worker's dependency check, so that what follows does not hang on how fast
        // that thread is.
        firebase->WaitForDependencyCheck();
    }
    int LoadInterEvents() const {
        int count = 0;
        for (const auto& line : ReadLines(folder / "events.jsonl"))
            count += line["name"] == "load_inter";
        return count;
    }

    FirebaseController* firebase = nullptr;
    MediationSdk* mediation = nullptr;
    AdsPlugin* plugin = nullptr;
};

// The provider returned by the factory is a temporary that lives to the end of the full
// expression, long enough for the cast and the null check.
TEST_F(Ads, TheFactoryMakesTheNamedProviderAndRefusesAnUnknownName) {
    EXPECT_NE(dynamic_cast<ISAdsProvider*>(
                  AdsProviderFactory(AdsProviderName::IS).CreateAdsProvider(*engine).get()),
              nullptr);
    EXPECT_NE(dynamic_cast<AdMobAdsProvider*>(
                  AdsProviderFactory(AdsProviderName::AdMob).CreateAdsProvider(*engine).get()),
              nullptr);
    try {
        // 7 stands for no provider, and the error text must carry that number.
        AdsProviderFactory(static_cast<AdsProviderName>(7)).CreateAdsProvider(*engine);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Can't find 7 realisation.");
    }
}

TEST_F(Ads, TheAdNetworkOnlyProviderNeverCountsAsStarted) {
    AdMobAdsProvider provider;
    provider.Initialize();
    EXPECT_FALSE(provider.Initialized());
    EXPECT_FALSE(provider.IsInterstitialAdReady());
}

TEST_F(Ads, OneFullScreenAdIsLoadedOnceBothSdksAreReady) {
    // The static query has to answer no even before any service exists in the engine.
    EXPECT_FALSE(AdsPlugin::IsInterstitialAdReady(*engine));
    Build();
    // Started at the end of the first frame; the service counts as started at once.
    EXPECT_EQ(AdsPlugin::Instance(*engine), plugin);
    EXPECT_TRUE(plugin->Initialized());
    EXPECT_EQ(mediation->InitCalls(), 1);
    EXPECT_FALSE(AdsPlugin::IsInterstitialAdReady(*engine));

    StepSeconds(0.6); // the mediation SDK has started and the load is asked for
    EXPECT_TRUE(ServicesOf(*engine).initializationCheck.ISInit);
    EXPECT_TRUE(ServicesOf(*engine).initializationCheck.AdMobInit);
    EXPECT_EQ(mediation->LoadRequests(), 1);
    EXPECT_FALSE(AdsPlugin::IsInterstitialAdReady(*engine));

    // The load was asked for within the 0.6 s before, and takes about a second; 1.1 s more is
    // enough for it to arrive.
    StepSeconds(1.1);
    EXPECT_TRUE(AdsPlugin::IsInterstitialAdReady(*engine));
    // Longer than the 20 s retry delay, so a retry started without a failure would show up as a
    // second request.
    StepSeconds(30);
    EXPECT_EQ(mediation->LoadRequests(), 1);
    EXPECT_EQ(LoadInterEvents(), 1);
}

// The mediation SDK starts all the same, but the load waits for analytics too. In 60 s neither a
// request nor an event may slip out.
TEST_F(Ads, NoAdAndNoLoadEventWhileTheAnalyticsSdkIsNotReady) {
    Build(false);
    StepSeconds(60);
    EXPECT_TRUE(ServicesOf(*engine).initializationCheck.ISInit);
    EXPECT_EQ(mediation->LoadRequests(), 0);
    EXPECT_FALSE(AdsPlugin::IsInterstitialAdReady(*engine));
    EXPECT_EQ(LoadInterEvents(), 0);
}

TEST_F(Ads, ALaterServiceNeitherReplacesTheFirstNorStartsTheSdksAgain) {
    Build();
    StepSeconds(2);
    ASSERT_TRUE(AdsPlugin::IsInterstitialAdReady(*engine));
    auto& second = engine->CreateObject("AdsPlugin2").AddComponent<AdsPlugin>();
    // Long enough for a second start and a second load to show in the counts, had the new service
    // caused them.
    StepSeconds(2);
    EXPECT_EQ(AdsPlugin::Instance(*engine), plugin);
    EXPECT_EQ(mediation->InitCalls(), 1);
    EXPECT_EQ(mediation->LoadRequests(), 1);
    // Its provider finds the SDKs started; destroying it leaves the first one serving.
    EXPECT_FALSE(second.Initialized());
    second.Object().Destroy();
    StepSeconds(1);
    EXPECT_TRUE(AdsPlugin::IsInterstitialAdReady(*engine));
}

TEST_F(Ads, AFailedLoadIsRetriedOncePerTwentySecondsOfRealTimeEvenWhilePaused) {
    // Captures from before Build, so that nothing logged during startup is missed.
    Log::Capture log;
    Build(true, true);
    StepSeconds(0.6);
    ASSERT_EQ(mediation->LoadRequests(), 1);
    // With the time scale at 0 both the load's delay and the retry timer must go on, since they
    // run on real time.
    engine->GetTime().SetTimeScale(0.0f); // the pause panel
    // First failure 1 s after the request; each retry 20 s after the failure before it.
    StepSeconds(1.0);
    EXPECT_TRUE(log.Contains("ISAdsProvider: full-screen ad failed to load: code 509, No ads to show"));
    EXPECT_TRUE(log.Contains("Start Timer"));
    // The failure fell somewhere inside the last 1.0 s step, so the retry is due close to the 20 s
    // mark: not yet after 19.9 s, done after 20.1 s.
    StepSeconds(19.9);
    EXPECT_EQ(mediation->LoadRequests(), 1);
    StepSeconds(0.2);
    EXPECT_EQ(mediation->LoadRequests(), 2);
    EXPECT_TRUE(log.Contains("Timer End ISAdsProvider::LoadInterstitial"));
    // One second for the second request to fail and twenty on the new timer lead to the third
    // request. Each attempt sends its own load_inter event, hence three.
    StepSeconds(21.0);
    EXPECT_EQ(mediation->LoadRequests(), 3);
    EXPECT_EQ(LoadInterEvents(), 3);
    // The timer that fired is gone; the next one comes with the next failure.
    StepSeconds(0.1);
    EXPECT_EQ(engine->Find("RecreateTimerIS"), nullptr);
    EXPECT_FALSE(AdsPlugin::IsInterstitialAdReady(*engine));
}

TEST_F(Ads, ARewardedAdWatchedToTheEndOrClosedEarlySaysSoOnceAndTheNextOneLoads) {
    Build();
    auto rewardedLoads = [this] {
        int count = 0;
        for (const auto& line : ReadLines(folder / "events.jsonl"))
            count += line["name"] == "load_rewarded";
        return count;
    };
    // A refused call returns false and must drop the callback without running it; a late call
    // would fail the test from inside the lambda.
    EXPECT_FALSE(plugin->WatchRewardedAd([](bool) { FAIL() << "none was ready"; }));
    StepSeconds(2);
    ASSERT_TRUE(plugin->IsRewardedAdReady());
    EXPECT_EQ(rewardedLoads(), 1);
    // Each round uses up one ad and loads the next: one load at the start and one after each of
    // the two rounds give the 3 counted at the end.
    for (bool closedEarly : {false, true}) {
        SCOPED_TRACE(closedEarly ? "closed early" : "watched");
        mediation->rewardedVideosClosedEarly = closedEarly;
        std::vector<bool> closes;
        ASSERT_TRUE(plugin->WatchRewardedAd([&closes](bool watched) { closes.push_back(watched); }));
        EXPECT_FALSE(plugin->IsRewardedAdReady()) << "the one playing is used up";
        EXPECT_FALSE(plugin->WatchRewardedAd([](bool) { FAIL() << "one plays already"; }));
        // Stops 0.1 s short of the end, and the next step goes 0.1 s past it. An ad set to close
        // early reports at the same moment; only the value passed to the callback differs.
        StepSeconds(mediation->rewardedVideoLength - 0.1f);
        EXPECT_TRUE(closes.empty()) << "still playing";
        StepSeconds(0.2);
        EXPECT_EQ(closes, std::vector<bool>{!closedEarly});
        // The next load begins when the ad closes, so one load delay and a little more brings the
        // next ad. The callback must not have run again meanwhile.
        StepSeconds(mediation->loadDelay + 0.1f);
        EXPECT_TRUE(plugin->IsRewardedAdReady()) << "the next one";
        EXPECT_EQ(closes.size(), 1u);
    }
    EXPECT_EQ(rewardedLoads(), 3);
    EXPECT_EQ(LoadInterEvents(), 1) << "the full-screen ad stays the one loaded";
}

TEST_F(Ads, AFailedRewardedLoadIsRetriedLikeTheFullScreenOne) {
    Log::Capture log;
    Build(true, true);
    // Covers the startup of up to 0.6 s and the second that the load takes to fail.
    StepSeconds(1.7);
    EXPECT_TRUE(log.Contains("ISAdsProvider: rewarded ad failed to load: code 509, No ads to show"));
    EXPECT_EQ(mediation->RewardedLoadRequests(), 1);
    // Only later loads are affected: the retry is still due after the failure already seen, and
    // this time it brings an ad.
    mediation->loadsFail = false;
    StepSeconds(20.0);
    EXPECT_EQ(mediation->RewardedLoadRequests(), 2);
    EXPECT_TRUE(log.Contains("Timer End ISAdsProvider::LoadRewarded"));
    StepSeconds(1.1);
    EXPECT_TRUE(plugin->IsRewardedAdReady());
    EXPECT_FALSE(AdMobAdsProvider().ShowRewardedAd([](bool) {}));
}

TEST_F(Ads, WithoutAValidApplicationKeyAdsStayOffAndTheKeyIsNeverLogged) {
    struct Case {
        std::string key;
        std::string message;
    };
    // Each message is the part of the log line to look for; the second key has the right length
    // but the wrong letter case.
    const Case cases[] = {{"", "MediationSdk: no application key set"},
                          {"0A1B2C3D4", "MediationSdk: the application key setting is not 9"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The service's instance and the initialization flags live in the engine, so each key
        // needs a new one to start from nothing.
        engine = FreshEngine();
        Log::Capture log;
        Build(true, false, c.key);
        StepSeconds(5);
        EXPECT_TRUE(log.Contains(c.message));
        EXPECT_FALSE(ServicesOf(*engine).initializationCheck.ISInit);
        EXPECT_FALSE(AdsPlugin::IsInterstitialAdReady(*engine));
        // An empty text is found in every line, so the search makes sense only for a key that has
        // characters.
        if (!c.key.empty()) {
            for (const std::string& line : log.Lines())
                EXPECT_EQ(line.find(c.key), std::string::npos) << line;
        }
    }
}

} // namespace
} // namespace reelbay
