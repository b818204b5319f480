/*
 * Runs the menu, shop and coin windows as a player would, tapping named elements and then checking
 * item states, coins, the window stack, the backdrop and the previewed bear. SetUp fills the
 * catalogue, builds the windows and shows the menu; OpenShop or a direct Show of the coin window
 * goes on from there. Windows and animations take time, so the choice of helper matters: TapIn
 * waits until the press and the slide are over, while QuickTapIn returns at once for tests that
 * watch or disturb an animation.
 */
#include "../WindowsScene.h"
#include "../menu/UiTestKit.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/animation/SkeletonData.h"
#include "engine/ui/UiDocument.h"
#include "game/sealife/SwitchBackground.h"
#include "game/session/GameState.h"
#include "game/shared/SessionState.h"
#include "game/shop/Character.h"
#include "game/shop/CharactersShopItems.h"
#include "game/shop/Skin.h"
#include "game/state/PlayerCoins.h"
#include "ui/framework/UserInterfacesCallStack.h"
#include "ui/menu/MainMenuButtonUIComponent.h"
#include "ui/menu/MainMenuUI.h"
#include "ui/shop/DonateUI.h"
#include "ui/shop/ShopArrowButtonUIComponent.h"
#include "ui/shop/ShopBuyButtonUIComponent.h"
#include "ui/shop/ShopPreviewBearSlide.h"
#include "ui/shop/ShopTabLayoutUIComponent.h"
#include "ui/shop/ShopUI.h"

#include <algorithm>
#include <cmath>

using namespace reelbay;
using namespace reelbay::testing;

namespace {

// Adds a catalogue of bears and skins and the built windows to UiTest. The pointers are filled in
// by SetUp and own nothing.
class ShopTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        auto& assets = engine.Assets();
        // Three bears, the first owned and in use; the first has two skins.
        const char* names[] = {"Brown", "Polar", "Panda"};
        const int prices[] = {0, 100, 150};
        for (int i = 0; i < 3; ++i) {
            auto& character = assets.Create<Character>(names[i]);
            character.price = prices[i];
            // Bears and skins save into the same store, so each needs a key of its own: CharPolar
            // for the bear, PolarSkin0 for its first look.
            character.store = &engine.Store();
            character.shopItemStoreKey = std::string("Char") + names[i];
            character.defaultValueWhenNoSaveFound =
                i == 0 ? ShopItemState::Selected : ShopItemState::NotPurchased;
            character.skeletonDataAsset = &assets.Create<SkeletonData>(std::string(names[i]) + "Skeleton");
            character.displayName = std::string(names[i]) + " Bear";
            // Every bear gets two skins, the first selected by default, so the skins tab has
            // content whichever bear is chosen.
            for (int s = 0; s < 2; ++s) {
                auto& skin = assets.Create<Skin>(std::string(names[i]) + "Skin" + std::to_string(s));
                skin.store = &engine.Store();
                skin.shopItemStoreKey = skin.AssetName();
                skin.price = 30;
                skin.displayName = skin.AssetName() + " look";
                skin.defaultValueWhenNoSaveFound =
                    s == 0 ? ShopItemState::Selected : ShopItemState::NotPurchased;
                character.skins.push_back(&skin);
            }
            characters.push_back(&character);
        }
        // Handed over before Build, so the bears are in place when the windows are made.
        windows.context.characters->characters = characters;
        windows.Build();
        document = &windows.Window<UiDocument>("UI");
        stack = windows.context.callStack;
        coins = windows.context.coins;
        menu = &windows.Window<MainMenuUI>("MainMenuUI");
        shop = &windows.Window<ShopUI>("ShopUI");
        donate = &windows.Window<DonateUI>("DonateUI");
        switchBackground = shop->switchBackground.Get();
        camera = shop->shopRenderTextureCamera.Get();
        bear = shop->previewBearAnim.Get();
        animator = bear->GetComponent<SkeletonAnimator>();
        slide = bear->GetComponent<ShopPreviewBearSlide>();
        // Counts refused purchases on the bears tab; the skins tab's button is not hooked up.
        shop->charactersTab->shopBuyButton->onRefuseSound.Add([this] { ++refusals; });
        Frames(1); // the windows' start-up

