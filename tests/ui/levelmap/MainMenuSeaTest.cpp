/*
 * Tests the moving parts of the level map's sea: fish that wrap around the view, the hint that
 * leads the player to the bear, and decorations that answer a tap. The shared fixture registers
 * the game states and sets world bounds that match the camera's width, so positions can be written
 * as multiples of the half width w. Each test wires its components by hand, steps the engine frame
 * by frame and reads positions and flags. Most waits are frame counts at 60 frames a second.
 */
#include "engine/core/Collider.h"
#include "engine/core/Engine.h"
#include "engine/core/Renderer.h"
#include "game/GameStates.h"
#include "game/session/MapState.h"
#include "game/shared/CameraWorldspaceCoordinates.h"
#include "ui/levelmap/BearTip.h"
#include "ui/levelmap/InteractableObjects.h"
#include "ui/levelmap/MainMenuFish.h"
#include "ui/levelmap/SelectLevelBear.h"
#include "ui/levelmap/SelectLevelHorizontalScrolling.h"

#include <gtest/gtest.h>

namespace reelbay {
namespace {

class MainMenuSeaTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before any use of MapOf(engine), which reads one of these states.
        EmplaceGameStates(engine);
        w = engine.GetCamera().HalfWidth();
        // The view runs from -w to w and from -5 to 5; the tests choose their in-view and
        // out-of-view positions from these limits.
        bounds.SetBottomLeft({-w, -5.0f, 0.0f});
        bounds.SetRightTop({w, 5.0f, 0.0f});
    }
    Engine engine;
    CameraWorldspaceCoordinates bounds;
    float w = 0;
};

TEST_F(MainMenuSeaTest, AMenuFishWrapsAroundInBothDirectionsAndSwimsOn) {
    for (bool facesLeft : {false, true}) {
        SceneObject& fish = engine.CreateObject("MenuFish");
        fish.SetActive(false);
        fish.SetEulerAngles({0.0f, facesLeft ? 180.0f : 0.0f, 0.0f});
        // Starts the fish beyond the border it swims towards, so it should wrap within a few
        // frames.
        fish.SetPosition({facesLeft ? -1.2f * w : 1.2f * w, 0.0f, 0.0f});
        auto& menuFish = fish.AddComponent<MainMenuFish>();
        menuFish.cameraWorldspaceCoordinates = &bounds;
        // Equal minimum and maximum leave no room for chance: the speed is exactly 3 with no
        // vertical drift, so the positions below can be computed.
        menuFish.horMinSpeed = menuFish.horMaxSpeed = 3.0f;
        menuFish.vertMinSpeed = menuFish.vertMaxSpeed = 0.0f;
        fish.SetActive(true);
        bool wrapped = false;
        float previous = fish.Position().x;
        for (int frame = 0; frame < 30 && !wrapped; ++frame) {
            engine.Step();
            const float x = fish.Position().x;
            // A wrap shows as a jump against the swimming direction: x falls for a fish swimming
            // right and rises for one swimming left.
            wrapped = facesLeft ? x > previous : x < previous;
            previous = x;
        }
        ASSERT_TRUE(wrapped) << (facesLeft ? "left" : "right");
        EXPECT_TRUE(fish.ActiveSelf());
        // Put at the opposite border, then one frame of swimming on in the same direction.
        const float step = 3.0f / 60.0f;
        // A step is 3/60 = 0.05, so a fish swimming right is at -w + 0.05 here and at -w + 0.1 one
        // frame later. That second check shows it does not wrap again at the border it has just
        // entered by.
        EXPECT_NEAR(fish.Position().x, facesLeft ? w - step : -w + step, 1e-3f);
        engine.Step();
        EXPECT_NEAR(fish.Position().x, facesLeft ? w - 2 * step : -w + 2 * step, 1e-3f);
        fish.Destroy();
    }
}

