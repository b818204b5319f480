#include "../menu/UiTestKit.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/animation/SkeletonData.h"
#include "game/sealife/SwitchBackground.h"
#include "game/session/GameState.h"
#include "game/session/SessionState.h"
#include "game/shop/Character.h"
#include "game/shop/CharactersShopItems.h"
#include "game/shop/Skin.h"
#include "game/shop/SkinsShopItems.h"
#include "game/shop/SwitchBearSkeletonDataAsset.h"
#include "game/state/PlayerCoins.h"
#include "ui/framework/UserInterfacesCallStack.h"
#include "ui/levelmap/SelectLevelHorizontalScrolling.h"
#include "ui/menu/MainMenuButtonUIComponent.h"
#include "ui/menu/MoneyBarUIComponent.h"
#include "ui/shop/DonateButtonUIComponent.h"
#include "ui/shop/DonateItemUIComponent.h"
#include "ui/shop/DonateUI.h"
#include "ui/shop/ShopArrowButtonUIComponent.h"
#include "ui/shop/ShopBuyButtonUIComponent.h"
#include "ui/shop/ShopPreviewBearSlide.h"
#include "ui/shop/ShopTabItemUIComponent.h"
#include "ui/shop/ShopTabLayoutUIComponent.h"
#include "ui/shop/ShopUI.h"

#include <algorithm>
#include <cmath>

using namespace reelbay;
using namespace reelbay::testing;

namespace {

std::string Button(const std::string& name, const std::string& extra = "") {
    return R"({ "name": ")" + name + R"(", "children": [ { "name": ")" + name +
           R"(Face", "type": "button", "style": { "width": 80, "height": 80 }, "children": [ )" + extra +
           " ] } ] }";
}
std::string Bar() {
    return R"({ "name": "Bar", "children": [ { "name": "BarCoin", "type": "image" },
               { "name": "BarCount", "type": "label", "text": "" }, )" +
           Button("Plus") + "] }";
}
std::string Tab(const std::string& name) {
    return R"({ "name": ")" + name + R"(", "style": { "flex-direction": "row" }, "children": [
               { "name": "Name", "type": "label", "text": "" }, { "name": "Dots" }, )" +
           Button("Prev") + "," +
           Button("Buy", R"({ "name": "BuyIcon" }, { "name": "Price", "type": "label", "text": "" })") + "," +
           Button("Select") + "," + Button("Selected") + "," + Button("Next") + "] }";
}
std::string Layout() {
    const std::string layer =
        R"("style": { "position": "absolute", "left": 0, "top": 0, "width": "100%", "height": "100%" })";
    return R"({ "name": "Root", "children": [
        { "name": "Menu", )" +
           layer + R"(, "children": [ )" + Bar() + R"( ] },
        { "name": "Shop", )" +
           layer + R"(, "children": [ { "name": "ShopBody", "children": [ )" + Button("Back") + "," + Bar() +
           "," + Button("BearsTab") + "," + Button("SkinsTabHeader") + "," + Tab("Bears") + "," +
           Tab("Skins") + R"( ] } ] },
        { "name": "Coins", )" +
           layer + R"(, "children": [ { "name": "CoinsBody", "children": [ )" + Button("Back") + "," + Bar() +
           R"(, { "name": "Item", "children": [ )" +
           Button("Collect", R"({ "name": "CollectText", "type": "label", "text": "" })") + "] } ] } ] } ] }";
}

// A window that only shows and pushes itself, standing for the main menu under the shop.
class PlainWindow : public UserInterface {
public:
    UserInterfacesCallStack* stack = nullptr;

protected:
    void OnSetVisualElements(UiElement*) override {}
    void OnShowBeforeDelay(UserInterface* self) override { stack->PushUserInterface(self); }
    void OnShowAfterDelay(UserInterface*) override { SetDisplayStyleFlex(); }
    void OnHideBeforeDelay(UserInterface*) override {}
    void OnHideAfterDelay(UserInterface*) override { SetDisplayStyleNone(); }
};

class ShopTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        MakeDocument(Layout());
        auto& assets = engine.Assets();
        stack = &assets.Create<UserInterfacesCallStack>("Stack");
        coins = &assets.Create<PlayerCoins>("Coins");
        coins->store = &engine.Store();
        coins->playerCoinsStoreKey = "Coins";

        // Three bears, the first owned and in use; the first has two skins.
        const char* names[] = {"Brown", "Polar", "Panda"};
        const int prices[] = {0, 100, 150};
        for (int i = 0; i < 3; ++i) {
            auto& character = assets.Create<Character>(names[i]);
            character.price = prices[i];
            character.store = &engine.Store();
            character.shopItemStoreKey = std::string("Char") + names[i];
            character.defaultValueWhenNoSaveFound =
                i == 0 ? ShopItemState::Selected : ShopItemState::NotPurchased;
            character.skeletonDataAsset = &assets.Create<SkeletonData>(std::string(names[i]) + "Skeleton");
            character.displayName = std::string(names[i]) + " Bear";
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
        SceneObject& items = engine.CreateObject("ShopItems");
        items.SetActive(false); // configured first: the sources restore the items when they wake
        auto& characterSource = items.AddComponent<CharactersShopItems>();
        characterSource.characters = characters;
        auto& skinSource = items.AddComponent<SkinsShopItems>();
        skinSource.charactersShopItems = &characterSource;
        items.SetActive(true);

        SceneObject& sessionObject = engine.CreateObject("GameController");
        sessionObject.SetActive(false);
        session = &sessionObject.AddComponent<GameState>();
        session->selectLevelHorizontalScrolling =
            &engine.CreateObject("Scroller").AddComponent<SelectLevelHorizontalScrolling>();

        backdrop = Template("Backdrop", [](SceneObject&) {});
        auto& holder = engine.CreateObject("Backdrops");
        switchBackground = &holder.AddComponent<SwitchBackground>();
        switchBackground->backgroundPrefabs.push_back(&backdrop);
        camera = &engine.CreateObject("PreviewCamera");
        bear = &engine.CreateObject("PreviewBear", camera);
        animator = &bear->AddComponent<SkeletonAnimator>();
        auto& swapper = bear->AddComponent<SwitchBearSkeletonDataAsset>();
        swapper.targetSkeletonAnimation = animator;
        slide = &bear->AddComponent<ShopPreviewBearSlide>();
        slide->switchBearAnimation = &swapper;
        slide->restPosition = kRest;
        bear->SetLocalPosition(kRest);

        auto& menuObject = engine.CreateObject("Menu");
        menuObject.SetActive(false);
        menu = &menuObject.AddComponent<PlainWindow>();
        Window(*menu, "Menu");
        menu->stack = stack;
        menuObject.SetActive(true);

        auto& shopObject = engine.CreateObject("ShopUI");
        shopObject.SetActive(false);
        shop = &shopObject.AddComponent<ShopUI>();
        auto& coinObject = engine.CreateObject("DonateUI");
        coinObject.SetActive(false);
        donate = &coinObject.AddComponent<DonateUI>();

        Window(*shop, "Shop");
        shop->activeUserInterfacesCallStack = stack;
        shop->gameState = session;
        shop->playerCoins = coins;
        shop->donateUI = donate;
        shop->shopRenderTextureCamera = camera;
        shop->previewBearAnim = bear;
        shop->previewBearSwitchAnim = &swapper;
        shop->switchBackground = switchBackground;
        shop->shopWindowContainerName = "ShopBody";
        shop->shopWindowShowAnimationStyleClass = "hidden";
        shop->backButton = &MenuButton(shopObject, "Back");
        shop->moneyBar = &MoneyBar(shopObject);
        auto tab = [&](const char* name, ShopItemsDataSource* source) {
            auto& t = shopObject.AddComponent<ShopTabLayoutUIComponent>();
            t.containerName = name;
            auto arrow = [&](const char* arrowName) {
                auto& a = shopObject.AddComponent<ShopArrowButtonUIComponent>();
                a.containerName = arrowName;
                a.backgroundName = std::string(arrowName) + "Face";
                a.pointerDownAnimationDuration = 0.05f;
                return &a;
            };
            t.previousItemButton = arrow("Prev");
            t.nextItemButton = arrow("Next");
            auto& buy = shopObject.AddComponent<ShopBuyButtonUIComponent>();
            buy.containerName = "Buy";
            buy.backgroundName = "BuyFace";
            buy.labelName = "Price";
            buy.iconName = "BuyIcon";
            buy.pointerDownAnimationDuration = 0.05f;
            buy.unaffordableStyleClass = "poor";
            buy.refusedStyleClass = "no";
            buy.onRefuseSound.Add([this] { ++refusals; });
            t.shopBuyButton = &buy;
            t.selectButton = &MenuButton(shopObject, "Select");
            t.selectedButton = &MenuButton(shopObject, "Selected");
            t.moneyBar = shop->moneyBar;
            t.playerCoins = coins;
            t.shopItemsDataSource = source;
            t.switchBearAnimation = &swapper;
            t.previewBearSlide = slide;
            t.itemNameLabelName = "Name";
            t.pageDotsName = "Dots";
            t.pageDotStyleClass = "dot";
            t.pageDotActiveStyleClass = "on";
            t.previousItemButton->onClick.Add([&t] { t.SwitchToPreviousPurchaseItem(); });
            t.nextItemButton->onClick.Add([&t] { t.SwitchToNextPurchaseItem(); });
            buy.onClick.Add([&t] { t.TryToBuyCurrentPurchaseItem(); });
            t.selectButton->onClick.Add([&t] { t.TryToSelectCurrentPurchaseItem(); });
            return &t;
        };
        shop->charactersTab = tab("Bears", &characterSource);
        shop->skinsTab = tab("Skins", &skinSource);
        auto header = [&](const char* name) {
            auto& h = shopObject.AddComponent<ShopTabItemUIComponent>();
            h.containerName = name;
            h.backgroundName = std::string(name) + "Face";
            h.activeStyleClass = "active";
            h.activeAnimationDuration = 0.05f;
            return &h;
        };
        shop->charactersTabItem = header("BearsTab");
        shop->skinsTabItem = header("SkinsTabHeader");
        shop->charactersTabItem->onClick.Add([this] { shop->OnCharactersTabItemClick(); });
        shop->skinsTabItem->onClick.Add([this] { shop->OnSkinsTabItemClick(); });
        shop->backButton->onClick.Add([this] { shop->OnBackButtonClick(); });
        shop->moneyBar->donateButton->onClick.Add([this] { shop->OnMoneyBarDonateButtonClick(); });

        Window(*donate, "Coins");
        donate->activeUserInterfacesCallStack = stack;
        donate->gameState = session;
        donate->playerCoins = coins;
        donate->shopUI = shop;
        donate->shopRenderTextureCamera = camera;
        donate->previewBearAnim = bear;
        donate->switchBackground = switchBackground;
        donate->donateWindowContainerName = "CoinsBody";
        donate->shopWindowShowAnimationStyleClass = "hidden";
        donate->watchAdItemButtonLabelText = "+50";
        donate->watchAdRewardCoinsAmount = 50;
        donate->backButton = &MenuButton(coinObject, "Back");
        donate->moneyBar = &MoneyBar(coinObject);
        donate->watchAdItem = &coinObject.AddComponent<DonateItemUIComponent>();
        donate->watchAdItem->containerName = "Item";
        donate->watchAdItemButton = &coinObject.AddComponent<DonateButtonUIComponent>();
        donate->watchAdItemButton->containerName = "Collect";
        donate->watchAdItemButton->backgroundName = "CollectFace";
        donate->watchAdItemButton->labelName = "CollectText";
        donate->watchAdItemButton->pointerDownAnimationDuration = 0.05f;
        donate->watchAdItem->donateButton = donate->watchAdItemButton;
        donate->backButton->onClick.Add([this] { donate->OnBackButtonClick(); });
        donate->watchAdItemButton->onClick.Add([this] { donate->OnWatchAdButtonClick(); });

        shopObject.SetActive(true);
        coinObject.SetActive(true);
        shop->HideWithoutDelay();
        donate->HideWithoutDelay();
        menu->Show();
        Seconds(0.2f);
    }

    template <typename W>
    void Window(W& w, const char* container) {
        w.uiDocument = document;
        w.containerName = container;
        w.showDelay = 0.1f;
        w.hideDelay = 0.1f;
    }
    MainMenuButtonUIComponent& MenuButton(SceneObject& owner, const std::string& name) {
        auto& b = owner.AddComponent<MainMenuButtonUIComponent>();
        b.containerName = name;
        b.backgroundName = name + "Face";
        b.pointerDownAnimationDuration = 0.05f;
        return b;
    }
    MoneyBarUIComponent& MoneyBar(SceneObject& owner) {
        auto& bar = owner.AddComponent<MoneyBarUIComponent>();
        bar.containerName = "Bar";
        bar.barLabelName = "BarCount";
        bar.starIconName = "BarCoin";
        bar.barLabelIncreaseStyleClass = "rising";
        bar.barLabelDecreaseStyleClass = "falling";
        bar.donateButton = &MenuButton(owner, "Plus");
        return bar;
    }
    // The face named `name` inside the element `within` (several windows and tabs reuse names).
    void TapIn(const std::string& within, const std::string& name) {
        UiElement* element = Element(within).Q(name);
        ASSERT_NE(element, nullptr) << within << "/" << name;
        const Vec2 centre = element->VisualRect().Center();
        const Vec2 screen{centre.x, UiLayout::kDesignSize.y - centre.y};
        engine.GetInput().QueuePointerDown(screen);
        engine.Step();
        engine.GetInput().QueuePointerUp(screen);
        Seconds(0.4f);
    }
    void OpenShop() {
        stack->HideTopUserInterface();
        shop->Show();
        Seconds(0.3f);
    }
    // A tap as quick as a finger can make it: press, and release in the next frame.
    void QuickTapIn(const std::string& within, const std::string& name) {
        const Vec2 centre = Element(within).Q(name)->VisualRect().Center();
        const Vec2 screen{centre.x, UiLayout::kDesignSize.y - centre.y};
        engine.GetInput().QueuePointerDown(screen);
        engine.Step();
        engine.GetInput().QueuePointerUp(screen);
        engine.Step();
    }
    // Which page dot of a tab is lit, -1 for none, -2 for more than one.
    int LitDot(const std::string& tab) {
        int lit = -1;
        const auto& dots = Element(tab).Q("Dots")->Children();
        for (size_t i = 0; i < dots.size(); ++i)
            if (dots[i]->ClassListContains("on"))
                lit = lit == -1 ? static_cast<int>(i) : -2;
        return lit;
    }
    size_t DotCount(const std::string& tab) { return Element(tab).Q("Dots")->Children().size(); }
    std::string NameIn(const std::string& tab) { return Element(tab).Q<UiLabel>("Name")->Text(); }
    int Backdrops() const { return static_cast<int>(switchBackground->Object().Children().size()); }
    bool Shown(const std::string& within, const std::string& name) {
        return Element(within).Q(name)->IsDisplayed();
    }

    UserInterfacesCallStack* stack = nullptr;
    PlayerCoins* coins = nullptr;
    std::vector<Character*> characters;
    GameState* session = nullptr;
    Template backdrop;
    SwitchBackground* switchBackground = nullptr;
    SceneObject* camera = nullptr;
    SceneObject* bear = nullptr;
    SkeletonAnimator* animator = nullptr;
    ShopPreviewBearSlide* slide = nullptr;
    static constexpr Vec3 kRest{0.0f, 1.0f, 0.0f};
    int refusals = 0;
    PlainWindow* menu = nullptr;
    ShopUI* shop = nullptr;
    DonateUI* donate = nullptr;
};

