/*
 * Exercises the two stages of showing and hiding a window: the first runs inside the call, the
 * second after a delay counted in real time. The fixture's journal records each stage, and is
 * cleared before the calls under test so that set-up leaves no trace in it. The call stack and the
 * container's display state confirm the effect.
 */
#include "WindowFixture.h"
#include "engine/base/Log.h"

using namespace reelbay;
using namespace reelbay::testing;
using Journal = std::vector<std::string>;

namespace {

TEST_F(WindowTest, ActivationFindsTheContainerAndHandsItOn) {
    auto& menu = MakeWindow("Menu", "MenuRoot");
    ASSERT_NE(menu.Container(), nullptr);
    EXPECT_EQ(menu.Container(), layout->Q("MenuRoot"));
    EXPECT_EQ(menu.elementsParent, menu.Container());

    menu.SetDisplayStyleNone();
    EXPECT_FALSE(menu.Container()->IsDisplayed());
    menu.SetDisplayStyleFlex();
    EXPECT_TRUE(menu.Container()->IsDisplayed());

    Log::Capture log;
    auto& broken = MakeWindow("Broken", "NoSuchRoot");
    EXPECT_EQ(broken.Container(), nullptr);
    EXPECT_EQ(broken.elementsParent, nullptr);
    EXPECT_TRUE(
        log.Contains("UserInterface: window \"Broken\" finds no element \"NoSuchRoot\" in its layout"));
    broken.SetDisplayStyleNone(); // nothing to hide, and no crash
}

TEST_F(WindowTest, ShowAndHideRunTheirSecondStageAfterTheDelay) {
    // The show delay is 0.5 s and the hide delay 0.25 s. The steps stop just short of each and
    // then pass it: 0.45 and 0.55 s, then 0.2 and 0.3 s.
    auto& menu = MakeWindow("Menu", "MenuRoot", 0.5f, 0.25f);
    journal.clear();
    menu.Show();
    EXPECT_EQ(journal, Journal{"Menu:showBefore"});
    EXPECT_EQ(Stack(), std::vector<UserInterface*>{&menu}); // pushed inside Show()
    StepSeconds(0.45f);
    EXPECT_EQ(journal.size(), 1u);
    StepSeconds(0.1f);
    EXPECT_EQ(journal, (Journal{"Menu:showBefore", "Menu:showAfter"}));

    journal.clear();
    menu.Hide();
    StepSeconds(0.2f);
    EXPECT_EQ(journal, Journal{"Menu:hideBefore"});
    // The container stays displayed through the delay and disappears with the second stage.
    EXPECT_TRUE(menu.Container()->IsDisplayed());
    StepSeconds(0.1f);
    EXPECT_EQ(journal, (Journal{"Menu:hideBefore", "Menu:hideAfter"}));
    EXPECT_FALSE(menu.Container()->IsDisplayed());
}

TEST_F(WindowTest, HideBeforeTheShowDelayCancelsTheShow) {
    auto& menu = MakeWindow("Menu", "MenuRoot", 0.5f, 0.3f);
    journal.clear();
    menu.Show();
    StepSeconds(0.25f);
    menu.Hide();
    // Far beyond both delays, so a show that was still pending would have appeared in the journal.
    StepSeconds(2.0f);
    EXPECT_EQ(journal, (Journal{"Menu:showBefore", "Menu:hideBefore", "Menu:hideAfter"}));
    // Hiding does not take the window off the stack.
    EXPECT_EQ(Stack(), std::vector<UserInterface*>{&menu});
    EXPECT_FALSE(menu.Container()->IsDisplayed());
}

TEST_F(WindowTest, DelaysCountRealTimeWhileTheGameIsPaused) {
    auto& game = MakeWindow("Game", "GameRoot", 0.5f, 0.25f);
    engine.GetTime().SetTimeScale(0.0f);
    journal.clear();
    game.Show();
    // 29 frames are about 0.483 s, one frame short of the delay.
    for (int i = 0; i < 29; ++i)
        engine.Step();
    EXPECT_EQ(journal.size(), 1u);
    engine.Step(); // 30 frames: half a second of real time
    EXPECT_EQ(journal.back(), "Game:showAfter");

    game.Hide();
    // 14 frames are about 0.233 s, and the fifteenth reaches 0.25 s.
    for (int i = 0; i < 14; ++i)
        engine.Step();
    EXPECT_EQ(journal.back(), "Game:hideBefore");
    engine.Step();
    EXPECT_EQ(journal.back(), "Game:hideAfter");
}

TEST_F(WindowTest, WithoutDelayRunsBothStagesAtOnceAndStopsNothing) {
    auto& shop = MakeWindow("Shop", "ShopRoot", 0.5f, 0.5f);
    journal.clear();
    shop.Show();
    shop.HideWithoutDelay();
    EXPECT_EQ(journal, (Journal{"Shop:showBefore", "Shop:hideBefore", "Shop:hideAfter"}));
    // Passes the 0.5 s show delay, which has been running since Show.
    StepSeconds(0.6f);
    EXPECT_EQ(journal.back(), "Shop:showAfter"); // the show sequence was left running
    journal.clear();
    shop.ShowWithoutDelay();
    EXPECT_EQ(journal, (Journal{"Shop:showBefore", "Shop:showAfter"}));
}

} // namespace
