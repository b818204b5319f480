/*
 * Checks where the box layout puts elements, working from small layouts written as JSON. Each test
 * builds a tree, looks elements up by name and compares their boxes with sums worked out by hand.
 * Tests that change a tree read the boxes again from the same one, so they also check that a
 * change reaches the next read. The last test applies one change to a tree already laid out and to
 * a fresh one, and expects the same boxes from both without the unrelated label being measured
 * again.
 */
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiLayout.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace reelbay {
namespace {

// Wraps the root element in a whole layout document, parses it and sets the size that percentages
// on the root's children start from. Without a size the root is 720 x 1280.
std::unique_ptr<UiLayout> Build(const char* rootJson, Vec2 size = UiLayout::kDesignSize) {
    std::string text = std::string(R"({"root": )") + rootJson + "}";
    auto layout = UiLayout::Parse(text, "test.layout.json", ".");
    layout->SetRootSize(size);
    return layout;
}

// A misspelt name fails the test with that name and returns an empty rectangle, so the caller's
// comparison still runs and no null pointer is followed.
UiRect BoxOf(UiLayout& layout, const char* name) {
    UiElement* e = layout.Q(name);
    if (e == nullptr) {
        ADD_FAILURE() << "no element " << name;
        return {};
    }
    return e->Box();
}

TEST(UiBoxLayoutTest, ColumnCentredWithPercentSizesAndPadding) {
    auto layout =
        Build(R"({"name": "Root", "style": {"align-items": "center", "padding": [100, 20]}, "children": [
        {"name": "Title", "style": {"width": "50%", "height": 80, "margin-bottom": 20}},
        {"name": "Bar", "style": {"width": 300, "height": "10%"}},
        {"name": "Full", "style": {"width": "100%", "height": 40}}]})");
    // Content box: x 20..700 (680 wide), y 100..1180 (1080 high).
    EXPECT_EQ(layout->Root().Box(), (UiRect{0, 0, 720, 1280}));
    // Percentages are taken from the content box, not from the root's full size. Title is 50% of
    // 680 = 340 wide and starts at 20 + (680 - 340) / 2 = 190.
    EXPECT_EQ(BoxOf(*layout, "Title"), (UiRect{190, 100, 340, 80}));
    // Title's height and bottom margin come first: 100 + 80 + 20 = 200. The height is 10% of 1080
    // = 108, which puts Full at 200 + 108 = 308.
    EXPECT_EQ(BoxOf(*layout, "Bar"), (UiRect{210, 200, 300, 108}));
    EXPECT_EQ(BoxOf(*layout, "Full"), (UiRect{20, 308, 680, 40}));
}

// The default measure gives 10 px a character at font-size 20.
TEST(UiBoxLayoutTest, ALabelWiderThanItsRoomDrawsSmallerWithinIt) {
    struct Case {
        const char* text;
        float fitScale;
        UiRect box;
    };
    // The button is 220 wide, and a border of 4 and a padding of 6 on each side leave 200 from x =
    // 110. Ten characters take 100 px and are centred at 110 + 50 = 160. Twenty-one would take
    // 210, so they are scaled by 200 / 210. Forty would need 200 / 400 = 0.5 and stop at
    // kSmallestFit, with the box still held to the room.
    const Case cases[] = {
        {"0123456789", 1.0f, {160, 0, 100, 24}},                       // fits: as wide as its text, centred
        {"012345678901234567890", 200.0f / 210.0f, {110, 0, 200, 24}}, // inside the padding and the border
        {"0123456789012345678901234567890123456789", UiLabel::kSmallestFit, {110, 0, 200, 24}}, // no smaller
    };
    for (const Case& c : cases) {
        auto layout = Build(R"({"children": [{"name": "Button", "style": {"width": 220, "height": 60,
            "margin-left": 100, "padding": [0, 6], "border-width": 4, "align-items": "center"},
            "children": [{"type": "label", "name": "Label", "style": {"font-size": 20}}]}]})");
        auto* label = layout->Q<UiLabel>("Label");
        label->SetText(c.text);
        // Lays the tree out with the new text, so the scale read next belongs to it.
        layout->Refresh();
        EXPECT_FLOAT_EQ(label->FitScale(), c.fitScale) << c.text;
        EXPECT_EQ(label->Box().x, c.box.x) << c.text;
        EXPECT_EQ(label->Box().width, c.box.width) << c.text;
    }
    // In a row, the label gives up what its neighbour needs.
    auto row =
        Build(R"({"children": [{"name": "Row", "style": {"width": 200, "height": 60, "flex-direction": "row"},
        "children": [{"name": "Icon", "style": {"width": 60, "height": 40}},
                     {"type": "label", "name": "Label", "style": {"font-size": 20}}]}]})");
    // Seventeen characters want 170 px, but the icon keeps its 60 of the row's 200. The label gets
    // 140 and draws at 140 / 170.
    row->Q<UiLabel>("Label")->SetText("01234567890123456");
    row->Refresh();
    EXPECT_EQ(BoxOf(*row, "Label").x, 60.0f);
    EXPECT_EQ(BoxOf(*row, "Label").width, 140.0f);
    EXPECT_FLOAT_EQ(row->Q<UiLabel>("Label")->FitScale(), 140.0f / 170.0f);
}