TEST_F(ShopTest, OpensOnTheSelectedCharacterAndPagesWithWrapAround) {
    OpenShop();
    EXPECT_EQ(SessionOf(engine).uiState, UIStates::Shop);
    EXPECT_TRUE(Shown("Shop", "Bears"));
    EXPECT_FALSE(Shown("Shop", "Skins"));
    EXPECT_EQ(animator->skeletonData, characters[0]->SkeletonDataAsset());
    EXPECT_TRUE(Shown("Bears", "SelectedFace"));
    EXPECT_FALSE(Shown("Bears", "BuyFace"));

    TapIn("Bears", "PrevFace"); // from the first to the last
    EXPECT_EQ(animator->skeletonData, characters[2]->SkeletonDataAsset());
    EXPECT_TRUE(Shown("Bears", "BuyFace"));
    EXPECT_NE(Label("Price").Text(), "150"); // the price is still counting up
    Seconds(0.3f);
    EXPECT_EQ(Label("Price").Text(), "150");
    TapIn("Bears", "NextFace"); // and back round to the first
    EXPECT_EQ(animator->skeletonData, characters[0]->SkeletonDataAsset());
}

TEST_F(ShopTest, BuyingNeedsTheWholePriceAndNeverSelects) {
    coins->Increase(99);
    OpenShop();
    TapIn("Bears", "NextFace"); // Polar, 100 coins
    TapIn("Bears", "BuyFace");
    EXPECT_EQ(characters[1]->State(), ShopItemState::NotPurchased);
    EXPECT_EQ(coins->Coins(), 99);
    EXPECT_TRUE(Shown("Bears", "BuyFace"));

    coins->Increase(1);
    TapIn("Bears", "BuyFace");
    EXPECT_EQ(characters[1]->State(), ShopItemState::NotSelected);
    EXPECT_EQ(characters[0]->State(), ShopItemState::Selected);
    EXPECT_EQ(coins->Coins(), 0);
    EXPECT_FALSE(Shown("Bears", "BuyFace"));
    EXPECT_TRUE(Shown("Bears", "SelectFace"));
    UiLabel& counter = *Element("Shop").Q<UiLabel>("BarCount");
    EXPECT_TRUE(counter.ClassListContains("falling"));
    Seconds(0.7f);
    EXPECT_EQ(counter.Text(), "0");
}

