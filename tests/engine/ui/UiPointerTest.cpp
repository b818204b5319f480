/*
 * Feeds pointer states straight into a UiLayout and checks which element gets the click. The
 * fixture builds a fixed tree of boxes and has its clickable elements append their names to
 * clicks. HandlePointer takes the press flag, the release flag and a screen point for one frame,
 * so a test spells out a gesture as a series of calls. Press and release must come in that order,
 * since a click depends on where the press landed.
 */
#include "engine/ui/UiLayout.h"

#include <gtest/gtest.h>

namespace reelbay {
namespace {

// Portrait design screen. Screen points are bottom-left, y up; layout boxes top-left, y down.
//   Window (absolute, full screen)
//     Play   button at layout (100, 100) 200 x 100
//     Panel  at (400, 100) 200 x 300, holding Ok (button, 200 x 100) at its top
//   Stack: two buttons A, B at the same place (400, 800) 200 x 100, B drawn above A
class UiPointerTest : public ::testing::Test {
protected:
    // MakeRoot is static because it runs while the members are still being set up. The raw
    // pointers are looked up afterwards and stay valid as long as the layout owns the elements;
    // tests that remove one must not use its pointer again.
    UiPointerTest() : layout(MakeRoot()) {
        play = layout.Q("Play");
        panel = layout.Q("Panel");
        ok = layout.Q("Ok");
        a = layout.Q("A");
        b = layout.Q("B");
        // The callback is what makes ok, a and b clickable, as they are added without the button
        // type. Each is registered under number 0, which leaves other numbers free for further
        // callbacks on the same element.
        for (UiElement* e : {play, ok, a, b})
            e->RegisterClickCallback({this, 0}, [this, e] { clicks.push_back(e->Name()); });
    }

    static std::unique_ptr<UiElement> MakeRoot() {
        auto root = std::make_unique<UiElement>("Root");
        // Pins an element to a fixed rectangle inside its parent, so the points used in the tests
        // can be worked out by hand.
        auto place = [](UiElement& e, float x, float y, float w, float h) {
            e.SetPosition(UiPosition::Absolute);
            e.SetLeft(UiLength::Px(x));
            e.SetTop(UiLength::Px(y));
            e.SetWidth(UiLength::Px(w));
            e.SetHeight(UiLength::Px(h));
        };
        auto& window = root->Add<UiElement>("Window");
        place(window, 0, 0, 720, 1280);
        place(window.Add<UiElement>("Play", UiElementType::Button), 100, 100, 200, 100);
        auto& panel = window.Add<UiElement>("Panel");
        place(panel, 400, 100, 200, 300);
        // Has a height but no width or position of its own: it stays in the panel's flow and spans
        // it, which gives 400 to 600 across and 100 to 200 down.
        panel.Add<UiElement>("Ok").SetHeight(UiLength::Px(100));
        place(window.Add<UiElement>("A"), 400, 800, 200, 100);
        // Has the same rectangle as A but comes later among the siblings, so it is drawn above and
        // hit first.
        place(window.Add<UiElement>("B"), 400, 800, 200, 100);
        return root;
    }

    // A tap from one layout point to another, in screen coordinates as the engine gives them.
    void Tap(Vec2 pressAt, Vec2 releaseAt) {
        // Three frames: the press, one in which the pointer has already moved and nothing changes,
        // and the release. Subtracting from 1280 turns a layout y, counted down, into a screen y,
        // counted up, so 150 becomes 1130.
        layout.HandlePointer(true, false, pressAt.x, 1280 - pressAt.y);
        layout.HandlePointer(false, false, releaseAt.x, 1280 - releaseAt.y);
        layout.HandlePointer(false, true, releaseAt.x, 1280 - releaseAt.y);
    }