TEST(UiBoxLayoutTest, AlignItemsAndJustifyContentTable) {
    // Each row pairs one align-items value, which acts down the 300 px height, with one
    // justify-content value, which acts along the 400 px width. The two children leave 200 px free
    // across: centred they start at 100, at the end they start at 200, and with space-between all
    // of it goes between them. B has no content, so its height is 0 except under stretch; A's
    // fixed 50 is not stretched.
    struct Case {
        const char* align;
        const char* justify;
        UiRect a;
        UiRect b;
    };
    // A 400 x 300 row holding two children of 100 x 50 (b's height auto: stretch fills it).
    const Case cases[] = {
        {"flex-start", "flex-start", {0, 0, 100, 50}, {100, 0, 100, 0}},
        {"center", "center", {100, 125, 100, 50}, {200, 150, 100, 0}},
        {"flex-end", "flex-end", {200, 250, 100, 50}, {300, 300, 100, 0}},
        {"stretch", "space-between", {0, 0, 100, 50}, {300, 0, 100, 300}},
    };
    for (const Case& c : cases) {
        // The raw strings are cut inside the JSON quotes, so the two values land as quoted
        // strings.
        std::string json =
            std::string(R"({"children": [{"name": "Row", "style": {"flex-direction": "row", )") +
            R"("width": 400, "height": 300, "align-items": ")" + c.align + R"(", "justify-content": ")" +
            c.justify + R"("}, "children": [
                {"name": "A", "style": {"width": 100, "height": 50}},
                {"name": "B", "style": {"width": 100}}]}]})";
        auto layout = Build(json.c_str());
        EXPECT_EQ(BoxOf(*layout, "A"), c.a) << c.align << " / " << c.justify;
        EXPECT_EQ(BoxOf(*layout, "B"), c.b) << c.align << " / " << c.justify;
    }
}

TEST(UiBoxLayoutTest, AbsolutePositionAgainstTheParentBox) {
    auto layout =
        Build(R"({"children": [{"name": "Panel", "style": {"width": 600, "height": 1000, "margin-left": 60,
        "padding": 50}, "children": [
            {"name": "InFlow", "style": {"height": 100}},
            {"name": "TopRight", "style": {"position": "absolute", "right": 10, "top": "5%", "width": 80, "height": 80}},
            {"name": "Fill", "style": {"position": "absolute", "left": 0, "right": 0, "top": 0, "bottom": 0}},
            {"name": "BottomLeft", "style": {"position": "absolute", "left": "10%", "bottom": 20, "width": "50%",
                "height": 30, "margin-bottom": 5}},
            {"name": "Corner", "style": {"position": "absolute", "width": 10, "height": 10}},
            {"name": "After", "style": {"height": 100}}]}]})");
    EXPECT_EQ(BoxOf(*layout, "Panel"), (UiRect{60, 0, 600, 1000}));
    // Offsets count from the panel's outer box, not from inside its padding: x is 60 + 600 - 10 -
    // 80 = 570 and y is 5% of 1000 = 50.
    EXPECT_EQ(BoxOf(*layout, "TopRight"), (UiRect{570, 50, 80, 80}));
    // Opposite offsets of 0 with no size given stretch the element over the whole panel, padding
    // included.
    EXPECT_EQ(BoxOf(*layout, "Fill"), (UiRect{60, 0, 600, 1000}));
    // Left is 60 + 10% of 600 = 120. The bottom margin adds to the offset, so y is 1000 - 20 - 5 -
    // 30 = 945.
    EXPECT_EQ(BoxOf(*layout, "BottomLeft"), (UiRect{120, 945, 300, 30}));
    EXPECT_EQ(BoxOf(*layout, "Corner"), (UiRect{110, 50, 10, 10})) << "no offsets: the padding corner";
    // Follows InFlow directly at 50 + 100 = 150, and is 600 - 2 * 50 = 500 wide.
    EXPECT_EQ(BoxOf(*layout, "After"), (UiRect{110, 150, 500, 100})) << "absolute children take no space";
}

