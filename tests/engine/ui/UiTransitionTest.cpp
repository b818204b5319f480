/*
 * Checks how style changes turn into movement over time. A test changes a class or an inline
 * value, steps the clock with layout.Advance(seconds) and reads the style or box in between. The
 * frame of the change still shows the start value, so many tests call Advance(0) first and count
 * time from there. Linear curves keep most expected values easy to work out, and the last test
 * checks the curves themselves.
 */
#include "engine/ui/UiLayout.h"
#include "tests/engine/ui/StyleDeclarationsFromJson.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace reelbay {
namespace {

// A panel that fades over one second, linearly, and a bar whose line animates its width.
class UiTransitionTest : public ::testing::Test {
protected:
    // Sets up everything before the Refresh at the end, so the tests start from settled styles.
    // Rules or elements added after it would count as changes and could start transitions.
    UiTransitionTest() : layout(MakeRoot()) {
        UiStyleSheet sheet("fade");
        // Lists pair by position: opacity takes 1 second and translate 0.5, both with the one
        // linear curve.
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
        // A fixed height makes percentages of translate easy to check: 100% is 400 px.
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
    // The 0.016 does not count towards the fade, because this is the frame in which the change is
    // picked up.
    layout.Advance(0.016f);
    EXPECT_FLOAT_EQ(Opacity(), 1.0f) << "a change shows its start value in its own frame";
    // The target is already the end value while the resolved style is still on its way.
    EXPECT_FLOAT_EQ(panel->TargetStyle().opacity, 0.0f);
    EXPECT_TRUE(panel->IsTransitioning());

    // Half of the one second, so the opacity goes from 1 to 0.5.
    layout.Advance(0.5f);
    EXPECT_NEAR(Opacity(), 0.5f, 1e-5);
    EXPECT_NEAR(panel->VisualOpacity(), 0.5f, 1e-5);
    layout.Advance(0.5f);
    EXPECT_FLOAT_EQ(Opacity(), 0.0f);
    EXPECT_FALSE(panel->IsTransitioning());
    EXPECT_FALSE(layout.IsAnimating());
}

// Reading a value between the change and Advance starts the transition early but must not cost it
// time. Otherwise the outcome would depend on whether some code happened to look at the element.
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
    // After 0.25 of its 0.5 seconds translate is halfway at 50%, while opacity has done a quarter
    // of its second and stands at 0.75.
    EXPECT_NEAR(panel->ResolvedStyle().translate.y.percent, 50.0f, 1e-4) << "translate runs in 0.5 s";
    EXPECT_NEAR(Opacity(), 0.75f, 1e-5);

