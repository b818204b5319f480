/*
 * Checks a pressable button and a coin counter against a UI document parsed from a small JSON
 * layout. Each fixture sets element names, style classes and durations on the component first,
 * then hands it the document's root through SetVisualElements. Input arrives as taps of two frames
 * and time passes in steps of a sixtieth of a second, so the tests can look at an animation's
 * start, middle and end. The style classes on the elements are the visible sign of a running
 * animation.
 */
#include "UiTestKit.h"
#include "game/state/PlayerCoins.h"
#include "ui/menu/MainMenuButtonUIComponent.h"
#include "ui/menu/MoneyBarUIComponent.h"

using namespace reelbay;
using namespace reelbay::testing;

namespace {

// The face needs a size because Tap aims at the centre of its box.
constexpr const char* kButtonLayout = R"({ "name": "Root", "children": [
    { "name": "Play", "children": [
        { "name": "PlayFace", "type": "button", "style": { "width": 120, "height": 120 },
          "children": [ { "name": "PlayIcon", "type": "image" } ] } ] } ] })";

class ButtonTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        MakeDocument(kButtonLayout);
        object = &engine.CreateObject("Button");
        button = &object->AddComponent<MainMenuButtonUIComponent>();
        // These names have to match kButtonLayout, since the component gets just the root element.
        button->containerName = "Play";
        button->backgroundName = "PlayFace";
        button->iconName = "PlayIcon";
        button->pointerDownStyleClass = "pressed";
        button->pointerDownAnimationDuration = 0.1f;
        // Clicks and sounds are counted apart because they come at different moments: the sound
        // with the tap, the click after the animation.
        button->onClick.Add([this] { ++clicks; });
        button->onClickSound.Add([this] { ++sounds; });
        button->SetVisualElements(&document->RootVisualElement());
    }
    SceneObject* object = nullptr;
    MainMenuButtonUIComponent* button = nullptr;
    int clicks = 0;
    int sounds = 0;
};

TEST_F(ButtonTest, PressShowsThePressedLookThenActsOnceAfterBothHalves) {
    Tap("PlayFace");
    EXPECT_EQ(sounds, 1);
    EXPECT_TRUE(Element("PlayFace").ClassListContains("pressed"));
    EXPECT_EQ(clicks, 0);
    Tap("PlayFace"); // dropped: the first press is still running
    // The dropped tap took two frames, so these six end eight frames after the first tap: past the
    // six of the pressed half, short of the twelve that end in a click.
    Seconds(0.1f);
    EXPECT_FALSE(Element("PlayFace").ClassListContains("pressed"));
    EXPECT_EQ(clicks, 0);
    Seconds(0.1f);
    EXPECT_EQ(clicks, 1);
    // The dropped tap made no sound either.
    EXPECT_EQ(sounds, 1);

    Tap("PlayFace");
    Seconds(0.25f);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, PressCountsRealTimeSoItWorksWhilePaused) {
    // Scaled time stands still here, so a press timed by it would never finish.
    engine.GetTime().SetTimeScale(0.0f);
    Tap("PlayFace");
    Seconds(0.25f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ReactivationKeepsOneRegistrationAndAHiddenFaceTakesNoTaps) {
    object->SetActive(false);
    Tap("PlayFace");
    Seconds(0.3f);
    EXPECT_EQ(clicks, 0);
    // Toggling repeatedly would pile up handlers if activation added one and deactivation did not
    // remove it.
    object->SetActive(true);
    object->SetActive(false);
    object->SetActive(true);
    Tap("PlayFace");
    Seconds(0.3f);
    EXPECT_EQ(clicks, 1);

    // Hides the face alone; its container stays displayed.
    button->SetDisplayStyleNone();
    EXPECT_FALSE(Element("PlayFace").IsDisplayed());
    EXPECT_TRUE(Element("Play").IsDisplayed());
    Tap("PlayFace");
    Seconds(0.3f);
    EXPECT_EQ(clicks, 1);
}

constexpr const char* kBarLayout = R"({ "name": "Root", "children": [
    { "name": "Bar", "children": [
        { "name": "Coin", "type": "image", "style": { "width": 60, "height": 60 } },
        { "name": "Count", "type": "label", "text": "" } ] } ] })";

class MoneyBarTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        MakeDocument(kBarLayout);
        coins = &engine.Assets().Create<PlayerCoins>("PlayerCoins");
        coins->store = &engine.Store();
        coins->playerCoinsStoreKey = "Coins";
        bar = &engine.CreateObject("Bar").AddComponent<MoneyBarUIComponent>();
        bar->containerName = "Bar";
        bar->barLabelName = "Count";
        bar->starIconName = "Coin";
        bar->starIconPointerDownStyleClass = "spin";
        bar->starIconPointerDownAnimationDuration = 0.5f;
        bar->barLabelIncreaseStyleClass = "rising";
        bar->barLabelDecreaseStyleClass = "falling";
        bar->barLabelAnimationDuration = 0.6f;
        bar->SetVisualElements(&document->RootVisualElement());
    }
    PlayerCoins* coins = nullptr;
    MoneyBarUIComponent* bar = nullptr;
};

TEST_F(MoneyBarTest, CountsTowardTheBalanceWithTheStyleOfItsDirection) {
    struct Case {
        const char* shown;
        int balance;
        const char* style;
        const char* other;
    };
    // Text that is no number, the empty string included, has to start the count below the balance,
    // so even 7 rises.
    for (const Case& c : {Case{"", 120, "rising", "falling"}, Case{"120", 40, "falling", "rising"},
                          Case{"not a number", 7, "rising", "falling"}}) {
        SCOPED_TRACE(c.shown);
        Label("Count").SetText(c.shown);
        // The balance carries over between cases, so the difference can be negative: the second
        // case adds 40 - 120 = -80.
        coins->Increase(c.balance - coins->Coins());
        bar->UpdateLabel(*coins);
        EXPECT_TRUE(Label("Count").ClassListContains(c.style));
        EXPECT_FALSE(Label("Count").ClassListContains(c.other));
        EXPECT_TRUE(Element("Coin").ClassListContains("spin"));
        // Halfway through the 0.6 second count; the next wait brings the total to 39 frames, 0.65
        // seconds, past both the count and the 0.5 second spin.
        Seconds(0.3f);
        EXPECT_NE(Label("Count").Text(), std::to_string(c.balance)); // still counting
        Seconds(0.35f);
        EXPECT_EQ(Label("Count").Text(), std::to_string(c.balance));
        EXPECT_FALSE(Label("Count").ClassListContains(c.style));
        EXPECT_FALSE(Element("Coin").ClassListContains("spin"));
    }
}

TEST_F(MoneyBarTest, ABalanceAlreadyShownChangesNothing) {
    coins->Increase(25);
    Label("Count").SetText("25");
    bar->UpdateLabel(*coins);
    EXPECT_EQ(Label("Count").Text(), "25");
    // No frame has run since the update, so a count started by mistake would still show its class.
    EXPECT_TRUE(Label("Count").ClassList().empty());
    EXPECT_FALSE(Element("Coin").ClassListContains("spin"));
}

TEST_F(MoneyBarTest, TappingTheCoinSpinsItOnceAtATime) {
    Tap("Coin");
    EXPECT_TRUE(Element("Coin").ClassListContains("spin"));
    Seconds(0.3f);
    Tap("Coin"); // ignored while spinning
    // 37 frames after the start of the first tap its 30-frame spin is over; had the second tap
    // restarted it, the class would still be there.
    Seconds(0.25f);
    EXPECT_FALSE(Element("Coin").ClassListContains("spin"));
    EXPECT_TRUE(bar->isStarIconClickable);
}

} // namespace
