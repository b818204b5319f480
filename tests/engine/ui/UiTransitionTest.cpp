#include "engine/ui/UiLayout.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace reelbay {
namespace {

UiStyleDeclarations Decl(const char* json) {
    return UiStyleDeclarations::Parse(nlohmann::json::parse(json));
}

// A panel that fades over one second, linearly, and a bar whose line animates its width.
class UiTransitionTest : public ::testing::Test {
protected:
    UiTransitionTest() : layout(MakeRoot()) {
        UiStyleSheet sheet("fade");
        sheet.AddRule(".panel", Decl(R"({"transition-property": ["opacity", "translate"],
            "transition-duration": [1, 0.5], "transition-timing-function": "linear"})"));
        sheet.AddRule(".hidden", Decl(R"({"opacity": 0, "translate": [0, "100%"]})"));
        sheet.AddRule("#Line", Decl(R"({"height": 20, "width": 200, "transition-property": "width",
            "transition-duration": 0.5, "transition-delay": 0.1, "transition-timing-function": "linear"})"));
        layout.AddStyleSheet(std::move(sheet));
        panel = layout.Q("Panel");
        line = layout.Q("Line");
        layout.Refresh(); // the first style is taken as it is, without transitions
    }

    static std::unique_ptr<UiElement> MakeRoot() {
        auto root = std::make_unique<UiElement>("Root");
        auto& p = root->Add<UiElement>("Panel");
        p.AddToClassList("panel");
        p.SetHeight(UiLength::Px(400));
        root->Add<UiElement>("Bar").Add<UiElement>("Line");
        return root;
    }

    float Opacity() const { return panel->ResolvedStyle().opacity; }

    UiLayout layout;
    UiElement* panel = nullptr;
    UiElement* line = nullptr;
};

TEST_F(UiTransitionTest, ValueMovesFromOldToNewOverTheDuration) {
    EXPECT_FLOAT_EQ(Opacity(), 1.0f);
    panel->AddToClassList("hidden");
    layout.Advance(0.016f);
    EXPECT_FLOAT_EQ(Opacity(), 1.0f) << "a change shows its start value in its own frame";
    EXPECT_FLOAT_EQ(panel->TargetStyle().opacity, 0.0f);
    EXPECT_TRUE(panel->IsTransitioning());

    layout.Advance(0.5f);
    EXPECT_NEAR(Opacity(), 0.5f, 1e-5);
    EXPECT_NEAR(panel->VisualOpacity(), 0.5f, 1e-5);
    layout.Advance(0.5f);
    EXPECT_FLOAT_EQ(Opacity(), 0.0f);
    EXPECT_FALSE(panel->IsTransitioning());
    EXPECT_FALSE(layout.IsAnimating());
}

TEST_F(UiTransitionTest, ChangeReadDuringTheFrameStillStartsInTheNextFrame) {
    panel->AddToClassList("hidden");
    EXPECT_TRUE(panel->IsTransitioning()) << "a read picks the change up at once";
    layout.Advance(0.5f); // the frame of the change
    EXPECT_FLOAT_EQ(Opacity(), 1.0f);
    layout.Advance(0.5f);
    EXPECT_NEAR(Opacity(), 0.5f, 1e-5);
}

TEST_F(UiTransitionTest, ClassRemovedHalfwayTurnsBackFromTheCurrentValue) {
    panel->AddToClassList("hidden");
    layout.Advance(0.0f);
    layout.Advance(0.25f);
    EXPECT_NEAR(panel->ResolvedStyle().translate.y.percent, 50.0f, 1e-4) << "translate runs in 0.5 s";
    EXPECT_NEAR(Opacity(), 0.75f, 1e-5);

    panel->RemoveFromClassList("hidden");
    layout.Advance(0.0f);
    EXPECT_NEAR(Opacity(), 0.75f, 1e-5) << "no jump on reversal";
    layout.Advance(0.5f);
    EXPECT_NEAR(Opacity(), 0.875f, 1e-5) << "0.75 -> 1 over a full second";
    EXPECT_NEAR(panel->ResolvedStyle().translate.y.percent, 0.0f, 1e-4);
    layout.Advance(0.5f);
    EXPECT_FLOAT_EQ(Opacity(), 1.0f);
}

TEST_F(UiTransitionTest, TranslateMovesTheVisualRectNotTheBox) {
    panel->AddToClassList("hidden");
    layout.Advance(0.0f);
    layout.Advance(0.25f);
    EXPECT_EQ(panel->Box(), (UiRect{0, 0, 720, 400}));
    EXPECT_EQ(panel->VisualRect(), (UiRect{0, 200, 720, 400})) << "50% of its own height";
    layout.Advance(1.0f);
    EXPECT_EQ(panel->VisualRect(), (UiRect{0, 400, 720, 400}));
}

TEST_F(UiTransitionTest, WidthAnimatesTheLayoutAfterItsDelay) {
    EXPECT_FLOAT_EQ(line->Box().width, 200.0f);
    line->SetWidth(UiLength::Px(100)); // a bar's fill, set by code every frame
    line->SetWidth(UiLength::Px(100));
    layout.Advance(0.0f);
    layout.Advance(0.1f);
    EXPECT_FLOAT_EQ(line->Box().width, 200.0f) << "still in the delay";
    layout.Advance(0.25f);
    EXPECT_NEAR(line->Box().width, 150.0f, 1e-3);
    layout.Advance(0.25f);
    EXPECT_FLOAT_EQ(line->Box().width, 100.0f);
}

TEST_F(UiTransitionTest, HiddenElementsJumpToTheirNewValues) {
    panel->SetDisplay(UiDisplay::None);
    panel->AddToClassList("hidden");
    EXPECT_FLOAT_EQ(Opacity(), 0.0f) << "nothing on screen, nothing to animate";
    EXPECT_FALSE(panel->IsTransitioning());

    // Showing and starting the show animation in one go animates from the hidden pose.
    panel->SetDisplay(UiDisplay::Flex);
    panel->RemoveFromClassList("hidden");
    layout.Advance(0.0f);
    layout.Advance(0.5f);
    EXPECT_NEAR(Opacity(), 0.5f, 1e-5);
}

TEST_F(UiTransitionTest, NoTransitionWithoutADuration) {
    line->SetOpacity(0.3f); // only width transitions on the line
    layout.Advance(0.0f);
    EXPECT_FLOAT_EQ(line->ResolvedStyle().opacity, 0.3f);
}

TEST(UiTimingTest, CurvesMatchTheirCssNamesake) {
    struct Case {
        UiTiming timing;
        float atHalf;
    };
    const Case cases[] = {{UiTiming::Linear, 0.5f},
                          {UiTiming::Ease, 0.8024f},
                          {UiTiming::EaseIn, 0.3153f},
                          {UiTiming::EaseOut, 0.6847f},
                          {UiTiming::EaseInOut, 0.5f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(UiEvaluateTiming(c.timing, 0.5f), c.atHalf, 1e-3) << static_cast<int>(c.timing);
        EXPECT_FLOAT_EQ(UiEvaluateTiming(c.timing, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(UiEvaluateTiming(c.timing, 1.0f), 1.0f);
    }
}

} // namespace
} // namespace reelbay