TEST_F(ShopTest, SelectingKeepsOneSelectedAndTheSkinsTabFollowsTheCharacter) {
    coins->Increase(100);
    OpenShop();
    TapIn("Bears", "NextFace");
    TapIn("Bears", "BuyFace");
    TapIn("Bears", "SelectFace");
    EXPECT_EQ(characters[0]->State(), ShopItemState::NotSelected);
    EXPECT_EQ(characters[1]->State(), ShopItemState::Selected);
    EXPECT_EQ(characters[2]->State(), ShopItemState::NotPurchased);
    EXPECT_TRUE(Shown("Bears", "SelectedFace"));

    TapIn("Shop", "SkinsTabHeaderFace");
    EXPECT_TRUE(Shown("Shop", "Skins"));
    EXPECT_FALSE(Shown("Shop", "Bears"));
    EXPECT_TRUE(Element("SkinsTabHeaderFace").ClassListContains("active"));
    EXPECT_EQ(shop->skinsTab->shopItems,
              (std::vector<ShopItem*>(characters[1]->skins.begin(), characters[1]->skins.end())));
    EXPECT_EQ(shop->skinsTab->CurrentItem(), characters[1]->skins[0]);
}

TEST_F(ShopTest, CoinWindowFromTheShopHandsOverOneBackdropAndBackRestoresTheStack) {
    OpenShop();
    EXPECT_EQ(Backdrops(), 1);
    TapIn("Shop", "PlusFace");
    EXPECT_EQ(SessionOf(engine).uiState, UIStates::ShopStar);
    Seconds(0.5f); // well past the shop's hide delay
    EXPECT_EQ(Backdrops(), 1);
    EXPECT_TRUE(camera->ActiveSelf());
    EXPECT_FALSE(bear->ActiveSelf());
    EXPECT_EQ(stack->Entries(), (std::vector<UserInterface*>{menu, shop, donate}));

    TapIn("Coins", "CollectFace");
    EXPECT_EQ(coins->Coins(), 50);
    TapIn("Coins", "BackFace");
    Seconds(0.5f);
    EXPECT_EQ(stack->Entries(), (std::vector<UserInterface*>{menu, shop}));
    EXPECT_EQ(Backdrops(), 1);
    EXPECT_TRUE(camera->ActiveSelf());
    EXPECT_TRUE(bear->ActiveSelf());
    EXPECT_TRUE(Shown("Shop", "Bears"));

    TapIn("Shop", "BackFace");
    Seconds(0.5f);
    EXPECT_EQ(stack->Entries(), std::vector<UserInterface*>{menu});
    EXPECT_EQ(Backdrops(), 0);
    EXPECT_FALSE(camera->ActiveSelf());
}