        // Each test starts with the menu shown, and it stays the lowest entry of the stack.
        menu->Show();
        Seconds(menu->showDelay + 0.1f);
    }

    // A button's press, down and up again, and the window's delay, each with time to spare.
    float Press() const { return 2 * shop->backButton->pointerDownAnimationDuration + 0.05f; }
    float Delay() const { return shop->showDelay + 0.05f; }

    // The face named `name` inside the element `within` (several windows and tabs reuse names).
    void TapIn(const std::string& within, const std::string& name) {
        UiElement* element = Element(within).Q(name);
        // On a missing element the ASSERT leaves this helper but not the test, which carries on
        // after the recorded failure.
        ASSERT_NE(element, nullptr) << within << "/" << name;
        const Vec2 centre = element->VisualRect().Center();
        // The UI's y runs opposite to the pointer's, hence the subtraction from the design height.
        const Vec2 screen{centre.x, UiLayout::kDesignSize.y - centre.y};
        engine.GetInput().QueuePointerDown(screen);
        engine.Step();
        engine.GetInput().QueuePointerUp(screen);
        Seconds(Press() + 0.35f); // and the preview's slide
    }
    void OpenShop() {
        // Hiding the menu does not take it off the stack: with the shop open the entries read
        // menu, shop.
        stack->HideTopUserInterface();
        shop->Show();
        Seconds(Delay());
    }
    // A tap as quick as a finger can make it: press, and release in the next frame.
    void QuickTapIn(const std::string& within, const std::string& name) {
        // Two frames pass and no more, so the press animation and the slide are still running on
        // return. The element must exist, as it is not checked.
        const Vec2 centre = Element(within).Q(name)->VisualRect().Center();
        const Vec2 screen{centre.x, UiLayout::kDesignSize.y - centre.y};
        engine.GetInput().QueuePointerDown(screen);
        engine.Step();
        engine.GetInput().QueuePointerUp(screen);
        engine.Step();
    }
    // Which page dot of a tab is lit, -1 for none, -2 for more than one.
    int LitDot(const std::string& tab) {
        // A second lit dot turns the index into -2, and further ones keep it there: with dots 0
        // and 2 lit the result is -2.
        int lit = -1;
        const auto& dots = Element(tab).Q("PageDots")->Children();
        for (size_t i = 0; i < dots.size(); ++i)
            if (dots[i]->ClassListContains("active"))
                lit = lit == -1 ? static_cast<int>(i) : -2;
        return lit;
    }
    size_t DotCount(const std::string& tab) { return Element(tab).Q("PageDots")->Children().size(); }
    std::string NameIn(const std::string& tab) { return Element(tab).Q<UiLabel>("ItemName")->Text(); }
    // Backdrops are children of the SwitchBackground object, so the child count shows whether a
    // window left one behind or added a second.
    int Backdrops() const { return static_cast<int>(switchBackground->Object().Children().size()); }
    bool Shown(const std::string& within, const std::string& name) {
        return Element(within).Q(name)->IsDisplayed();
    }

    WindowsScene windows{engine};
    UserInterfacesCallStack* stack = nullptr;
    PlayerCoins* coins = nullptr;
    std::vector<Character*> characters;
    SwitchBackground* switchBackground = nullptr;
    SceneObject* camera = nullptr;
    SceneObject* bear = nullptr;
    SkeletonAnimator* animator = nullptr;
    ShopPreviewBearSlide* slide = nullptr;
    int refusals = 0;
    MainMenuUI* menu = nullptr;
    ShopUI* shop = nullptr;
    DonateUI* donate = nullptr;
};

TEST_F(ShopTest, OpensOnTheSelectedCharacterAndPagesWithWrapAround) {
    OpenShop();
    EXPECT_EQ(SessionOf(engine).uiState, UIStates::Shop);
    EXPECT_TRUE(Shown("Shop", "CharactersTab"));
    EXPECT_FALSE(Shown("Shop", "SkinsTab"));
    EXPECT_EQ(animator->skeletonData, characters[0]->SkeletonDataAsset());
    EXPECT_TRUE(Shown("CharactersTab", "SelectedButtonFace"));
    EXPECT_FALSE(Shown("CharactersTab", "BuyButtonFace"));

    TapIn("CharactersTab", "PrevButtonFace"); // from the first to the last
    EXPECT_EQ(animator->skeletonData, characters[2]->SkeletonDataAsset());
    EXPECT_TRUE(Shown("CharactersTab", "BuyButtonFace"));
    EXPECT_NE(Label("BuyButtonLabel").Text(), "150"); // the price is still counting up
    // TapIn's wait is shorter than the count-up, so the label is read once on the way and again
    // after the full time.
    Seconds(ShopBuyButtonUIComponent::kPriceLerpTime);
    EXPECT_EQ(Label("BuyButtonLabel").Text(), "150");
    TapIn("CharactersTab", "NextButtonFace"); // and back round to the first
    EXPECT_EQ(animator->skeletonData, characters[0]->SkeletonDataAsset());
}

