/*
 * Drives a stack of windows through the open, back and leave sequences of a play session and
 * checks its contents after each one. The stack learns of a window when that window shows itself,
 * so the order of hide, show and pop decides what remains on it. Stack contents are checked
 * straight after a call, but visibility only after frames have run, because both fades take time.
 */
#include "WindowFixture.h"

using namespace reelbay;
using namespace reelbay::testing;
using Windows = std::vector<UserInterface*>;

namespace {

class CallStackTest : public WindowTest {
protected:
    CallStackTest()
        : menu(MakeWindow("Menu", "MenuRoot")), game(MakeWindow("Game", "GameRoot")),
          shop(MakeWindow("Shop", "ShopRoot")), coin(MakeWindow("Coin", "CoinRoot")) {}

    void Open(UserInterface& window) {
        stack->HideTopUserInterface();
        window.Show();
    }
    // Showing a window pushes it again, even when it is already on the stack, hence the second
    // pop. From menu, shop, coin: the first pop leaves menu, shop; showing the shop gives menu,
    // shop, shop; the last pop restores menu, shop.
    void Back() {
        stack->HideTopUserInterface();
        stack->PopUserInterface();
        stack->ShowTopUserInterface();
        stack->PopUserInterface();
    }
    // Nothing below is shown again, so the caller must show the next window itself.
    void Leave() {
        stack->HideTopUserInterface();
        stack->PopUserInterface();
    }
    bool Displayed(UserInterface& window) { return window.Container()->IsDisplayed(); }

    JournalWindow& menu;
    JournalWindow& game;
    JournalWindow& shop;
    JournalWindow& coin;
};

TEST_F(CallStackTest, NavigationPatternsOfATypicalRun) {
    menu.Show();
    EXPECT_EQ(Stack(), Windows{&menu});
    Leave();
    game.Show(); // a level starts
    EXPECT_EQ(Stack(), Windows{&game});
    Leave();
    menu.Show(); // back on the map
    EXPECT_EQ(Stack(), Windows{&menu});
    Open(shop);
    EXPECT_EQ(Stack(), (Windows{&menu, &shop}));
    Open(coin);
    EXPECT_EQ(Stack(), (Windows{&menu, &shop, &coin}));
    StepSeconds(0.5f);
    EXPECT_TRUE(Displayed(coin));
    EXPECT_FALSE(Displayed(shop));
    EXPECT_FALSE(Displayed(menu));

    Back();
    EXPECT_EQ(Stack(), (Windows{&menu, &shop})); // the shop below appears exactly once
    StepSeconds(0.5f);
    EXPECT_TRUE(Displayed(shop));
    EXPECT_FALSE(Displayed(coin));
    Back();
    EXPECT_EQ(Stack(), Windows{&menu});
    StepSeconds(0.5f);
    EXPECT_TRUE(Displayed(menu));
    EXPECT_FALSE(Displayed(shop));
}

TEST_F(CallStackTest, AnEmptyStackIgnoresTopOperationsAndNullPushes) {
    // Drops whatever the windows wrote while being built, so the emptiness check below covers just
    // the calls on the empty stack.
    journal.clear();
    stack->HideTopUserInterface();
    stack->ShowTopUserInterface();
    stack->PopUserInterface();
    stack->PushUserInterface(nullptr);
    EXPECT_TRUE(stack->IsEmpty());
    EXPECT_EQ(stack->Top(), nullptr);
    StepSeconds(0.5f);
    EXPECT_TRUE(journal.empty());

    menu.Show();
    menu.Show(); // no guard against doubles: the back pattern is what keeps them out
    EXPECT_EQ(Stack(), (Windows{&menu, &menu}));
    stack->Reset();
    EXPECT_TRUE(stack->IsEmpty());
}

} // namespace
