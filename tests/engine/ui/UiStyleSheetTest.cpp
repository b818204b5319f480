/*
 * Checks style sheets from text to resolved values: selectors, declarations, the cascade and the
 * messages for bad input. The cascade tests attach sheets to a UiLayout and read ResolvedStyle()
 * after each change to an element, so they also show that a changed name, class or inline value is
 * picked up by the next read. The parsing tests work on declarations and sheets alone, with Decl
 * turning a JSON object into declarations. Bad input must end in a UiLoadError.
 */
#include "engine/ui/UiStyleSheet.h"

#include "engine/ui/UiLayout.h"
#include "engine/ui/UiLoadError.h"
#include "tests/engine/ui/StyleDeclarationsFromJson.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace reelbay {
namespace {

using ::testing::HasSubstr;

// Every rule sets the same property, so the winner shows in one value.
std::unique_ptr<UiLayout> MakeCascade() {
    // The button is given no class here; the test adds and removes classes to switch rules on and
    // off.
    auto root = std::make_unique<UiElement>("Root");
    root->Add<UiElement>("Play", UiElementType::Button);
    auto layout = std::make_unique<UiLayout>(std::move(root));
    UiStyleSheet sheet("cascade");
    // Written strongest first, so only the ordering by specificity can put them right.
    sheet.AddRule("#Play", Decl(R"({"opacity": 0.5})"));
    sheet.AddRule(".a.b", Decl(R"({"opacity": 0.4})"));
    sheet.AddRule(".a", Decl(R"({"opacity": 0.3})"));
    sheet.AddRule(".b", Decl(R"({"opacity": 0.35})")); // same weight as ".a", later: wins over it
    sheet.AddRule("button", Decl(R"({"opacity": 0.2, "width": 40})"));
    layout->AddStyleSheet(std::move(sheet));
    return layout;
}

TEST(UiStyleSheetTest, CascadeOrdersTypeClassCompoundNameAndInline) {
    auto layout = MakeCascade();
    UiElement& play = *layout->Q("Play");
    // Resolves the style anew on each call, so every check sees the state the element has at that
    // moment.
    auto opacity = [&] { return play.ResolvedStyle().opacity; };

    EXPECT_FLOAT_EQ(opacity(), 0.5f) << "the name rule beats the type rule";
    // The name rule stops matching, and with no classes yet only "button" is left.
    play.SetName("Other");
    EXPECT_FLOAT_EQ(opacity(), 0.2f) << "only the type rule matches";
    play.AddToClassList("a");
    EXPECT_FLOAT_EQ(opacity(), 0.3f);
    play.AddToClassList("b");
    EXPECT_FLOAT_EQ(opacity(), 0.4f) << "two classes beat one";
    // With "a" gone, both ".a" and ".a.b" stop matching, which leaves ".b" and the type rule.
    play.RemoveFromClassList("a");
    EXPECT_FLOAT_EQ(opacity(), 0.35f);
    // With both classes back the compound rule holds 0.4 again, which the inline value has to beat
    // now and which must return once that value is cleared.
    play.AddToClassList("a");
    play.SetOpacity(0.9f);
    EXPECT_FLOAT_EQ(opacity(), 0.9f) << "inline beats every rule";
    play.ClearInlineStyle(UiProperty::Opacity);
    EXPECT_FLOAT_EQ(opacity(), 0.4f);
    // The cascade works property by property: the type rule loses its opacity to stronger rules
    // but still supplies the width.
    EXPECT_EQ(play.ResolvedStyle().width, UiLength::Px(40)) << "properties a stronger rule leaves alone stay";
}

TEST(UiStyleSheetTest, LaterSheetWinsAmongEqualRules) {
    auto root = std::make_unique<UiElement>("Root");
    root->Add<UiElement>("Panel").AddToClassList("panel");
    UiLayout layout(std::move(root));
    // Both rules have the same selector and so the same weight, which leaves the order of
    // AddStyleSheet to decide.
    UiStyleSheet first;
    first.AddRule(".panel", Decl(R"({"background-color": "#FF0000"})"));
    UiStyleSheet second;
    second.AddRule(".panel", Decl(R"({"background-color": "#00FF0080"})"));
    layout.AddStyleSheet(std::move(first));
    layout.AddStyleSheet(std::move(second));
    Rgba c = layout.Q("Panel")->ResolvedStyle().backgroundColor;
    // The first sheet's red has no green at all, so a green of 1 can come only from the second
    // sheet.
    EXPECT_FLOAT_EQ(c.g, 1.0f);
    // The last two digits are the alpha: hexadecimal 80 is 128 of 255, about 0.502.
    EXPECT_NEAR(c.a, 128.0f / 255.0f, 1e-6);
}

TEST(UiStyleSheetTest, ParsesTheValuesTheWindowsUse) {
    UiStyleDeclarations d = Decl(R"({
        "width": "50%", "height": "auto", "left": "12px", "margin": [1, 2, 3, 4], "padding": [5, 6],
        "margin-top": 9, "translate": [0, "100%"], "scale": 1.5, "rotate": -90,
        "background-image": "coin", "display": "none", "justify-content": "space-between",
        "transition-property": ["translate", "margin"], "transition-duration": [0.3, 0.1],
        "transition-timing-function": "ease-in-out"})");
    const UiStyle& s = d.values;
    EXPECT_EQ(s.width, UiLength::Percent(50));
    EXPECT_TRUE(s.height.isAuto);
    EXPECT_EQ(s.left, UiLength::Px(12));
    // The four numbers go top, right, bottom, left, and margin-top then replaces the first, so [1,
    // 2, 3, 4] becomes 9, 2, 3, 4.
    EXPECT_EQ(s.margin, (UiEdges{9, 2, 3, 4})) << "a side beats its shorthand";
    // Two numbers are vertical and horizontal, so [5, 6] gives 5 at the top and bottom and 6 at
    // the sides.
    EXPECT_EQ(s.padding, (UiEdges{5, 6, 5, 6}));
    EXPECT_EQ(s.translate.y, UiLength::Percent(100));
    // A single number scales both axes.
    EXPECT_EQ(s.scale, Vec2(1.5f, 1.5f));
    EXPECT_EQ(s.backgroundImage, "coin");
    EXPECT_EQ(s.display, UiDisplay::None);
    EXPECT_EQ(s.justifyContent, UiJustify::SpaceBetween);
    // The list names the shorthand "margin", which has to cover each side. Asserted first because
    // the result is dereferenced below.
    ASSERT_TRUE(s.TransitionFor(UiProperty::MarginLeft));
    // Durations pair with the properties by position: translate takes 0.3 and margin 0.1. The
    // single timing function is shared by both.
    EXPECT_FLOAT_EQ(s.TransitionFor(UiProperty::MarginLeft)->duration, 0.1f);
    EXPECT_FLOAT_EQ(s.TransitionFor(UiProperty::Translate)->duration, 0.3f);
    EXPECT_EQ(s.TransitionFor(UiProperty::Translate)->timing, UiTiming::EaseInOut);
    EXPECT_FALSE(s.TransitionFor(UiProperty::Opacity));
    // A property that was not written stays undeclared, although its value in d.values can still
    // be read. The cascade relies on this, or defaults would overwrite weaker rules.
    EXPECT_FALSE(d.Declares(UiProperty::Opacity));
}

TEST(UiStyleSheetTest, BadDeclarationsNameThePropertyAndValue) {
    struct Case {
        const char* json;
        const char* message;
    };
    // The messages start with the property and end with the offending value, so an author can find
    // the entry. They list the accepted forms as well, and a new form has to be added to the text
    // here too.
    const Case cases[] = {
        {R"({"colour": "#FFFFFF"})", R"(colour: unknown property)"},
        {R"({"color": "#GG0000"})",
         R"(color: expected "#RRGGBB", "#RRGGBBAA" or "transparent", got "#GG0000")"},
        {R"({"background-color": "red"})",
         R"(background-color: expected "#RRGGBB", "#RRGGBBAA" or "transparent", got "red")"},
        {R"({"width": "12pt"})", R"(width: expected a number of px, "12px", "50%" or "auto", got "12pt")"},
        {R"({"width": -5})", R"(width: expected a size >= 0, got -5)"},
        {R"({"display": "block"})", R"(display: expected one of flex, none, got "block")"},
        {R"({"opacity": 2})", R"(opacity: expected a number from 0 to 1, got 2)"},
        {R"({"margin": [1, 2, 3]})",
         R"(margin: expected px, [vertical, horizontal] or [top, right, bottom, left], got [1, 2, 3])"},
        {R"({"transition-property": "display"})", R"(transition-property: "display" cannot be animated)"},
        {R"({"transition-property": "wdth"})", R"(transition-property: unknown property "wdth")"},
        {R"({"transition-duration": -1})", R"(transition-duration: expected a number >= 0, got -1)"},
        {R"({"transition-timing-function": "bounce"})",
         R"(transition-timing-function: expected one of ease, linear, ease-in, ease-out, ease-in-out, got "bounce")"},
    };
    for (const Case& c : cases) {
        try {
            // The result is dropped on purpose; what counts is that the call throws.
            Decl(c.json);
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const UiLoadError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message)) << c.json;
        }
    }
}

TEST(UiStyleSheetTest, SelectorsParseAndBadOnesAreRejected) {
    // The comma separates two independent selectors, and the parts of the first one all have to
    // match the same element.
    auto selectors = UiStyleSheet::ParseSelectors("button.primary.big#Play, .a");
    ASSERT_EQ(selectors.size(), 2u);
    EXPECT_EQ(selectors[0].type, "button");
    EXPECT_EQ(selectors[0].name, "Play");
    EXPECT_EQ(selectors[0].classes, (std::vector<std::string>{"primary", "big"}));
    // A name, a type and two classes outweigh a single class.
    EXPECT_GT(selectors[0].specificity, selectors[1].specificity);

    // In order: an empty text, a descendant, an unknown type, a dot without a class, a child
    // combinator, two names at once and a comma with nothing after it. Selectors describe one
    // element, so relations between elements are rejected instead of being ignored.
    for (const char* bad : {"", ".a .b", "buton", ".", ".a > .b", "#a#b", ".a,"}) {
        EXPECT_THROW(UiStyleSheet::ParseSelectors(bad), UiLoadError) << bad;
    }
}

TEST(UiStyleSheetTest, SheetErrorsNameTheSourceAndTheRule) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {R"({"rules": [{"selector": ".ok", "style": {}}, {"selector": ".panel", "style": {"colour": 1}}]})",
         R"(menu.style.json: rule ".panel" (rules[1]): colour: unknown property)"},
        {R"({"rules": [{"selector": ".a .b", "style": {}}]})",
         R"(menu.style.json: rule ".a .b" (rules[0]): bad selector ".a .b")"},
        {R"({"rules": [{"style": {}}]})", R"(menu.style.json: rules[0]: a rule needs a "selector")"},
        {R"({"rule": []})", R"(menu.style.json: unknown field "rule")"},
        {"{\"rules\": [\n  {\"selector\": \".a\" \"style\": {}}\n]}", "menu.style.json:2:27: syntax error"},
    };
    for (const Case& c : cases) {
        try {
            // The second argument is just the name that the messages show as their source; no such
            // file is read.
            UiStyleSheet::Parse(c.text, "menu.style.json");
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const UiLoadError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message));
            EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos) << "one line: " << e.what();
        }
    }
}

} // namespace
} // namespace reelbay
