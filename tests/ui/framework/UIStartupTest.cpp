/*
 * Runs one frame with six journal windows, a stack that already has entries, and a component that
 * shows the menu from its own Start. The start-up component has to clear the stack and hide the
 * windows before that Start runs, or it would undo the first show. The shared journal proves the
 * order within the frame, and the display styles prove the state once the delays have passed.
 */
#include "ui/framework/UIStartup.h"

#include "WindowFixture.h"

using namespace reelbay;
using namespace reelbay::testing;
using Journal = std::vector<std::string>;

namespace {

// Stands in for the session controller, which shows the first window from its own start.
class FirstWindow : public Component {
public:
    UserInterface* window = nullptr;

protected:
    void Start() override { window->Show(); }
};

TEST_F(WindowTest, StartupEmptiesTheStackAndHidesTheWindowsFirst) {
    auto& menu = MakeWindow("Menu", "MenuRoot");
    auto& shop = MakeWindow("Shop", "ShopRoot");
    auto& coin = MakeWindow("Coin", "CoinRoot");
    auto& game = MakeWindow("Game", "GameRoot");
    auto& leave = MakeWindow("Leave", "LeaveRoot");
    auto& settings = MakeWindow("Settings", "SettingsRoot");
    stack->PushUserInterface(&shop);
    stack->PushUserInterface(&game);

    // Created before the start-up component, yet it must start after it.
    auto& session = engine.CreateObject("GameState").AddComponent<FirstWindow>();
    session.window = &menu;
    SceneObject& startupObject = engine.CreateObject("UIStartup");
    startupObject.SetActive(false); // wired before it wakes, as the scene does
    auto& startup = startupObject.AddComponent<UIStartup>();
    startup.activeUserInterfacesCallStack = stack;
    startup.mainMenuUI = &menu;
    startup.shopUI = &shop;
    startup.donateUI = &coin;
    startup.gameUI = &game;
    startup.leaveGameUI = &leave;
    startup.settingsUI = &settings;
    startupObject.SetActive(true);

    // Drops the stages written during set-up, so the comparison covers the next frame alone.
    journal.clear();
    engine.Step();
    EXPECT_EQ(journal, (Journal{"Menu:hideBefore", "Shop:hideBefore", "Coin:hideBefore", "Game:hideBefore",
                                "Leave:hideBefore", "Settings:hideBefore", "Menu:showBefore"}));
    // Shop and Game are gone, and the one entry left was pushed by the menu's own showBefore
    // stage.
    EXPECT_EQ(Stack(), std::vector<UserInterface*>{&menu});

    // Thirty frames outlast the fixture's 0.2 s delays, so the after-delay stages have settled
    // each container.
    StepSeconds(0.5f);
    EXPECT_TRUE(menu.Container()->IsDisplayed());
    EXPECT_FALSE(shop.Container()->IsDisplayed());
    EXPECT_FALSE(coin.Container()->IsDisplayed());
    EXPECT_FALSE(game.Container()->IsDisplayed());
    EXPECT_FALSE(leave.Container()->IsDisplayed());
    EXPECT_FALSE(settings.Container()->IsDisplayed());
}

} // namespace