    UiLayout layout;
    UiElement* play = nullptr;
    UiElement* panel = nullptr;
    UiElement* ok = nullptr;
    UiElement* a = nullptr;
    UiElement* b = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(UiPointerTest, ClickNeedsPressAndReleaseInsideTheSameDisplayedElement) {
    const Vec2 inside{150, 150};
    const Vec2 outside{150, 600};
    struct Case {
        const char* what;
        Vec2 press;
        Vec2 release;
        const char* hide; // element to hide first, if any
        bool clicked;
    };
    const Case cases[] = {
        {"press and release inside", inside, inside, nullptr, true},
        {"press inside, release outside", inside, outside, nullptr, false},
        {"press outside, release inside", outside, inside, nullptr, false},
        {"hidden element", inside, inside, "Play", false},
        {"hidden ancestor", {450, 150}, {450, 150}, "Panel", false},
        {"press inside one, release inside another", inside, {450, 150}, nullptr, false},
    };
    for (const Case& c : cases) {
        clicks.clear();
        // The layout is shared by all the cases, so whatever an earlier one hid has to be shown
        // again first.
        for (UiElement* e : {play, panel})
            e->SetDisplay(UiDisplay::Flex);
        if (c.hide != nullptr)
            layout.Q(c.hide)->SetDisplay(UiDisplay::None);
        Tap(c.press, c.release);
        EXPECT_EQ(!clicks.empty(), c.clicked) << c.what;
    }
    // The hidden-ancestor case really pressed where Ok is once the panel shows.
    clicks.clear();
    // Guards against a case that passes for the wrong reason: if the point missed Ok, the
    // hidden-ancestor case would see no click either way.
    Tap({450, 150}, {450, 150});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Ok"}));
}

TEST_F(UiPointerTest, HidingBetweenPressAndReleaseCancelsTheClick) {
    // Screen y 1130 is layout y 1280 - 1130 = 150, which is on Play.
    layout.HandlePointer(true, false, 150, 1130);
    play->SetDisplay(UiDisplay::None);
    // The release is at the very point of the press, so the hidden display alone cancels the
    // click.
    layout.HandlePointer(false, true, 150, 1130);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(UiPointerTest, PressAndReleaseInOneFrameIsAClick) {
    // With both flags set in one call, the press must be handled before the release, or there
    // would be no pressed element to click.
    layout.HandlePointer(true, true, 150, 1130);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Play"}));
}

TEST_F(UiPointerTest, LaterSiblingIsOnTopAndBringToFrontChangesIt) {
    // The point lies in both boxes, 400 to 600 across and 800 to 900 down, so only the order of
    // the siblings decides.
    Tap({450, 850}, {450, 850});
    a->BringToFront();
    Tap({450, 850}, {450, 850});
    EXPECT_EQ(clicks, (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(layout.PickClickable({450, 850}), a);
}

TEST_F(UiPointerTest, ChildIsAboveItsParentAndPlainElementsLetClicksThrough) {
    // Uses number 1 to stay apart from the fixture's callbacks. Having a callback is enough to
    // make the plain panel clickable.
    panel->RegisterClickCallback({this, 1}, [this] { clicks.push_back("Panel"); });
    Tap({450, 150}, {450, 150}); // Ok covers the top of the panel
    // The panel spans 100 to 400 down and Ok ends at 200, so 350 lies on the panel alone.
    Tap({450, 350}, {450, 350}); // below Ok: the panel itself
    EXPECT_EQ(clicks, (std::vector<std::string>{"Ok", "Panel"}));

    // A plain element drawn over a button does not take its clicks...
    clicks.clear();
    // Added last to the window, so it lies above everything else in it.
    auto& cover = layout.Q("Window")->Add<UiElement>("Cover");
    cover.SetPosition(UiPosition::Absolute);
    cover.SetWidth(UiLength::Percent(100));
    cover.SetHeight(UiLength::Percent(100));
    Tap({150, 150}, {150, 150});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Play"}));
    // ...unless it is made to block the pointer, like a modal backdrop.
    cover.SetBlocksPointer(true);
    Tap({150, 150}, {150, 150});
    // The list was not cleared, so this single entry is the earlier click and the blocked tap
    // added none.
    EXPECT_EQ(clicks, (std::vector<std::string>{"Play"}));
    EXPECT_TRUE(layout.IsPointerOverUi());
}

TEST_F(UiPointerTest, SameCallbackRegisteredTwiceFiresOnceAndUnregisterStopsIt) {
    // The key is already taken by the fixture's callback, so this one is dropped and "again" does
    // not show up.
    play->RegisterClickCallback({this, 0}, [this] { clicks.push_back("again"); });
    Tap({150, 150}, {150, 150});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Play"}));
    play->UnregisterClickCallback({this, 0});
    Tap({150, 150}, {150, 150});
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(layout.PickClickable({150, 150}), play)
        << "a button still takes the press, with nothing to run";
}

TEST_F(UiPointerTest, PointerOverUiAndPressOnUi) {
    layout.HandlePointer(false, false, 150, 1130);
    // Hovering is enough here; no press is needed for the layout to know what is under the
    // pointer.
    EXPECT_TRUE(layout.IsPointerOverUi());
    layout.HandlePointer(false, false, 10, 10);
    EXPECT_FALSE(layout.IsPointerOverUi()) << "the full-screen window is a plain element";

    layout.HandlePointer(true, false, 150, 1130);
    EXPECT_TRUE(layout.IsPressOnUi());
    // The release is far from any clickable element, but the answer depends on where the press
    // began. The next press starts a new answer.
    layout.HandlePointer(false, true, 10, 10);
    EXPECT_TRUE(layout.IsPressOnUi()) << "still known on the release frame";
    layout.HandlePointer(true, false, 10, 10);
    EXPECT_FALSE(layout.IsPressOnUi()) << "a tap in the sea";
}

TEST_F(UiPointerTest, HitTestingFollowsTranslateAndScreenSize) {
    // Percentages refer to the element's own size, so 50% of a width of 200 moves it by 100 from
    // 100..300 to 200..400. The point at 150 now misses and the one at 350 hits.
    play->SetTranslate(UiLength::Percent(50), UiLength::Px(0)); // now 200..400 in x
    EXPECT_EQ(layout.PickClickable({150, 150}), nullptr);
    EXPECT_EQ(layout.PickClickable({350, 150}), play);

    // The static form only flips the y axis: 1280 - 1000 = 280.
    EXPECT_EQ(UiLayout::ScreenToLayout({30, 1000}, 1280), Vec2(30, 280));
    layout.SetScreenSize({360, 640}); // a screen of half the design size
    // The scale is 720 / 360 = 2, so x is 175 * 2 = 350 and y is (640 - 565) * 2 = 150.
    EXPECT_EQ(layout.ScreenToLayout(Vec2{175, 565}), Vec2(350, 150));
    layout.HandlePointer(true, true, 175, 565);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Play"}));
}

TEST_F(UiPointerTest, RemovingThePressedElementIsSafe) {
    layout.HandlePointer(true, false, 150, 1130);
    std::unique_ptr<UiElement> removed = layout.Q("Window")->RemoveChild(*play);
    // Destroys the pressed element between press and release. The layout must have let go of it by
    // then, or the release would reach freed memory.
    removed.reset();
    layout.HandlePointer(false, true, 150, 1130);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(UiPointerTest, ClickCallbackMayHideOrRemoveItsOwnElement) {
    ok->RegisterClickCallback({this, 1}, [this] {
        panel->SetDisplay(UiDisplay::None);
        // Destroys the panel and with it Ok, whose click is still running. The click code must not
        // touch the element once its callbacks have run, and panel and ok are dangling from here
        // on.
        layout.Q("Window")->RemoveChild(*panel).reset();
    });
    Tap({450, 150}, {450, 150});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Ok"}));
    EXPECT_EQ(layout.Q("Panel"), nullptr);
}

} // namespace
} // namespace reelbay