TEST(UiBoxLayoutTest, DisplayNoneTakesNoSpaceAndComesBack) {
    auto layout = Build(R"({"children": [
        {"name": "A", "style": {"height": 100}},
        {"name": "B", "style": {"height": 200}},
        {"name": "C", "style": {"height": 300}}]})");
    EXPECT_FLOAT_EQ(BoxOf(*layout, "C").y, 300);
    // The boxes are read straight after each change, with no Refresh in between, so reading a box
    // has to bring the layout up to date first.
    layout->Q("B")->SetDisplay(UiDisplay::None);
    EXPECT_FLOAT_EQ(BoxOf(*layout, "C").y, 100);
    layout->Q("B")->SetDisplay(UiDisplay::Flex);
    EXPECT_FLOAT_EQ(BoxOf(*layout, "C").y, 300);
    // A moves behind B and C in the child order, so it starts at 200 + 300 = 500.
    layout->Q("A")->BringToFront();
    EXPECT_FLOAT_EQ(BoxOf(*layout, "A").y, 500) << "front also means last in the flow";
}

TEST(UiBoxLayoutTest, AutoSizesFollowContentMarginsAndText) {
    auto layout = Build(R"({"style": {"align-items": "flex-start"}, "children": [
        {"name": "Bar", "style": {"flex-direction": "row", "padding": 10}, "children": [
            {"name": "Icon", "style": {"width": 40, "height": 40, "margin-right": 8}},
            {"type": "label", "name": "Coins", "text": "1234", "style": {"font-size": 20}}]},
        {"name": "Empty"}]})");
    // Default text measure: half an em per character, 1.2 em per line.
    EXPECT_EQ(BoxOf(*layout, "Coins"), (UiRect{58, 10, 40, 40})) << "stretched to the row's height";
    // Across: padding 10, icon 40, its margin 8, text 40 and padding 10 make 108. Down: the icon's
    // 40 plus twice 10 make 60, as the label's own 24 is less than the icon needs.
    EXPECT_EQ(BoxOf(*layout, "Bar"), (UiRect{0, 0, 108, 60}));
    EXPECT_EQ(BoxOf(*layout, "Empty"), (UiRect{0, 60, 0, 0}));

    layout->Q<UiLabel>("Coins")->SetText("123456");
    // Six characters take 60 px instead of 40, and the auto-sized row grows by the same 20.
    EXPECT_FLOAT_EQ(BoxOf(*layout, "Bar").width, 128) << "a new text resizes an auto label";

    // Changing the measurer alone must drop the sizes already worked out, though no text changed:
    // 10 + 40 + 8 + 70 + 10 = 138.
    layout->SetTextMeasurer([](const UiLabel&, const UiStyle&) { return Vec2{70, 30}; });
    EXPECT_FLOAT_EQ(BoxOf(*layout, "Bar").width, 138);
}

TEST(UiBoxLayoutTest, RootFollowsTheRootSize) {
    auto layout = Build(R"({"children": [{"name": "Half", "style": {"height": "50%"}}]})", {1080, 1920});
    EXPECT_EQ(BoxOf(*layout, "Half"), (UiRect{0, 0, 1080, 960}));
    // The percentage is worked out again from the new height: half of 1280 is 640, and the
    // stretched width follows too.
    layout->SetRootSize({720, 1280});
    EXPECT_EQ(BoxOf(*layout, "Half"), (UiRect{0, 0, 720, 640}));
}

// A phone's safe area: the root and what hangs from it keep clear of the notch and the home
// indicator, a fixed backdrop still covers the whole screen, and taking the insets away (a turn
// of the phone) lays it all out again.
TEST(UiBoxLayoutTest, TheRootKeepsToTheSafeAreaAndFixedElementsCoverTheScreen) {
    auto layout = Build(R"({"name": "Root", "children": [
        {"name": "Window", "style": {"position": "absolute", "left": 0, "top": 0, "width": "100%", "height": "100%"},
         "children": [
            {"name": "Dim", "style": {"position": "fixed", "left": 0, "top": 0, "width": "100%", "height": "100%"}},
            {"name": "Top", "style": {"position": "absolute", "left": 0, "top": 16, "width": "100%", "height": 80}},
            {"name": "Bottom", "style": {"position": "absolute", "left": 0, "bottom": 0, "width": 100, "height": 60}}]}]})",
                        {720, 1560});
    UiEdges insets;
    insets.top = 88;
    insets.bottom = 64;
    layout->SetRootInsets(insets);
    // The height left is 1560 - 88 - 64 = 1408. Window fills the root, so its absolute children
    // count from there: Top sits at 88 + 16 = 104, and Bottom at 88 + 1408 - 60 = 1436.
    EXPECT_EQ(layout->Root().Box(), (UiRect{0, 88, 720, 1408}));
    EXPECT_EQ(BoxOf(*layout, "Top"), (UiRect{0, 104, 720, 80}));
    EXPECT_EQ(BoxOf(*layout, "Bottom"), (UiRect{0, 1436, 100, 60}));
    // Dim is a child of Window and still starts at 0 with the full 1560, because a fixed element
    // is placed against the screen and not against its parent.
    EXPECT_EQ(BoxOf(*layout, "Dim"), (UiRect{0, 0, 720, 1560}));
    layout->SetRootInsets({});
    EXPECT_EQ(BoxOf(*layout, "Top"), (UiRect{0, 16, 720, 80}));
    EXPECT_EQ(BoxOf(*layout, "Bottom"), (UiRect{0, 1500, 100, 60}));
}

} // namespace
} // namespace reelbay