TEST_F(ShopTest, EscapeGoesBackFromTheCoinWindowOpenedOverTheMenu) {
    stack->HideTopUserInterface();
    donate->Show();
    Seconds(0.3f);
    EXPECT_EQ(Backdrops(), 1);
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
    EXPECT_EQ(NameIn("Bears"), "Brown Bear");
    EXPECT_EQ(DotCount("Bears"), 3u);
    EXPECT_EQ(LitDot("Bears"), 0);
    struct Step {
        const char* arrow;
        int shown;
    };
    for (const Step& step : {Step{"NextFace", 1}, Step{"NextFace", 2}, Step{"NextFace", 0},
                             Step{"PrevFace", 2}, Step{"PrevFace", 1}}) {
        SCOPED_TRACE(std::string(step.arrow) + " to " + std::to_string(step.shown));
        TapIn("Bears", step.arrow);
        EXPECT_EQ(NameIn("Bears"), characters[static_cast<size_t>(step.shown)]->DisplayName());
        EXPECT_EQ(LitDot("Bears"), step.shown);
    }

    // The skins tab has its own dots, one per skin of the selected bear.
    TapIn("Shop", "SkinsTabHeaderFace");
    EXPECT_EQ(NameIn("Skins"), "BrownSkin0 look");
    EXPECT_EQ(DotCount("Skins"), 2u);
    EXPECT_EQ(LitDot("Skins"), 0);
    TapIn("Skins", "NextFace");
    EXPECT_EQ(NameIn("Skins"), "BrownSkin1 look");
    EXPECT_EQ(LitDot("Skins"), 1);

    // Back on the bears tab: the selected bear again, with its dot.
    TapIn("Shop", "BearsTabFace");
    EXPECT_EQ(NameIn("Bears"), "Brown Bear");
    EXPECT_EQ(DotCount("Bears"), 3u);
    EXPECT_EQ(LitDot("Bears"), 0);
}

