// The map screen as the player taps it: the current star above the boat, the question before
// the game closes, the state lines while other windows lie over the map, and the coin counter
// on the way back from a level.
#include "engine/effects/Effects.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/UiDocument.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiLabel.h"
#include "game/state/PlayerCoins.h"
#include "game/state/SoundState.h"
#include "tests/app/TappedGame.h"
#include "ui/menu/MainMenuUI.h"
#include "ui/menu/MoneyBarUIComponent.h"

#include <string>

using namespace reelbay;

namespace {

// Looks for the name prefix "star" among the keys of the tap list, so star1 and star12 both count;
// an empty list gives false.
bool AnyStar(const nlohmann::ordered_json& taps) {
    for (const auto& [name, at] : taps.items())
        if (name.starts_with("star"))
            return true;
    return false;
}

// Fixture for the map tests: the game driven by taps, plus direct access to the menu component,
// the UI layout and the session's catch count.
struct MapScreen : TappedGame {
    MainMenuUI& Menu() { return *engine.Find("MainMenuUI")->GetComponent<MainMenuUI>(); }
    // Finds an element by name in the layout whether or not it is displayed, unlike Taps(), which
    // lists what a tap can reach. The name must exist in the layout.
    UiElement& Element(const std::string& name) {
        UiElement* element = engine.Find("UI")->GetComponent<UiDocument>()->Layout().Q(name);
        EXPECT_NE(element, nullptr) << name;
        return *element;
    }
    // Only fills the catch count; the win itself follows from the frames stepped afterwards, so
    // call this once the level is running.
    void ReachTheGoal() { SessionOf(engine).fishesCurrent = SessionOf(engine).fishesMax; }
};

TEST_F(MapScreen, TheCurrentStarStartsItsLevelFromWhereItIsDrawnAndSoDoesTheBoat) {
    const nlohmann::json star = SettledAt("star3"), boat = SettledAt("mapBear");
    ASSERT_FALSE(star.is_null());
    ASSERT_FALSE(boat.is_null());
    // Index 1 is the height on screen, growing downwards: with the boat at 700, the star must be
    // above 640.
    EXPECT_LT(star[1].get<int>(), boat[1].get<int>() - 60) << "the current star floats above the boat";
    Tap("star3");
    LevelStarts(3);
    // Leaves the level through the pause panel, so that the boat is tapped on the same map and
    // must start the same level 3 as the star did.
    Tap("PauseButtonFace");
    ASSERT_TRUE(Shows(UIStates::Pause));
    Tap("PauseMenuButtonFace");
    ASSERT_TRUE(Shows(UIStates::SelectLevel));
    Tap("mapBear");
    LevelStarts(3);
}

TEST_F(MapScreen, TheStateLinesListWhatATapReachesAndNameTheScreenShown) {
    SettledAt("star1");
    ASSERT_TRUE(Taps().contains("mapBear"));
    Tap("ShopButtonFace");
    ASSERT_TRUE(Shows(UIStates::Shop));
    // The list is read only after the back button has settled, so the absences below describe the
    // open shop and not the change of screen.
    SettledAt("BackButtonFace");
    nlohmann::ordered_json taps = Taps();
    EXPECT_FALSE(AnyStar(taps)) << taps.dump();
    EXPECT_FALSE(taps.contains("mapBear"));
    EXPECT_FALSE(taps.contains("ShopButtonFace")) << "the map's menu hides under the shop";
    Tap("BackButtonFace");
    SettledAt("star1");
    EXPECT_EQ(SessionOf(engine).uiState, UIStates::SelectLevel);

    // The shop of a won level's result, and back to the result.
    Tap("star1");
    LevelStarts(1);
    ReachTheGoal();
    Tap("ResultShopButtonFace");
    ASSERT_TRUE(Shows(UIStates::Shop));
    Tap("BackButtonFace");
    SettledAt("WinMenuButtonFace");
    // The same back button led to the map earlier; here it must return to the state the shop was
    // opened from.
    EXPECT_EQ(SessionOf(engine).uiState, UIStates::Win);
    EXPECT_FALSE(Taps().contains("BackButtonFace"));
}

TEST_F(MapScreen, TheExitButtonAsksBeforeTheGameCloses) {
    Tap("ExitButtonFace");
    SettledAt("LeaveGameStayButtonFace");
    nlohmann::ordered_json taps = Taps();
    EXPECT_TRUE(taps.contains("LeaveGameQuitButtonFace"));
    EXPECT_FALSE(AnyStar(taps) || taps.contains("mapBear"))
        << "the map lies under the question: " << taps.dump();
    EXPECT_FALSE(taps.contains("ExitButtonFace"));
    EXPECT_FALSE(engine.QuitRequested());
    for (const char* face : {"LeaveGameStayButtonFace", "LeaveGameQuitButtonFace"}) {
        // The shorter side decides: a face 200 wide and 80 high would fail.
        const UiRect r = Element(face).VisualRect();
        EXPECT_GE(std::min(r.width, r.height), 84.0f) << face << " is too small for a thumb";
    }

    // Escape stays, as the stay button does; then the map takes taps again.
    PressKey(Key::Escape);
    SettledAt("ExitButtonFace");
    EXPECT_FALSE(Taps().contains("LeaveGameStayButtonFace"));
    EXPECT_TRUE(Taps().contains("mapBear"));
    EXPECT_EQ(SessionOf(engine).uiState, UIStates::SelectLevel);
    Tap("ExitButtonFace");
    Tap("LeaveGameStayButtonFace");
    SettledAt("ExitButtonFace");
    // Checked before the quit button is tapped, so it covers both ways of staying, Escape and the
    // button.
    EXPECT_FALSE(engine.QuitRequested());

    Tap("ExitButtonFace");
    Tap("LeaveGameQuitButtonFace");
    EXPECT_TRUE(StepUntil([this] { return engine.QuitRequested(); }));
}

// A page cannot close itself: the browser's game has no exit button.
struct BrowserMapScreen : MapScreen {
    // Runs after the base constructors but before SetUp and the test body, so the flag takes
    // effect only where it is read from then on.
    BrowserMapScreen() { canQuit = false; }
};

TEST_F(BrowserMapScreen, ShowsNoExitButton) {
    // Waiting for a neighbouring button first shows that the menu is up, so the missing exit
    // button is not just a list read too early.
    SettledAt("ShopButtonFace");
    EXPECT_FALSE(Taps().contains("ExitButtonFace"));
    // The element is still in the layout, only hidden, which is why it can be looked up here.
    EXPECT_FALSE(Element("ExitButtonFace").IsDisplayed());
}

// Back on the map after Home or Next, the counter shows the balance that the result panel has
// already counted the reward into.
struct CoinsAfterALevel : MapScreen, ::testing::WithParamInterface<const char*> {};

TEST_P(CoinsAfterALevel, TheMapShowsTheBalanceAsItIs) {
    Tap("mapBear");
    LevelStarts(3);
    ReachTheGoal();
    Tap(GetParam()); // Next sails the map bear on to level 4 first
    // Read after the result panel's button is tapped, and required to be above zero: with a
    // balance of 0, a counter starting again from 0 would look correct.
    const int coins = scene->Coins().Coins();
    ASSERT_GT(coins, 0);
    ASSERT_TRUE(StepUntil([this] { return Menu().Container()->IsDisplayed(); }))
        << ToString(SessionOf(engine).uiState) << " " << Taps().dump();
    std::string shown;
    // The text is compared before each step, so the very first frame with the map displayed counts
    // too. The loop stops at the first differing text and keeps it for the message: with 30 coins,
    // a counter restarting at 0 would leave "0" in shown.
    for (int frame = 0; frame < 50 && shown.empty(); ++frame) {
        if (Menu().moneyBar->barLabel->Text() != std::to_string(coins))
            shown = Menu().moneyBar->barLabel->Text();
        engine.Step();
    }
    EXPECT_EQ(shown, "") << "the counter counted again instead of showing " << coins;
}

INSTANTIATE_TEST_SUITE_P(HomeAndNext, CoinsAfterALevel,
                         ::testing::Values("WinMenuButtonFace", "WinNextLevelButton"));

} // namespace