    panel->RemoveFromClassList("hidden");
    layout.Advance(0.0f);
    EXPECT_NEAR(Opacity(), 0.75f, 1e-5) << "no jump on reversal";
    layout.Advance(0.5f);
    // The way back starts at 0.75 and takes a full second of its own, so after half of it the
    // value is 0.75 + 0.25 * 0.5 = 0.875. Translate needs 0.5 seconds and is back at 0 by then.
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
    // Halfway through, the shift is 50% of the height of 400, so the drawn rectangle moves down by
    // 200 while the layout box stays where it was.
    EXPECT_EQ(panel->VisualRect(), (UiRect{0, 200, 720, 400})) << "50% of its own height";
    layout.Advance(1.0f);
    EXPECT_EQ(panel->VisualRect(), (UiRect{0, 400, 720, 400}));
}

TEST_F(UiTransitionTest, WidthAnimatesTheLayoutAfterItsDelay) {
    EXPECT_FLOAT_EQ(line->Box().width, 200.0f);
    line->SetWidth(UiLength::Px(100)); // a bar's fill, set by code every frame
    // Setting the same value again must not restart the delay or the movement.
    line->SetWidth(UiLength::Px(100));
    layout.Advance(0.0f);
    // Exactly the delay of 0.1 seconds, after which the width is still at its start.
    layout.Advance(0.1f);
    EXPECT_FLOAT_EQ(line->Box().width, 200.0f) << "still in the delay";
    layout.Advance(0.25f);
    // Half of the 0.5 seconds has run since the delay, so 200 has moved halfway towards 100.
    // Unlike translate, a width changes the box itself.
    EXPECT_NEAR(line->Box().width, 150.0f, 1e-3);
    layout.Advance(0.25f);
    EXPECT_FLOAT_EQ(line->Box().width, 100.0f);
}

TEST_F(UiTransitionTest, NewTargetMidwayGoesOnFromWhereItIs) {
    line->SetWidth(UiLength::Px(100));
    layout.Advance(0.0f);
    layout.Advance(0.1f);  // the delay
    layout.Advance(0.25f); // halfway: 150
    ASSERT_NEAR(line->Box().width, 150.0f, 1e-3);

    line->SetWidth(UiLength::Px(0));
    // The read picks up the new target, and the value shown must carry on from 150 instead of
    // going back to 200 or jumping to 0.
    EXPECT_NEAR(line->Box().width, 150.0f, 1e-3) << "no jump on the new target";
    float last = line->Box().width;
    for (int frame = 1; frame <= 30; ++frame) { // 0.5 s, the full duration
        layout.Advance(1.0f / 60.0f);
        float w = line->Box().width;
        // If the delay ran again, the first six frames or so would stand still.
        EXPECT_LT(w, last) << "frame " << frame << ": it goes on at once, with no new delay";
        last = w;
    }
    // 30 frames of 1/60 second are the 0.5 seconds of the duration, so the last one lands on the
    // target.
    EXPECT_FLOAT_EQ(last, 0.0f);
    EXPECT_FALSE(line->IsTransitioning());
}

// A bar's fill given a new width every frame, in the order of a real frame: the layout moves
// on, the game sets the width, the frame is drawn (a read).
TEST(UiTransitionFollowTest, ValueSetEveryFrameFollowsItAboutOneDurationBehind) {
    struct Case {
        const char* style;
        float lag; // how far behind it may be, in seconds
    };
    // The allowed lag is the duration plus the delay, so the last case has 0.5 + 0.1 = 0.6. The
    // second case names no curve and so runs on the default one.
    const Case cases[] = {
        {R"({"transition-property": "width", "transition-duration": 0.15,
             "transition-timing-function": "linear"})",
         0.15f},
        {R"({"transition-property": "width", "transition-duration": 0.15})", 0.15f},
        {R"({"transition-property": "width", "transition-duration": 0.5, "transition-delay": 0.1,
             "transition-timing-function": "linear"})",
         0.6f},
    };
    constexpr float kDt = 1.0f / 60.0f;
    constexpr float kSpeed = 100.0f; // px per second
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        auto root = std::make_unique<UiElement>("Root");
        UiElement& line = root->Add<UiElement>("Line");
        UiLayout layout(std::move(root));
        UiStyleSheet sheet("bar");
        sheet.AddRule("#Line", Decl(c.style));
        layout.AddStyleSheet(std::move(sheet));
        line.SetWidth(UiLength::Px(600));
        // The first read settles the starting width without a transition; without it the loop
        // would begin with the style not yet resolved.
        ASSERT_FLOAT_EQ(line.Box().width, 600.0f);

        // Once it is under way (after a second): it moves every frame, never overshoots and
        // stays within the allowed lag of the width it was given.
        float last = 600.0f;
        float target = 600.0f;
        int firstStill = 0;
        float minBehind = 0.0f;
        float maxBehind = 0.0f;
        // 300 frames are 5 seconds, in which the target falls by 500 px from 600 to 100 and so
        // stays positive.
        for (int frame = 1; frame <= 300; ++frame) {
            layout.Advance(kDt);
            // Worked out from the frame number instead of being lowered step by step, so rounding
            // errors do not add up.
            target = 600.0f - kSpeed * kDt * static_cast<float>(frame);
            line.SetWidth(UiLength::Px(target));
            float w = line.Box().width;
            if (frame > 60) {
                // The target falls all the time, so a width that did not shrink has stood still or
                // gone back. The first such frame is kept for the message.
                if (w >= last && firstStill == 0)
                    firstStill = frame;
                // Negative if the width got below the target, which would be an overshoot. This
                // one is in px, while the next divides by the speed to get seconds.
                minBehind = std::min(minBehind, w - target);
                maxBehind = std::max(maxBehind, (w - target) / kSpeed);
            }
            last = w;
        }
        EXPECT_EQ(firstStill, 0) << "stood still in frame " << firstStill;
        EXPECT_GE(minBehind, 0.0f);
        // Two frames of slack, since the target is set after the layout has advanced and time
        // passes in whole frames.
        EXPECT_LE(maxBehind, c.lag + 2 * kDt) << "seconds behind";
        // One more second without a new target, longer than the longest lag of 0.6, gives each
        // case time to finish.
        for (int frame = 0; frame < 60; ++frame)
            layout.Advance(kDt);
        EXPECT_FLOAT_EQ(line.Box().width, target) << "it lands on the last value";
    }
}

TEST_F(UiTransitionTest, HiddenElementsJumpToTheirNewValues) {
    panel->SetDisplay(UiDisplay::None);
    panel->AddToClassList("hidden");
    EXPECT_FLOAT_EQ(Opacity(), 0.0f) << "nothing on screen, nothing to animate";
    EXPECT_FALSE(panel->IsTransitioning());

    // Showing and starting the show animation in one go animates from the hidden pose.
    panel->SetDisplay(UiDisplay::Flex);
    // No read comes between the two changes, yet the fade must start from the hidden opacity of 0,
    // the last value the element had while it was not displayed. Half a second of the one second
    // then gives 0.5.
    panel->RemoveFromClassList("hidden");
    layout.Advance(0.0f);
    layout.Advance(0.5f);
    EXPECT_NEAR(Opacity(), 0.5f, 1e-5);
}

TEST_F(UiTransitionTest, NoTransitionWithoutADuration) {
    // The "#Line" rule lists width as its one transition property, so the opacity takes its new
    // value at once.
    line->SetOpacity(0.3f); // only width transitions on the line
    layout.Advance(0.0f);
    EXPECT_FLOAT_EQ(line->ResolvedStyle().opacity, 0.3f);
}

// Samples each curve at its middle and at both ends. EaseIn and EaseOut mirror each other, so
// their middle values add up to 1: 0.3153 + 0.6847.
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
        // The ends must be met exactly, or a finished transition would stop just short of its
        // target.
        EXPECT_FLOAT_EQ(UiEvaluateTiming(c.timing, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(UiEvaluateTiming(c.timing, 1.0f), 1.0f);
    }
}

} // namespace
} // namespace reelbay