TEST_F(ShopTest, APriceAboveTheBalanceLooksApartAndATapOnlySaysNo) {
    coins->Increase(99);
    OpenShop();
    TapIn("Bears", "NextFace"); // Polar, 100 coins
    UiElement& face = *Element("Bears").Q("BuyFace");
    UiLabel& price = *Element("Bears").Q<UiLabel>("Price");
    EXPECT_TRUE(face.ClassListContains("poor"));
    EXPECT_TRUE(price.ClassListContains("poor"));

    // The tap: no charge, no state change, one "no" with a shake that settles again.
    QuickTapIn("Bears", "BuyFace");
    bool shook = false;
    for (int frame = 0; frame < 40; ++frame) {
        engine.Step();
        shook = shook || face.ClassListContains("no");
    }
    EXPECT_TRUE(shook);
    EXPECT_FALSE(face.ClassListContains("no"));
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(coins->Coins(), 99);
    EXPECT_EQ(characters[1]->State(), ShopItemState::NotPurchased);
    EXPECT_TRUE(face.IsDisplayed());

    // Enough coins: the next look at it is an ordinary buy button, and buying says no "no".
    coins->Increase(1);
    TapIn("Bears", "PrevFace");
    TapIn("Bears", "NextFace");
    EXPECT_FALSE(face.ClassListContains("poor"));
    EXPECT_FALSE(price.ClassListContains("poor"));
    TapIn("Bears", "BuyFace");
    EXPECT_EQ(characters[1]->State(), ShopItemState::NotSelected);
    EXPECT_EQ(refusals, 1);
}

