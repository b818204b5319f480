// The coin window's rewarded-ad button, tapped as a player taps it, with the ad service on (its
// mediation key set) and the daily gift's date fixed.
#include "engine/ui/UiLabel.h"
#include "services/ads/AdsPlugin.h"
#include "services/sdk/MediationSdk.h"
#include "tests/app/StoredGame.h"
#include "tests/app/TappedGame.h"
#include "ui/shop/DonateButtonUIComponent.h"
#include "ui/shop/DonateUI.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace reelbay {
namespace {

// These tests play the coin window through taps and engine steps, and compare the button's label,
// the coins and the save file. `SetUp` builds the game on a store in a scratch folder with a fixed
// day, and `Watch` then runs one ad from tap to close and returns the change in coins. One test
// follows the day's count from 3 to 2 and into a second game on the same file. The other starts at
// the last ad and checks that the button goes.
constexpr const char* kDay = "2026-03-04";

struct RewardedAdButton : TappedGame {
    // Declared before `disk`, so it outlives the store whose file lies inside it.
    ScratchFolder folder{"reelbay-rewarded-ad"};
    std::unique_ptr<KeyValueStore> disk;

    void SetUp() override {
        Log::SetConsoleQuiet(true);
        std::filesystem::create_directories(folder.path);
        disk = std::make_unique<KeyValueStore>(folder.path / "store.json");
        engine.UseStore(*disk);
        // The store and the day are set before `Build`, so the scene starts with both in place.
        today = CalendarDay::Parse(kDay);
        WithAds([this] { Build(); });
    }
    // The key is in the environment only while `start` runs, so the game has to be built inside
    // the call. Unsetting it keeps it from later tests in the same process.
    template <typename Start>
    static void WithAds(Start start) {
        setenv("REELBAY_MEDIATION_APP_KEY", "0a1b2c3d4", 1);
        start();
        unsetenv("REELBAY_MEDIATION_APP_KEY");
    }
    static DonateUI& Window(Engine& game) { return *game.Find("DonateUI")->GetComponent<DonateUI>(); }
    bool Offered() { return Taps().contains("RewardedAdButtonFace"); }
    std::string Label() { return Window(engine).rewardedAdButton->Label()->Text(); }
    // Taps the button and waits for the ad to close; the coins it paid.
    int Watch() {
        const int before = scene->Coins().Coins();
        Tap("RewardedAdButtonFace");
        // The start must be seen first: the wait for the close would otherwise pass at once,
        // before an ad had begun. These are EXPECTs because a gtest ASSERT can't be used in a
        // function that returns int.
        EXPECT_TRUE(StepUntil([this] { return Window(engine).IsWatchingRewardedAd(); })) << "no ad started";
        EXPECT_FALSE(Offered()) << "no second ad while one plays";
        EXPECT_TRUE(StepUntil([this] { return !Window(engine).IsWatchingRewardedAd(); }))
            << "the ad never closed";
        return scene->Coins().Coins() - before;
    }
};

TEST_F(RewardedAdButton, AReadyAdIsOfferedAndPaysOnlyWhenWatchedToTheEndThreeTimesADayAcrossARestart) {
    ASSERT_TRUE(Shows(UIStates::SelectLevel));
    Tap("MoneyBarDonateFace");
    ASSERT_TRUE(StepUntil([this] { return Taps().contains("DailyGiftButtonFace"); }));
    ASSERT_TRUE(StepUntil([this] { return AdsPlugin::Instance(engine)->IsRewardedAdReady(); }));
    ASSERT_TRUE(StepUntil([this] { return Offered(); })) << "a ready ad is offered";
    EXPECT_EQ(Label(), "+50 for an ad (3 left)");

    MediationSdk::Instance(engine)->rewardedVideosClosedEarly = true;
    EXPECT_EQ(Watch(), 0) << "closed early: nothing";
    MediationSdk::Instance(engine)->rewardedVideosClosedEarly = false;
    ASSERT_TRUE(StepUntil([this] { return Offered(); })) << "the next ad loads";
    EXPECT_EQ(Label(), "+50 for an ad (3 left)");
    EXPECT_EQ(Watch(), 50);
    // A second store opened on the file reads what was really written, not what `disk` holds in
    // memory.
    EXPECT_EQ(KeyValueStore(folder.path / "store.json").GetInt("PlayerCoins"), 50) << "on disk at once";
    // Gives a second payment 120 frames in which to show itself.
    for (int i = 0; i < 120; ++i)
        engine.Step();
    EXPECT_EQ(scene->Coins().Coins(), 50) << "once";
    ASSERT_TRUE(StepUntil([this] { return Offered(); }));
    EXPECT_EQ(Label(), "+50 for an ad (2 left)");
    scene.reset();

    {
        // Another start the same day: the day's count comes back with the save.
        std::unique_ptr<StoredGame> again;
        WithAds([&] {
            again = std::make_unique<StoredGame>(folder.path / "store.json", CalendarDay::Parse(kDay));
        });
        ASSERT_TRUE(again->built);
        // `StepUntil` belongs to the fixture's own game, so this one is stepped by hand, at most
        // 600 frames.
        for (int i = 0; i < 600 && !AdsPlugin::Instance(again->engine)->IsRewardedAdReady(); ++i)
            again->engine.Step();
        DonateUI& window = Window(again->engine);
        // No tap opened this game's window, so the label is refreshed directly: 3 a day less the 1
        // watched leaves 2.
        window.UpdateRewardedAdButton();
        EXPECT_EQ(window.rewardedAdButton->Label()->Text(), "+50 for an ad (2 left)");
    }
}

TEST_F(RewardedAdButton, TheDaysLastAdTakesTheButtonAwayThoughAnAdIsReady) {
    // Written after the scene was built, with the same day the game runs on, so the 2 count as
    // today's and 3 - 2 = 1 is left.
    disk->SetInt("RewardedAdDay", CalendarDay::Parse(kDay)->Days());
    disk->SetInt("RewardedAdCount", 2);
    ASSERT_TRUE(Shows(UIStates::SelectLevel));
    Tap("MoneyBarDonateFace");
    ASSERT_TRUE(StepUntil([this] { return Offered(); }));
    EXPECT_EQ(Label(), "+50 for an ad (1 left)");
    EXPECT_EQ(Watch(), 50);
    // Time for the next ad to load, so that the button's absence comes from the count and not from
    // a missing ad.
    for (int i = 0; i < 300; ++i)
        engine.Step();
    EXPECT_TRUE(AdsPlugin::Instance(engine)->IsRewardedAdReady());
    EXPECT_FALSE(Offered()) << "today's ads are used up";
    EXPECT_EQ(scene->Coins().Coins(), 50);
}

} // namespace
} // namespace reelbay
