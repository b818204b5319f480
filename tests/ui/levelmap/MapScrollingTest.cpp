/*
 * Plays pointer gestures against one scrolling map and checks its position, its phase and the
 * speed left at the release. The helpers queue one pointer event at a world x and step one frame,
 * so frame counts in the tests are also times, at 60 frames a second. A gesture runs Press,
 * MoveTo, Release, with Drag joining the first two. The scroller goes from None to InProcess and
 * then to Inertia, or back to None if the pointer did not move or rested too long.
 */
#include "engine/core/Engine.h"
#include "game/GameStates.h"
#include "game/shared/CameraWorldspaceCoordinates.h"
#include "ui/levelmap/SelectLevelHorizontalScrolling.h"

#include <cmath>
#include <gtest/gtest.h>

namespace reelbay {
namespace {

using Phase = SelectLevelHorizontalScrolling::ScrollingPhase;

// A 12-unit map on the default 720 x 1280 camera (W = 2.8125), its left edge at the view's.
class MapScrollingTest : public ::testing::Test {
protected:
    void SetUp() override {
        EmplaceGameStates(engine);
        w = engine.GetCamera().HalfWidth();
        bounds.SetBottomLeft({-w, -5.0f, 0.0f});
        bounds.SetRightTop({w, 5.0f, 0.0f});
        map = &engine.CreateObject("Map");
        // With a width of 12, x may run from w - 12 = -9.1875 to -w = -2.8125. The start at
        // -5.8125 leaves 3 units to the right and 3.375 to the left. The nonzero y and z let the
        // tests see that scrolling leaves them alone.
        map->SetPosition({-w - 3.0f, 1.0f, 2.0f});
        scroller = &map->AddComponent<SelectLevelHorizontalScrolling>();
        scroller->cameraWorldspaceCoordinates = &bounds;
        scroller->scrollingObjectWorldSpaceWidth = 12.0f;
        scroller->decelerationRate = 3.0f;
        scroller->maxTimeDelayBeforeStartInertia = 0.1f;
        scroller->maxDistanceBetweenCurrentAndPreviousMousePositionToStopTimer = 0.05f;
        engine.Step();
    }

    Vec2 Screen(float worldX) const {
        Vec3 s = engine.GetCamera().WorldToScreen({worldX, 0.0f, 0.0f});
        return {s.x, s.y};
    }
    void Press(float x) {
        engine.GetInput().QueuePointerDown(Screen(x));
        engine.Step();
    }
    void MoveTo(float x) {
        engine.GetInput().QueuePointerMove(Screen(x));
        engine.Step();
    }
    void Release(float x) {
        engine.GetInput().QueuePointerUp(Screen(x));
        engine.Step();
    }
    // A drag from `from` to `to` over `frames` frames, without the release.
    void Drag(float from, float to, int frames) {
        // The press takes a frame of its own, before `frames` moves of equal length, the last of
        // which lands on `to`.
        Press(from);
        for (int i = 1; i <= frames; ++i)
            MoveTo(from + (to - from) * static_cast<float>(i) / static_cast<float>(frames));
    }
    float MapX() const { return map->Position().x; }