TEST_F(ShopTest, TheArrowsSlideTheBearAndChangeItsLookOnlyOffScreen) {
    OpenShop();
    QuickTapIn("Bears", "NextFace");
    float farthest = 0.0f;
    bool swappedOnScreen = false;
    const SkeletonData* before = animator->skeletonData;
    for (int frame = 0; frame < 60; ++frame) {
        engine.Step();
        const float offset = bear->LocalPosition().x - kRest.x;
        farthest = std::max(farthest, std::fabs(offset));
        if (animator->skeletonData != before) {
            swappedOnScreen = swappedOnScreen || std::fabs(offset) < slide->slideDistance * 0.99f;
            before = animator->skeletonData;
        }
    }
    EXPECT_GE(farthest, slide->slideDistance * 0.99f);
    EXPECT_FALSE(swappedOnScreen);
    EXPECT_EQ(animator->skeletonData, characters[1]->SkeletonDataAsset());
    EXPECT_EQ(bear->LocalPosition().x, kRest.x);
    EXPECT_EQ(bear->LocalPosition().y, kRest.y);
}

TEST_F(ShopTest, QuickTapsDuringASlideEndAtRestOnTheLastItemShown) {
    OpenShop();
    struct Case {
        const char* first;
        const char* second;
        size_t shown;
    };
    for (const Case& taps : {Case{"NextFace", "NextFace", 2}, Case{"NextFace", "PrevFace", 0},
                             Case{"PrevFace", "PrevFace", 1}, Case{"PrevFace", "NextFace", 0}}) {
        // The second tap lands at every moment of the first slide, out and in (an arrow takes
        // no second tap until its own press is over).
        const bool sameArrow = std::string(taps.first) == taps.second;
        for (int gap = sameArrow ? 6 : 0; gap <= 24; gap += 2) {
            SCOPED_TRACE(std::string(taps.first) + " then " + taps.second + " after " + std::to_string(gap) +
                         " frames");
            shop->charactersTab->SwitchToSelectedPurchaseItem();
            QuickTapIn("Bears", taps.first);
            Frames(gap);
            QuickTapIn("Bears", taps.second);
            Seconds(1.0f);
            EXPECT_FALSE(slide->IsSliding());
            EXPECT_EQ(shop->charactersTab->CurrentItem(), characters[taps.shown]);
            EXPECT_EQ(animator->skeletonData, characters[taps.shown]->SkeletonDataAsset());
            EXPECT_EQ(NameIn("Bears"), characters[taps.shown]->DisplayName());
            EXPECT_EQ(bear->LocalPosition().x, kRest.x);
        }
    }
}

TEST_F(ShopTest, LeavingForTheCoinWindowMidSlideBringsTheBearBackAtRest) {
    OpenShop();
    QuickTapIn("Bears", "NextFace");
    Frames(2);
    QuickTapIn("Shop", "PlusFace"); // the coin window hides the bear while it is off to the side
    Seconds(0.5f);
    EXPECT_FALSE(bear->ActiveSelf());
    TapIn("Coins", "BackFace");
    Seconds(0.5f);
    EXPECT_TRUE(bear->ActiveSelf());
    EXPECT_FALSE(slide->IsSliding());
    EXPECT_EQ(bear->LocalPosition().x, kRest.x);
    EXPECT_EQ(animator->skeletonData, characters[0]->SkeletonDataAsset());
    EXPECT_EQ(NameIn("Bears"), "Brown Bear");
}

} // namespace