TEST_F(ShopTest, BuyingNeedsTheWholePriceAndNeverSelects) {
    // One coin short of Polar's 100: the tap must change neither the state nor the 99 coins.
    coins->Increase(99);
    OpenShop();
    TapIn("CharactersTab", "NextButtonFace"); // Polar, 100 coins
    TapIn("CharactersTab", "BuyButtonFace");
    EXPECT_EQ(characters[1]->State(), ShopItemState::NotPurchased);
    EXPECT_EQ(coins->Coins(), 99);
    EXPECT_TRUE(Shown("CharactersTab", "BuyButtonFace"));

    // Exactly the price is enough: 100 - 100 leaves 0. Polar becomes owned, but Brown stays the
    // selected bear.
    coins->Increase(1);
    TapIn("CharactersTab", "BuyButtonFace");
    EXPECT_EQ(characters[1]->State(), ShopItemState::NotSelected);
    EXPECT_EQ(characters[0]->State(), ShopItemState::Selected);
    EXPECT_EQ(coins->Coins(), 0);
    EXPECT_FALSE(Shown("CharactersTab", "BuyButtonFace"));
    EXPECT_TRUE(Shown("CharactersTab", "SelectButtonFace"));
    UiLabel& counter = *Element("Shop").Q<UiLabel>("MoneyBarLabel");
    // The balance is already 0 while the label still counts down under the falling class; 0.7 s
    // later it has caught up.
    EXPECT_TRUE(counter.ClassListContains("falling"));
    Seconds(0.7f);
    EXPECT_EQ(counter.Text(), "0");
}

TEST_F(ShopTest, SelectingKeepsOneSelectedAndTheSkinsTabFollowsTheCharacter) {
    coins->Increase(100);
    OpenShop();
    TapIn("CharactersTab", "NextButtonFace");
    TapIn("CharactersTab", "BuyButtonFace");
    TapIn("CharactersTab", "SelectButtonFace");
    EXPECT_EQ(characters[0]->State(), ShopItemState::NotSelected);
    EXPECT_EQ(characters[1]->State(), ShopItemState::Selected);
    EXPECT_EQ(characters[2]->State(), ShopItemState::NotPurchased);
    EXPECT_TRUE(Shown("CharactersTab", "SelectedButtonFace"));

    TapIn("Shop", "SkinsTabItemFace");
    EXPECT_TRUE(Shown("Shop", "SkinsTab"));
    EXPECT_FALSE(Shown("Shop", "CharactersTab"));
    EXPECT_TRUE(Element("SkinsTabItemFace").ClassListContains("active"));
    // The tab's list holds ShopItem pointers, so the skins are copied into a vector of that type
    // to compare. It must hold Polar's skins, not those of the bear selected when the shop opened.
    EXPECT_EQ(shop->skinsTab->shopItems,
              (std::vector<ShopItem*>(characters[1]->skins.begin(), characters[1]->skins.end())));
    EXPECT_EQ(shop->skinsTab->CurrentItem(), characters[1]->skins[0]);
}

