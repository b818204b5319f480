/*
 * Loads layouts from fixture files and from inline JSON, and checks both what a good one becomes
 * and how a bad one is refused. The good menu is followed from its sheets and inline styles
 * through its boxes to a running animation. The bad ones must throw a UiLoadError that says where
 * the trouble is: the file with line and column, the sheet's rule, or the element by name or path.
 */
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiLoadError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace reelbay {
namespace {

using ::testing::HasSubstr;

// The fixtures lie beside this source file. If the compiler is given a relative source path, this
// path is relative too, and the tests must then run from the same directory.
const std::filesystem::path kFixtures = std::filesystem::path(__FILE__).parent_path() / "fixtures";

TEST(UiLayoutLoadTest, LoadsTreeSheetsAndInlineStyles) {
    auto layout = UiLayout::LoadFile(kFixtures / "menu.layout.json");
    ASSERT_EQ(layout->StyleSheets().size(), 2u);
    UiElement* menu = layout->Q("MainMenu");
    // Assertions guard the pointers used below: an element that isn't found ends the test here.
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->ClassListContains("screen"));

    UiLabel* coins = layout->Q<UiLabel>("CoinsLabel");
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->Text(), "0");
    EXPECT_FLOAT_EQ(coins->ResolvedStyle().fontSize, 40.0f) << "type rule from the first sheet";
    EXPECT_EQ(layout->Q("Icon")->ResolvedStyle().backgroundImage, "icon-shop")
        << "inline style from the file";

    // The window's container is the first descendant of that name: the menu's, not the shop's.
    UiElement* face = layout->Q("Background");
    EXPECT_EQ(face->Parent()->Name(), "ShopButton");
    EXPECT_EQ(face->Type(), UiElementType::Button);
    EXPECT_FALSE(layout->Q("Shop")->IsDisplayed());

    // Boxes: screen padding 80/40, children centred across.
    EXPECT_EQ(layout->Q("MoneyBar")->Box(), (UiRect{104, 80, 512, 96}));
    EXPECT_EQ(layout->Q("StarIcon")->Box(), (UiRect{120, 96, 64, 64}));
    EXPECT_EQ(layout->Q("ShopButton")->Box(), (UiRect{240, 216, 240, 120}));
    EXPECT_EQ(face->Box(), (UiRect{240, 216, 240, 120}));

    // The show animation slides the button in from its hidden pose.
    UiElement* button = layout->Q("ShopButton");
    // The hidden pose shifts only what is drawn, 360 px to the left. The layout box checked above
    // stays at 240, so the slide needs no new layout.
    EXPECT_FLOAT_EQ(button->VisualRect().x, 240.0f - 360.0f);
    // Taking the class away starts the slide back. The two steps of 0.2 below cover its whole
    // length, which makes the first of them half time.
    button->RemoveFromClassList("hidden-pose");
    layout->Advance(0.0f);
    layout->Advance(0.2f);
    float halfway = button->VisualRect().x;
    // -120 + 180 = 60 is the middle of the way from -120 to 240. A linear slide would stand just
    // there and fail this strict comparison.
    EXPECT_GT(halfway, -120.0f + 180.0f) << "ease-out: past the middle at half time";
    EXPECT_LT(halfway, 240.0f);
    layout->Advance(0.2f);
    EXPECT_FLOAT_EQ(button->VisualRect().x, 240.0f);
    EXPECT_FLOAT_EQ(face->VisualRect().x, 240.0f) << "children move with their parent";
}

TEST(UiLayoutLoadTest, ErrorsAreOneLineNamingFileAndPlace) {
    struct Case {
        const char* file;
        std::vector<std::string> parts;
    };
    // Each case lists fragments and not a whole message, since the text around them can hold the
    // fixtures' full path, which differs between machines. A fault inside a style sheet is
    // reported under the sheet's own name, with the rule's selector and index, and not under the
    // layout that uses it.
    const Case cases[] = {
        {"broken.layout.json", {"broken.layout.json:6:7: ", "syntax error"}},
        {"bad-colour.layout.json",
         {"bad-colour.layout.json: element \"PlayButton\": background-color: expected \"#RRGGBB\", "
          "\"#RRGGBBAA\" or "
          "\"transparent\", got \"#GG0000\""}},
        {"bad-sheet.layout.json", {"bad.style.json: rule \".panel\" (rules[1]): colour: unknown property"}},
        {"missing-sheet.layout.json",
         {"missing-sheet.layout.json: style sheet \"nowhere.style.json\" not found at "}},
        {"no-such.layout.json", {"no-such.layout.json: cannot be read"}},
    };
    for (const Case& c : cases) {
        try {
            UiLayout::LoadFile(kFixtures / c.file);
            ADD_FAILURE() << "loaded " << c.file;
        } catch (const UiLoadError& e) {
            for (const std::string& part : c.parts)
                EXPECT_THAT(e.what(), HasSubstr(part)) << c.file;
            EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos) << e.what();
        }
    }
}

TEST(UiLayoutLoadTest, BadElementsAreNamedByNameOrPath) {
    struct Case {
        const char* json;
        const char* message;
    };
    // A named element is reported by its name, one without a name by its path from the root. The
    // empty {} before "buton" is a valid element, which is why the bad one is children[1]. When
    // the name itself is wrong, as with 3, the path is used. 1e400 is well-formed JSON but beyond
    // the range of a double, so it gets a message of its own.
    const Case cases[] = {
        {R"({"root": {"children": [{}, {"type": "buton"}]}})",
         R"(t.json: element at root.children[1]: unknown type "buton")"},
        {R"({"root": {"name": "Title", "text": "Hi"}})",
         R"(t.json: element "Title": "text" is only for labels)"},
        {R"({"root": {"name": "Title", "textKey": "title"}})",
         R"(t.json: element "Title": "textKey" is only for labels)"},
        {R"({"root": {"children": [{"type": "label", "name": "T", "textKey": ""}]}})",
         R"(t.json: element "T": "textKey" must name a key of the string tables)"},
        {R"({"root": {"children": [{"type": "label", "name": "T", "textKey": 7}]}})",
         R"(t.json: element "T": "textKey" must be a string, got 7)"},
        {R"({"root": {"name": "A", "clases": []}})", R"(t.json: element "A": unknown field "clases")"},
        {R"({"root": {"name": "A", "classes": "x"}})", R"(t.json: element "A": "classes" must be a list)"},
        {R"({"root": {"name": 3}})", R"(t.json: element at root: "name" must be a string, got 3)"},
        {R"({"root": {"name": "A", "style": {"width": "wide"}}})",
         R"(t.json: element "A": width: expected a number of px, "12px", "50%" or "auto", got "wide")"},
        {R"({"styleSheets": "a.json", "root": {}})", R"(t.json: "styleSheets" must be a list)"},
        {R"({"elements": {}})", R"(t.json: unknown field "elements")"},
        {R"([])", R"(t.json: a layout must be an object)"},
        {R"({"root": {"style": {"width": 1e400}}})", R"(t.json: holds a number too large to read)"},
    };
    for (const Case& c : cases) {
        try {
            // None of the cases gets as far as reading a sheet: the one that mentions "a.json" is
            // refused because "styleSheets" is not a list.
            UiLayout::Parse(c.json, "t.json", kFixtures);
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const UiLoadError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message));
        }
    }
}

} // namespace
} // namespace reelbay