// Adds a bear, a hand, an arrow and the tip that controls the last two. The tip is wired while
// inactive and woken last, and SetUp runs no frame, so each test's first Step begins the
// two-second wait.
class BearTipTest : public MainMenuSeaTest {
protected:
    void SetUp() override {
        MainMenuSeaTest::SetUp();
        bear = &engine.CreateObject("SelectLevelBear");
        bearSprite = &bear->AddComponent<SpriteRenderer>();
        bearSprite->size = {0.5f, 0.5f};
        hand = &engine.CreateObject("Hand");
        arrow = &engine.CreateObject("Arrow");
        arrowSprite = &arrow->AddComponent<SpriteRenderer>();
        SceneObject& tipObject = engine.CreateObject("BearTip");
        tipObject.SetActive(false);
        tip = &tipObject.AddComponent<BearTip>();
        tip->cameraWorldspaceCoordinates = &bounds;
        tip->hand = hand;
        tip->arrow = arrow;
        tip->arrowRenderer = arrowSprite;
        tip->bearTransform = bear;
        tip->bearRenderer = bearSprite;
        tipObject.SetActive(true);
    }
    // Steps into the first pulse (2 s of waiting, then a few frames).
    void IntoThePulse() {
        // Two seconds are 120 frames; the other five land inside the first pulse.
        for (int i = 0; i < 125; ++i)
            engine.Step();
    }
    SceneObject* bear = nullptr;
    SpriteRenderer* bearSprite = nullptr;
    SceneObject* hand = nullptr;
    SceneObject* arrow = nullptr;
    SpriteRenderer* arrowSprite = nullptr;
    BearTip* tip = nullptr;
};

TEST_F(BearTipTest, TheHandPulsesOverTheBearAfterTwoSecondsAndTheHintRepeats) {
    EXPECT_FALSE(hand->ActiveSelf());
    EXPECT_FALSE(arrow->ActiveSelf());
    bear->SetPosition({0.5f, 1.0f, 0.0f});
    // 110 frames are about 1.83 s, just short of the wait. The 30 after them reach frame 140,
    // about 20 frames into the pulse.
    for (int i = 0; i < 110; ++i)
        engine.Step();
    EXPECT_FALSE(hand->ActiveSelf()) << "waits two seconds first";
    for (int i = 0; i < 30; ++i)
        engine.Step();
    EXPECT_TRUE(hand->ActiveSelf());
    EXPECT_FALSE(arrow->ActiveSelf()) << "the bear is in view";
    EXPECT_NEAR(hand->Position().x, 0.5f, 1e-5f);
    // The hand sits 0.15 below the bear's position, 1.0 - 0.15 = 0.85, with the same x.
    EXPECT_NEAR(hand->Position().y, 0.85f, 1e-5f);
    // The pulse shrinks the hand from full size down to no less than 0.9; the small tolerance
    // covers float rounding.
    EXPECT_LT(hand->LocalScale().x, 1.0f);
    EXPECT_GE(hand->LocalScale().x, 0.9f - 1e-4f);
    // Frame 265 lies after both pulses but before the next two-second wait has run out, so the
    // hand is hidden while a hint is pending.
    for (int i = 0; i < 125; ++i)
        engine.Step();
    EXPECT_FALSE(hand->ActiveSelf()) << "two pulses, then idle again";
    EXPECT_TRUE(tip->hasTip) << "the next hint is already waiting";
}