TEST_F(ShopTest, CoinWindowFromTheShopHandsOverOneBackdropAndBackRestoresTheStack) {
    OpenShop();
    EXPECT_EQ(Backdrops(), 1);
    TapIn("Shop", "MoneyBarDonateFace");
    EXPECT_EQ(SessionOf(engine).uiState, UIStates::ShopStar);
    // The shop hides after a delay, when the coin window is already open. It must then leave the
    // backdrop and the camera, which the coin window goes on using, and take away just the bear.
    Seconds(0.5f); // well past the shop's hide delay
    EXPECT_EQ(Backdrops(), 1);
    EXPECT_TRUE(camera->ActiveSelf());
    EXPECT_FALSE(bear->ActiveSelf());
    // The stack runs from bottom to top, and a hidden window keeps its entry so that Back can
    // return to it.
    EXPECT_EQ(stack->Entries(), (std::vector<UserInterface*>{menu, shop, donate}));

    TapIn("Donate", "DailyGiftButtonFace");
    EXPECT_EQ(coins->Coins(), 20) << "the first day's gift";
    TapIn("Donate", "BackButtonFace");
    Seconds(0.5f);
    EXPECT_EQ(stack->Entries(), (std::vector<UserInterface*>{menu, shop}));
    EXPECT_EQ(Backdrops(), 1);
    EXPECT_TRUE(camera->ActiveSelf());
    EXPECT_TRUE(bear->ActiveSelf());
    EXPECT_TRUE(Shown("Shop", "CharactersTab"));

    // Back on the menu, neither is in use any more: no backdrop remains and the camera is off.
    TapIn("Shop", "BackButtonFace");
    Seconds(0.5f);
    EXPECT_EQ(stack->Entries(), std::vector<UserInterface*>{menu});
    EXPECT_EQ(Backdrops(), 0);
    EXPECT_FALSE(camera->ActiveSelf());
}

TEST_F(ShopTest, TheCoinWindowPaysTheDaysGiftOnceAndShowsTheNextOneOnTheNextDay) {
    // The lambdas look the elements up anew at each call, so they read the text as it is then. The
    // casts need both names to belong to labels.
    auto text = [this] { return static_cast<UiLabel&>(Element("DailyGiftText")).Text(); };
    auto label = [this] { return static_cast<UiLabel&>(Element("DailyGiftButtonLabel")).Text(); };
    auto open = [this] {
        stack->HideTopUserInterface();
        donate->Show();
        Seconds(Delay());
    };
    auto back = [this] {
        TapIn("Donate", "BackButtonFace");
        Seconds(Delay());
    };
    open();
    EXPECT_EQ(text(), "Daily gift: day 1 of 7");
    EXPECT_EQ(label(), "Collect +20 coins");
    // The first tap pays 20; the other two find the day's gift taken and pay nothing.
    for (int tap = 0; tap < 3; ++tap)
        TapIn("Donate", "DailyGiftButtonFace");
    EXPECT_EQ(coins->Coins(), 20) << "one gift a day, however often the button is tapped";
    EXPECT_EQ(label(), "Next gift tomorrow");
    EXPECT_TRUE(Element("DailyGiftButtonFace").ClassListContains("collected"));
    back();

    // The next day the window offers the streak's next step.
    windows.today = CalendarDay(windows.today.Days() + 1);
    // The day changed while the window was closed, and opening it brings the new text, amount and
    // class. The gift grows from 20 to 30 coins, 50 in all.
    open();
    EXPECT_EQ(text(), "Daily gift: day 2 of 7");
    EXPECT_EQ(label(), "Collect +30 coins");
    EXPECT_FALSE(Element("DailyGiftButtonFace").ClassListContains("collected"));
    TapIn("Donate", "DailyGiftButtonFace");
    EXPECT_EQ(coins->Coins(), 50);
}

TEST_F(ShopTest, EscapeGoesBackFromTheCoinWindowOpenedOverTheMenu) {
    // The shop is never opened here, so the coin window has to put up its own backdrop and remove
    // it again.
    stack->HideTopUserInterface();
    donate->Show();
    Seconds(Delay());
    EXPECT_EQ(Backdrops(), 1);
    // Key down and key up fall in separate frames, as with the pointer. The key must have the same
    // effect as the Back button.
    engine.GetInput().QueueKeyDown(Key::Escape);
    Frames(1);
    engine.GetInput().QueueKeyUp(Key::Escape);
    Seconds(0.6f);
    EXPECT_EQ(stack->Entries(), std::vector<UserInterface*>{menu});
    EXPECT_EQ(Backdrops(), 0);
    EXPECT_FALSE(camera->ActiveSelf());
}