namespace reelbay {
namespace {

// A HUD of px size holding an auto-sized row: a px bar whose line grows and a first child that
// grows (so the row and its later siblings move); a scaled panel; a label far from all of it.
constexpr const char* kHud = R"({"name": "Root", "children": [
    {"name": "Hud", "style": {"width": 720, "height": 80}, "children": [
        {"name": "Row", "style": {"flex-direction": "row", "padding": [10, 10]}, "children": [
            {"name": "Icon", "style": {"width": 40, "height": 40}},
            {"name": "Bar", "style": {"width": 200, "height": 30}, "children": [
                {"name": "Line", "style": {"width": 50, "height": 30}}]},
            {"name": "Tail", "style": {"width": 60, "height": 20}}]}]},
    {"name": "Panel", "style": {"width": 300, "height": 200, "align-items": "center", "scale": [0.5, 0.5]},
     "children": [
        {"name": "Grow", "style": {"width": 100, "height": 10}},
        {"name": "Under", "style": {"width": 80, "height": 10}}]},
    {"name": "Far", "style": {"position": "absolute", "left": 300, "top": 900, "width": 200, "height": 100},
     "children": [{"type": "label", "name": "FarLabel", "text": "far away"}]}]})";

// Displayed elements only: one that is not displayed keeps whatever box it last had.
void ExpectSameBoxes(const UiElement& a, const UiElement& b) {
    // Walks both trees in step, a's order deciding which child is compared with which.
    if (!a.IsDisplayed())
        return;
    // Both rectangles are compared because a translate moves the visual one and leaves the layout
    // box alone, so boxes by themselves would miss a stale visual.
    EXPECT_EQ(a.Box(), b.Box()) << a.Name();
    EXPECT_EQ(a.VisualRect(), b.VisualRect()) << a.Name();
    // Returns from this call before the loop could index past the shorter list. The assertion
    // needs a function returning void.
    ASSERT_EQ(a.Children().size(), b.Children().size());
    for (size_t i = 0; i < a.Children().size(); ++i)
        ExpectSameBoxes(*a.Children()[i], *b.Children()[i]);
}

TEST(UiBoxLayoutTest, AChangedSizeLaysOutOnlyWhatDependsOnItAndAgreesWithAFullLayout) {
    // The change is a function so that the very same edit can run on both trees.
    struct Case {
        const char* name;
        std::function<void(UiLayout&)> change;
    } cases[] = {
        {"the line inside a px bar", [](UiLayout& l) { l.Q("Line")->SetWidth(UiLength::Px(170)); }},
        {"a child of an auto row", [](UiLayout& l) { l.Q("Icon")->SetWidth(UiLength::Px(90)); }},
        {"a child hidden", [](UiLayout& l) { l.Q("Icon")->SetDisplay(UiDisplay::None); }},
        {"a child in a scaled panel", [](UiLayout& l) { l.Q("Grow")->SetHeight(UiLength::Px(60)); }},
        {"a visual change only",
         [](UiLayout& l) { l.Q("Bar")->SetTranslate(UiLength::Px(5), UiLength::Px(7)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto incremental = Build(kHud);
        int farMeasured = 0;
        // Counts how often the far label is measured and hands back the default size. The full
        // tree keeps the default measurer, so any other size here would make the two disagree for
        // the wrong reason.
        incremental->SetTextMeasurer([&](const UiLabel& label, const UiStyle& style) {
            farMeasured += label.Name() == "FarLabel";
            return UiBoxLayout::DefaultTextSize(label, style);
        });
        incremental->Refresh();
        // The first layout measures every label that needs it. The count starts again here, so
        // only work caused by the change is seen.
        farMeasured = 0;
        c.change(*incremental);
        incremental->Refresh();
        EXPECT_EQ(farMeasured, 0) << "laid out what does not depend on the change";

        // The reference tree gets the change before its Refresh, so its boxes don't depend on the
        // update path being tested.
        auto full = Build(kHud);
        c.change(*full);
        full->Refresh();
        ExpectSameBoxes(incremental->Root(), full->Root());
    }
}

} // namespace
} // namespace reelbay