TEST_F(BearTipTest, TheArrowPointsAtABearScrolledOutOfView) {
    struct Case {
        float bearX;
        bool active;
        float arrowX;
        bool mirrored;
    };
    // At three half widths the bear is outside the view on either side. The arrow stays inside, at
    // 0.8 of the half width on the bear's side, and is mirrored for the left.
    const Case cases[] = {{3.0f * w, true, 0.8f * w, false}, {-3.0f * w, true, -0.8f * w, true}};
    for (const Case& c : cases) {
        // Switching the tip off and on restarts its wait; otherwise the second case would begin
        // partway through the first one's cycle and IntoThePulse would miss the pulse.
        tip->Object().SetActive(false);
        tip->Object().SetActive(true);
        bear->SetPosition({c.bearX, 2.0f, 0.0f});
        IntoThePulse();
        EXPECT_EQ(arrow->ActiveSelf(), c.active) << c.bearX;
        EXPECT_NEAR(arrow->Position().x, c.arrowX, 1e-4f);
        EXPECT_NEAR(arrow->Position().y, 2.0f, 1e-4f);
        EXPECT_EQ(arrowSprite->flipX, c.mirrored);
    }
    // Out of view only vertically: the arrow is shown and hidden within the same frame.
    tip->Object().SetActive(false);
    tip->Object().SetActive(true);
    // x = 0 is within the view's width while y = 20 is far above its top at 5.
    bear->SetPosition({0.0f, 20.0f, 0.0f});
    IntoThePulse();
    EXPECT_FALSE(arrow->ActiveSelf());
}

TEST_F(BearTipTest, NoNewHintStartsWhileTheMapBearSails) {
    // Set before the first frame, so the tip has had no chance to start a hint.
    MapOf(engine).isMoving = true;
    // 200 frames are over three seconds, well past the two after which a hint would have appeared.
    for (int i = 0; i < 200; ++i)
        engine.Step();
    EXPECT_FALSE(tip->hasTip);
    EXPECT_FALSE(hand->ActiveSelf());
}

TEST_F(MainMenuSeaTest, AMapDecorationAnswersATapButNotTheEndOfADrag) {
    SceneObject& map = engine.CreateObject("Map");
    map.SetPosition({-w, 0.0f, 0.0f});
    auto& scroller = map.AddComponent<SelectLevelHorizontalScrolling>();
    scroller.cameraWorldspaceCoordinates = &bounds;
    scroller.scrollingObjectWorldSpaceWidth = 20.0f;
    SceneObject& lighthouse = engine.CreateObject("Lighthouse");
    lighthouse.SetPosition({0.0f, 0.0f, 0.0f});
    // Reaches 0.5 to each side of the origin, so the pointer at 0.1 is on the decoration and at
    // -1.5 is off it.
    lighthouse.AddComponent<BoxCollider>().size = {1.0f, 1.0f};
    auto& decoration = lighthouse.AddComponent<InteractableObjects>();
    decoration.selectLevelHorizontalScrolling = &scroller;
    engine.Step();

    // Pointer input is in screen coordinates, so world positions go through the camera first.
    auto screen = [&](float x) {
        Vec3 s = engine.GetCamera().WorldToScreen({x, 0.0f, 0.0f});
        return Vec2{s.x, s.y};
    };
    // A drag that starts and ends over the decoration, after passing far from it.
    engine.GetInput().QueuePointerDown(screen(0.1f));
    // A frame after each event lets the scroller and the decoration see the drag as separate
    // moves.
    engine.Step();
    engine.GetInput().QueuePointerMove(screen(-1.5f));
    engine.Step();
    engine.GetInput().QueuePointerMove(screen(0.1f));
    engine.Step();
    engine.GetInput().QueuePointerUp(screen(0.1f));
    engine.Step();
    // The pointer went down and up at the same point, so comparing only the two ends would take
    // this drag for a tap.
    EXPECT_FALSE(decoration.isTapped);

    // A plain tap; a second one while it plays is ignored (no animation: it ends next frame).
    engine.GetInput().QueuePointerDown(screen(0.0f));
    engine.Step();
    engine.GetInput().QueuePointerUp(screen(0.0f));
    engine.Step();
    EXPECT_TRUE(decoration.isTapped);
    // No frame runs between this and the check, so switching the object off must itself clear the
    // flag; left set, it would make later taps be ignored.
    lighthouse.SetActive(false);
    EXPECT_FALSE(decoration.isTapped) << "a screen change never leaves it locked";
}

} // namespace
} // namespace reelbay