TEST_F(ShopTest, TheNameAndTheLitPageDotFollowTheArrowsAndTheTabs) {
    OpenShop();
    EXPECT_EQ(NameIn("CharactersTab"), "Brown Bear");
    EXPECT_EQ(DotCount("CharactersTab"), 3u);
    EXPECT_EQ(LitDot("CharactersTab"), 0);
    struct Step {
        const char* arrow;
        int shown;
    };
    // Starting at 0 the steps show 1, 2, 0, 2, 1, which wraps once forwards and once backwards.
    for (const Step& step : {Step{"NextButtonFace", 1}, Step{"NextButtonFace", 2}, Step{"NextButtonFace", 0},
                             Step{"PrevButtonFace", 2}, Step{"PrevButtonFace", 1}}) {
        SCOPED_TRACE(std::string(step.arrow) + " to " + std::to_string(step.shown));
        TapIn("CharactersTab", step.arrow);
        EXPECT_EQ(NameIn("CharactersTab"), characters[static_cast<size_t>(step.shown)]->DisplayName());
        EXPECT_EQ(LitDot("CharactersTab"), step.shown);
    }

    // The skins tab has its own dots, one per skin of the selected bear.
    TapIn("Shop", "SkinsTabItemFace");
    // The arrows left Polar on show, but paging selects nothing: Brown is still the selected bear,
    // so its skins appear.
    EXPECT_EQ(NameIn("SkinsTab"), "BrownSkin0 look");
    EXPECT_EQ(DotCount("SkinsTab"), 2u);
    EXPECT_EQ(LitDot("SkinsTab"), 0);
    TapIn("SkinsTab", "NextButtonFace");
    EXPECT_EQ(NameIn("SkinsTab"), "BrownSkin1 look");
    EXPECT_EQ(LitDot("SkinsTab"), 1);

    // Back on the bears tab: the selected bear again, with its dot.
    TapIn("Shop", "CharactersTabItemFace");
    EXPECT_EQ(NameIn("CharactersTab"), "Brown Bear");
    EXPECT_EQ(DotCount("CharactersTab"), 3u);
    EXPECT_EQ(LitDot("CharactersTab"), 0);
}

TEST_F(ShopTest, APriceAboveTheBalanceLooksApartAndATapOnlySaysNo) {
    coins->Increase(99);
    OpenShop();
    TapIn("CharactersTab", "NextButtonFace"); // Polar, 100 coins
    UiElement& face = *Element("CharactersTab").Q("BuyButtonFace");
    UiLabel& price = *Element("CharactersTab").Q<UiLabel>("BuyButtonLabel");
    EXPECT_TRUE(face.ClassListContains("unaffordable"));
    EXPECT_TRUE(price.ClassListContains("unaffordable"));

    // The tap: no charge, no state change, one "refused" with a shake that settles again.
    UiElement& button = *Element("CharactersTab").Q("BuyButton");
    const float restX = button.VisualRect().x;
    // A quick tap, because TapIn would wait through the shake before the loop could measure it.
    QuickTapIn("CharactersTab", "BuyButtonFace");
    float farthest = 0.0f;
    // 40 frames are about 0.67 s. In that time the button must move by more than 5 units and come
    // back to exactly its old x.
    for (int frame = 0; frame < 40; ++frame) {
        engine.Step();
        farthest = std::max(farthest, std::fabs(button.VisualRect().x - restX));
    }
    EXPECT_GT(farthest, 5.0f);
    EXPECT_EQ(button.VisualRect().x, restX);
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(coins->Coins(), 99);
    EXPECT_EQ(characters[1]->State(), ShopItemState::NotPurchased);
    EXPECT_TRUE(face.IsDisplayed());

    // Enough coins: the next look at it is an ordinary buy button, and buying says no "refused".
    coins->Increase(1);
    // Paging away to Brown and back makes the button compare the price with the balance again, now
    // 100.
    TapIn("CharactersTab", "PrevButtonFace");
    TapIn("CharactersTab", "NextButtonFace");
    EXPECT_FALSE(face.ClassListContains("unaffordable"));
    EXPECT_FALSE(price.ClassListContains("unaffordable"));
    TapIn("CharactersTab", "BuyButtonFace");
    EXPECT_EQ(characters[1]->State(), ShopItemState::NotSelected);
    EXPECT_EQ(refusals, 1);
}