    Engine engine;
    CameraWorldspaceCoordinates bounds;
    SceneObject* map = nullptr;
    SelectLevelHorizontalScrolling* scroller = nullptr;
    float w = 0;
};

TEST_F(MapScrollingTest, TapWithoutMovementLeavesTheMapWhereItIs) {
    const float before = MapX();
    Press(0.5f);
    EXPECT_EQ(scroller->scrollingPhase, Phase::InProcess);
    EXPECT_TRUE(scroller->IsScrolling());
    engine.Step(); // held
    Release(0.5f);
    EXPECT_EQ(scroller->scrollingPhase, Phase::None);
    EXPECT_FALSE(scroller->IsMovedSinceScrollingBegin());
    for (int i = 0; i < 10; ++i)
        engine.Step();
    EXPECT_FLOAT_EQ(MapX(), before);
    EXPECT_EQ(map->Position().y, 1.0f);
}

TEST_F(MapScrollingTest, DragMovesTheMapWithThePointerAndGlidesOnAfterAQuickRelease) {
    scroller->scrollingObjectWorldSpaceWidth = 60.0f; // room for the whole glide
    const float start = MapX();
    Drag(1.0f, 0.0f, 6);
    EXPECT_NEAR(MapX(), start - 1.0f, 1e-4f);
    EXPECT_TRUE(scroller->IsMovedSinceScrollingBegin());
    EXPECT_NEAR(scroller->scrollingHorizontalDirection, -1.0f, 1e-4f);
    // Average speed of the drag: 1 unit in 6 frames.
    EXPECT_NEAR(scroller->scrollingInertia, 10.0f, 0.01f);

    Release(0.0f);
    EXPECT_EQ(scroller->scrollingPhase, Phase::Inertia);
    EXPECT_FALSE(scroller->IsMovedSinceScrollingBegin()) << "cleared in the frame of the release";
    // The release frame already glides, so the map lies further left than the drag put it.
    float previous = MapX();
    EXPECT_LT(previous, start - 1.0f);
    float previousStep = 1e9f;
    for (int i = 0; i < 30; ++i) {
        engine.Step();
        const float step = previous - MapX();
        EXPECT_GT(step, 0.0f);
        EXPECT_LT(step, previousStep) << "the glide slows down";
        previousStep = step;
        previous = MapX();
    }
    EXPECT_EQ(map->Position().y, 1.0f);
    EXPECT_EQ(map->Position().z, 2.0f);
}

TEST_F(MapScrollingTest, ADragThatRestsTooLongBeforeTheReleaseDoesNotGlide) {
    Drag(1.0f, 0.0f, 6);
    for (int i = 0; i < 8; ++i) // 8 frames > 0.1 s at rest
        engine.Step();
    // 8 frames are about 0.133 s. Passing the 0.1 s limit clears the speed while the pointer is
    // still down, which is why the release ends in None.
    EXPECT_EQ(scroller->scrollingInertia, 0.0f);
    const float held = MapX();
    Release(0.0f);
    EXPECT_EQ(scroller->scrollingPhase, Phase::None);
    engine.Step();
    EXPECT_FLOAT_EQ(MapX(), held);
}

TEST_F(MapScrollingTest, TheMapStopsAtBothEndsAndAGlideIntoAnEndStaysThere) {
    struct Case {
        float from, to, expected;
    };
    const Case cases[] = {
        {-2.0f, 2.5f, -w},        // dragged right: the left edge stops at the view's left
        {2.5f, -2.5f, w - 12.0f}, // dragged left: the right edge stops at the view's right
    };
    // From x -5.8125 the first drag asks for 4.5 units where 3 are left, the second for 5 where
    // 3.375 are left, so both run into an end.
    for (const Case& c : cases) {
        map->SetPosition({-w - 3.0f, 1.0f, 2.0f});
        Drag(c.from, c.to, 3);
        // Two frames at rest are about 0.033 s, under the 0.1 s limit, so the release still starts
        // a glide.
        for (int i = 0; i < 2; ++i)
            MoveTo(c.to); // drag more against the end
        EXPECT_FLOAT_EQ(MapX(), c.expected);
        Release(c.to);
        for (int i = 0; i < 20; ++i)
            engine.Step();
        EXPECT_FLOAT_EQ(MapX(), c.expected);
        EXPECT_EQ(scroller->scrollingPhase, Phase::Inertia) << "the glide goes on at the end";
        Press(c.to); // the next press ends the glide
        Release(c.to);
    }
}

TEST_F(MapScrollingTest, ABlockedMapIgnoresThePointerCompletely) {
    Drag(1.0f, 0.5f, 3);
    // Blocking in mid-drag ends the gesture by the next frame. The later press is ignored as well,
    // so the phase remains None and the map stays put.
    scroller->SetIsBlocked(true);
    const float held = MapX();
    MoveTo(-1.0f);
    EXPECT_EQ(scroller->scrollingPhase, Phase::None);
    Release(-1.0f);
    Press(1.0f);
    MoveTo(-2.0f);
    EXPECT_FLOAT_EQ(MapX(), held);
    EXPECT_EQ(scroller->scrollingPhase, Phase::None);
    EXPECT_FALSE(scroller->IsScrolling());
}

TEST_F(MapScrollingTest, NoElapsedTimeNeverMakesAnInfiniteGlide) {
    // A frozen clock: the drag frames measure no time at all.
    engine.GetTime().SetTimeScale(0.0f);
    // A distance of 1 over a time of 0 would be an infinite speed; the scroller must report 0
    // instead.
    Drag(1.0f, 0.0f, 4);
    EXPECT_TRUE(std::isfinite(scroller->scrollingInertia));
    EXPECT_EQ(scroller->scrollingInertia, 0.0f);
    Release(0.0f);
    engine.GetTime().SetTimeScale(1.0f);
    for (int i = 0; i < 5; ++i)
        engine.Step();
    EXPECT_TRUE(std::isfinite(MapX()));
    // The pointer moves the map even with the clock stopped: -w - 3 less the 1 unit dragged.
    EXPECT_NEAR(MapX(), -w - 4.0f, 1e-4f);

    // A press and a release in one frame, then the pointer held still in the next.
    engine.GetInput().QueuePointerDown(Screen(0.5f));
    engine.GetInput().QueuePointerUp(Screen(0.5f));
    engine.Step();
    engine.Step();
    EXPECT_TRUE(std::isfinite(scroller->scrollingInertia));
    EXPECT_TRUE(std::isfinite(MapX()));
}

TEST_F(MapScrollingTest, TheRestTimerCarriesOverToTheNextPress) {
    Drag(1.0f, 0.0f, 6);
    for (int i = 0; i < 3; ++i)
        engine.Step();
    const float rested = scroller->timeSinceScrollingPhaseInProcessWithoutMove;
    EXPECT_GT(rested, 0.0f);
    Release(0.0f);
    // The next drag begins within the threshold of where the last one ended.
    Press(0.01f);
    // Positions 0.01 and 0.02 lie within the 0.05 threshold and count as rest, so the timer goes
    // on from `rested`, not from zero. Clearing it on a press would fail here.
    MoveTo(0.02f);
    EXPECT_GT(scroller->timeSinceScrollingPhaseInProcessWithoutMove, rested);
}

} // namespace
} // namespace reelbay