TEST_F(MapScreen, TheSettingsSwitchTheMusicAndTheSoundsApartAndTheSoundButtonSwitchesBoth) {
    const KeyValueStore& store = engine.Store();
    // The cast is unchecked, so the name must belong to a UiLabel.
    auto label = [this](const std::string& name) { return static_cast<UiLabel&>(Element(name)).Text(); };
    Tap("SettingsButtonFace");
    Tap("SettingsMusicButtonFace");
    ASSERT_TRUE(StepUntil([&] { return label("SettingsMusicButtonLabel") == "Music: off"; }));
    EXPECT_EQ(label("SettingsSoundsButtonLabel"), "Sounds: on");
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(store.GetInt("MusicOn", -1), 0);
    EXPECT_FALSE(store.HasKey("SoundsOn")) << "the sounds were not touched";
    EXPECT_TRUE(Element("SettingsMusicButtonFace").ClassListContains("off"));
    EXPECT_TRUE(Taps().contains("SettingsDoneButtonFace"));
    EXPECT_FALSE(Taps().contains("SoundButtonFace")) << "the card lies over the map";

    Tap("SettingsDoneButtonFace");
    ASSERT_FALSE(SettledAt("SoundButtonFace").is_null());
    EXPECT_TRUE(Element("SoundButtonIcon").ClassListContains("sound-on")) << "the sounds still play";
    // The quick switch: off while either plays, then both on.
    for (const int expected : {0, 1}) {
        SCOPED_TRACE(expected);
        Tap("SoundButtonFace");
        // Waits on the sounds because their key still has to change in both passes: unset to 0,
        // then 0 to 1. MusicOn is already 0 before the first pass, so waiting on it would end at
        // once.
        EXPECT_TRUE(StepUntil([&] { return store.GetInt("SoundsOn", -1) == expected; }));
        EXPECT_EQ(store.GetInt("MusicOn", -1), expected);
        EXPECT_EQ(store.GetInt("SoundsOn", -1), expected);
        EXPECT_EQ(scene->Music().IsSoundActive(), expected == 1);
        EXPECT_EQ(scene->Sound().IsSoundActive(), expected == 1);
    }
    // Reduced motion is the card's alone.
    Tap("SettingsButtonFace");
    Tap("SettingsMotionButtonFace");
    EXPECT_TRUE(StepUntil([&] { return store.GetInt("ReducedMotion", -1) == 1; }));
    EXPECT_TRUE(Effects::Of(engine).tweens.Gentle());
    EXPECT_EQ(label("SettingsMotionButtonLabel"), "Less motion: on");
    Tap("SettingsDoneButtonFace");

    // Escape closes the card like Done.
    Tap("SettingsButtonFace");
    ASSERT_FALSE(SettledAt("SettingsDoneButtonFace").is_null());
    // This label last read "Music: off" on the card; the quick switch has since turned the music
    // on from outside it.
    EXPECT_EQ(label("SettingsMusicButtonLabel"), "Music: on") << "the card shows what the quick switch did";
    PressKey(Key::Escape);
    EXPECT_FALSE(SettledAt("SoundButtonFace").is_null());
}

TEST_F(MapScreen, TheSettingsOpenFromThePausePanelAndGoBackToIt) {
    Tap("star3");
    LevelStarts(3);
    Tap("PauseButtonFace");
    ASSERT_TRUE(Shows(UIStates::Pause));
    Tap("PauseSettingsButtonFace");
    Tap("SettingsSoundsButtonFace");
    EXPECT_TRUE(StepUntil([&] { return !scene->Sound().IsSoundActive(); }));
    // The settings card has no UI state of its own here: the session stays in Pause, and Done has
    // only to uncover the panel beneath.
    EXPECT_EQ(SessionOf(engine).uiState, UIStates::Pause) << "the level stays paused under the card";
    Tap("SettingsDoneButtonFace");
    ASSERT_FALSE(SettledAt("ResumeButtonFace").is_null()) << "back on the pause panel";
    EXPECT_FALSE(Taps().contains("SettingsDoneButtonFace"));
    Tap("ResumeButtonFace");
    EXPECT_TRUE(Shows(UIStates::Game));
}