TEST_F(ShopTest, TheArrowsSlideTheBearAndChangeItsLookOnlyOffScreen) {
    OpenShop();
    QuickTapIn("CharactersTab", "NextButtonFace");
    float farthest = 0.0f;
    bool swappedOnScreen = false;
    const SkeletonData* before = animator->skeletonData;
    for (int frame = 0; frame < 60; ++frame) {
        engine.Step();
        const float offset = bear->LocalPosition().x - slide->restPosition.x;
        farthest = std::max(farthest, std::fabs(offset));
        if (animator->skeletonData != before) {
            // A change of look counts as unseen from 99% of the slide distance on. It is judged in
            // the frame where it is noticed, and `before` then follows, so a later change is
            // judged too.
            swappedOnScreen = swappedOnScreen || std::fabs(offset) < slide->slideDistance * 0.99f;
            before = animator->skeletonData;
        }
    }
    EXPECT_GE(farthest, slide->slideDistance * 0.99f);
    EXPECT_FALSE(swappedOnScreen);
    EXPECT_EQ(animator->skeletonData, characters[1]->SkeletonDataAsset());
    // The slide has to finish on the stored rest position itself, not near it.
    EXPECT_EQ(bear->LocalPosition().x, slide->restPosition.x);
    EXPECT_EQ(bear->LocalPosition().y, slide->restPosition.y);
}

TEST_F(ShopTest, QuickTapsDuringASlideEndAtRestOnTheLastItemShown) {
    OpenShop();
    struct Case {
        const char* first;
        const char* second;
        size_t shown;
    };
    // From Brown at 0, next twice gives 2, previous twice goes 0, 2, 1, and opposite arrows cancel
    // out to 0.
    for (const Case& taps :
         {Case{"NextButtonFace", "NextButtonFace", 2}, Case{"NextButtonFace", "PrevButtonFace", 0},
          Case{"PrevButtonFace", "PrevButtonFace", 1}, Case{"PrevButtonFace", "NextButtonFace", 0}}) {
        // The second tap lands at every moment of the first slide, out and in (an arrow takes
        // no second tap until its own press is over).
        const bool sameArrow = std::string(taps.first) == taps.second;
        // The down and up animations in frames at 60 a second, rounded up so that the same arrow
        // is free again when the second tap comes.
        const int pressFrames = static_cast<int>(
            std::ceil(2 * shop->charactersTab->nextItemButton->pointerDownAnimationDuration * 60));
        // Different arrows may follow each other at once, so their gap starts at 0. The range ends
        // 18 frames, 0.3 s, past the press, in steps of 2.
        for (int gap = sameArrow ? pressFrames : 0; gap <= pressFrames + 18; gap += 2) {
            SCOPED_TRACE(std::string(taps.first) + " then " + taps.second + " after " + std::to_string(gap) +
                         " frames");
            // Puts the tab back on Brown, as `shown` counts from there and the round before may
            // have left another bear on show.
            shop->charactersTab->SwitchToSelectedPurchaseItem();
            QuickTapIn("CharactersTab", taps.first);
            Frames(gap);
            QuickTapIn("CharactersTab", taps.second);
            Seconds(1.0f);
            EXPECT_FALSE(slide->IsSliding());
            EXPECT_EQ(shop->charactersTab->CurrentItem(), characters[taps.shown]);
            EXPECT_EQ(animator->skeletonData, characters[taps.shown]->SkeletonDataAsset());
            EXPECT_EQ(NameIn("CharactersTab"), characters[taps.shown]->DisplayName());
            EXPECT_EQ(bear->LocalPosition().x, slide->restPosition.x);
        }
    }
}

TEST_F(ShopTest, LeavingForTheCoinWindowMidSlideBringsTheBearBackAtRest) {
    OpenShop();
    QuickTapIn("CharactersTab", "NextButtonFace");
    Frames(2);
    QuickTapIn("Shop", "MoneyBarDonateFace"); // the coin window hides the bear while it is off to the side
    Seconds(0.5f);
    EXPECT_FALSE(bear->ActiveSelf());
    TapIn("Donate", "BackButtonFace");
    Seconds(0.5f);
    EXPECT_TRUE(bear->ActiveSelf());
    EXPECT_FALSE(slide->IsSliding());
    EXPECT_EQ(bear->LocalPosition().x, slide->restPosition.x);
    // Next had moved on from Brown, but the shop comes back on the selected bear, so the look and
    // the name must be Brown's again.
    EXPECT_EQ(animator->skeletonData, characters[0]->SkeletonDataAsset());
    EXPECT_EQ(NameIn("CharactersTab"), "Brown Bear");
}

} // namespace
