/*
 * Plays taps, drags and session flags against a small level map, frame by frame, and checks how
 * the stars, the bear and the scroller answer. SetUp wires the shared pieces; Build, called first
 * in each fixture test, adds stars and bear for the given levels and runs the first frames. Input
 * goes through the engine's pointer queue, and results are read from the session and map state,
 * the recorded sounds and the fader's callback. The tests outside the fixture call static helpers
 * or animate a single star.
 */
#include "engine/core/Collider.h"
#include "engine/core/Engine.h"
#include "engine/core/Renderer.h"
#include "game/GameStates.h"
#include "game/events/AudioPlaySoundGameEvent.h"
#include "game/events/IEventListener.h"
#include "game/session/GameState.h"
#include "game/session/MapState.h"
#include "game/shared/CameraWorldspaceCoordinates.h"
#include "game/shared/SessionState.h"
#include "ui/framework/Fader.h"
#include "ui/levelmap/SelectLevelBear.h"
#include "ui/levelmap/SelectLevelHorizontalScrolling.h"
#include "ui/levelmap/SelectLevelStarIdleAnimation.h"
#include "ui/levelmap/SelectLevelStars.h"
#include "ui/levelmap/SelectStar.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace reelbay {
namespace {

// Stores the clip the channel holds when it raises its event, so the list keeps the order of the
// sounds. Both pointers are read unchecked and must be set before the recorder is registered.
struct SoundRecorder : IEventListener {
    AudioPlaySoundGameEvent* channel = nullptr;
    std::vector<SoundClipPtr>* sounds = nullptr;
    void OnEventRaised() override { sounds->push_back(channel->AudioClip()); }
};

// A small map of five stars in a row, one unit apart, with the map bear, a scroller, a fader
// and a session object whose component never wakes (the level start is only watched: the
// fader's callback is set, never run).
class MapBearAndStarsTest : public ::testing::Test {
protected:
    static constexpr int kStars = 5;
    static constexpr float kLift = 0.7f;

    void SetUp() override {
        EmplaceGameStates(engine);
        const float w = engine.GetCamera().HalfWidth();
        bounds.SetBottomLeft({-w, -5.0f, 0.0f});
        bounds.SetRightTop({w, 5.0f, 0.0f});

        SceneObject& controllerObject = engine.CreateObject("GameController");
        controllerObject.SetActive(false);
        session = &controllerObject.AddComponent<GameState>();
        SessionOf(engine).gameState = session;
        controller = &controllerObject;

        SceneObject& faderObject = engine.CreateObject("Fader");
        fader = &faderObject.AddComponent<Fader>();
        faderObject.SetActive(false);

        map = &engine.CreateObject("MapPicture");
        // The session's picture is the very object that scrolls and that Build makes the parent of
        // stars and bear, so moving it carries them along.
        session->bgPicture = map;
        scroller = &map->AddComponent<SelectLevelHorizontalScrolling>();
        scroller->cameraWorldspaceCoordinates = &bounds;
        scroller->scrollingObjectWorldSpaceWidth = 8.0f;

        recorder.channel = &channel;
        recorder.sounds = &sounds;
        channel.RegisterListener(&recorder);
        tap = std::make_shared<SoundClip>("tap", 0.2f);
        boat = std::make_shared<SoundClip>("boat", 1.0f);
        refuse = std::make_shared<SoundClip>("refuse", 0.2f);
    }

    // Builds the stars and the bear with maxLevel already set, and runs the first frames.
    // With `faces` each star's picture is a child, as on the game's map, and the current one
    // floats `kLift` above its star.
    void Build(int maxLevel, int currentLevel = 1, bool faces = false) {
        // The levels are set before the components exist, because the stars' colours and the
        // bear's place must follow maxLevel by the end of the two steps below.
        SessionOf(engine).maxLevel = maxLevel;
        SessionOf(engine).currentLevel = currentLevel;
        SessionOf(engine).uiState = UIStates::SelectLevel;
        starsObject = &engine.CreateObject("Stars", map);
        starList = &starsObject->AddComponent<SelectLevelStars>();
        starList->currentStarSize = 0.8f;
        starList->currentStarOffset = kLift;
        for (int level = 1; level <= kStars; ++level) {
            // The name carries the level: LevelFromObjectName reads the number after the
            // eleven-character prefix, so SelectStar_4 is level 4.
            SceneObject& star = engine.CreateObject("SelectStar_" + std::to_string(level), starsObject);
            // x runs from -2 to 2 and even levels sit one unit higher: star 3 at (0, 0), star 4 at
            // (1, 1), star 5 at (2, 0). The headings of 45 and 315 degrees follow from these
            // places.
            star.SetLocalPosition({static_cast<float>(level) - 3.0f, level % 2 == 0 ? 1.0f : 0.0f, 0.0f});
            // Without faces the sprite sits on the star itself, which the tests that read colours
            // through Star(level) depend on.
            SceneObject* face = &star;
            if (faces)
                face = &engine.CreateObject("StarFace", &star);
            face->AddComponent<SpriteRenderer>().size = {0.55f, 0.55f};
            auto& collider = star.AddComponent<CircleCollider>();
            // Neighbouring stars are about 1.41 apart, so a tap hits one circle at most. kLift is
            // larger than the radius, so a tap on a lifted face misses a circle left at the star's
            // own place.
            collider.radius = 0.3f;
            auto& select = star.AddComponent<SelectStar>();
            select.audioPlaySoundGameEvent = &channel;
            select.selectStarBear = tap;
            select.refuseSound = refuse;
            select.face = face;
            select.selectLevelHorizontalScrolling = scroller;
            select.fader = fader;
            select.controller = controller;
            select.collider = &collider;
            starList->stars.push_back(&star);
        }
        bearObject = &engine.CreateObject("SelectLevelBear", map);
        bearSprite = &bearObject->AddComponent<SpriteRenderer>();
        auto& box = bearObject->AddComponent<BoxCollider>();
        box.size = {0.6f, 0.6f};
        bear = &bearObject->AddComponent<SelectLevelBear>();
        bear->audioPlaySoundGameEvent = &channel;
        bear->boatMove = boat;
        bear->selectStarBear = tap;
        bear->spriteRenderer = bearSprite;
        bear->selectLevelHorizontalScrolling = scroller;
        bear->fader = fader;
        bear->controller = controller;
        bear->stars = starsObject;
        bear->collider = &box;
        bear->maxLevelMap = kStars;
        engine.Step();
        engine.Step();
    }

    // Level n is at index n - 1. Levels run from 1 to kStars, unchecked, and Build must have run,
    // as starList is null until then.
    SceneObject& Star(int level) { return *starList->stars[static_cast<size_t>(level - 1)]; }
    SelectStar& Select(int level) { return *Star(level).GetComponent<SelectStar>(); }
    Vec2 Screen(const Vec3& world) const {
        Vec3 s = engine.GetCamera().WorldToScreen(world);
        return {s.x, s.y};
    }
    void TapAt(const Vec3& world) {
        engine.GetInput().QueuePointerDown(Screen(world));
        engine.Step();
        engine.GetInput().QueuePointerUp(Screen(world));
        engine.Step();
    }
    // A level start shows as a callback set on the fader. It stays set, so a test that looks for a
    // second start must clear it first.
    bool LevelStartRequested() const { return static_cast<bool>(fader->callback); }

    Engine engine;
    CameraWorldspaceCoordinates bounds;
    AudioPlaySoundGameEvent channel;
    std::vector<SoundClipPtr> sounds;
    SoundRecorder recorder;
    SoundClipPtr tap, boat, refuse;
    SceneObject* controller = nullptr;
    GameState* session = nullptr;
    Fader* fader = nullptr;
    SceneObject* map = nullptr;
    SelectLevelHorizontalScrolling* scroller = nullptr;
    SceneObject* starsObject = nullptr;
    SelectLevelStars* starList = nullptr;
    SceneObject* bearObject = nullptr;
    SpriteRenderer* bearSprite = nullptr;
    SelectLevelBear* bear = nullptr;
};

TEST_F(MapBearAndStarsTest, ReachedStarsAreOpaqueAndTheBearStandsOnTheHighestPointingOn) {
    Build(3);
    for (int level = 1; level <= kStars; ++level)
        EXPECT_FLOAT_EQ(Star(level).GetComponent<SpriteRenderer>()->color.a, level <= 3 ? 1.0f : 0.5f)
            << level;
    ASSERT_EQ(MapOf(engine).starPositions.size(), static_cast<size_t>(kStars));
    EXPECT_EQ(MapOf(engine).starPositions[2], Star(3).Position());
    const Vec3 bearAt = bearObject->Position();
    EXPECT_NEAR(bearAt.x, Star(3).Position().x, 1e-5f);
    EXPECT_NEAR(bearAt.y, Star(3).Position().y, 1e-5f);
    // Star 4 lies one unit right and one up: a heading of 45 degrees.
    EXPECT_NEAR(bear->angle, 45.0f, 1e-3f);
    EXPECT_NEAR(bearObject->LocalEulerAngles().z, 45.0f, 1e-3f);

    // A recolour request is honoured on the next frame.
    SessionOf(engine).maxLevel = 5;
    // The flag is a one-shot request: a single step clears it and raises star 5 from alpha 0.5 to
    // 1.0.
    MapOf(engine).isLevelUpdated = true;
    engine.Step();
    EXPECT_FALSE(MapOf(engine).isLevelUpdated);
    EXPECT_FLOAT_EQ(Star(5).GetComponent<SpriteRenderer>()->color.a, 1.0f);
}

TEST_F(MapBearAndStarsTest, OnTheLastStarTheBearHeadsMinus45) {
    // With all five stars reached there is none ahead, and the heading is a fixed -45. The Euler
    // angle reads the same turn as 315. After a sail to star 4 the angle field itself holds 315,
    // so it is not kept in one range.
    Build(kStars);
    EXPECT_FLOAT_EQ(bear->angle, -45.0f);
    EXPECT_NEAR(bearObject->LocalEulerAngles().z, 315.0f, 1e-3f);
}

TEST_F(MapBearAndStarsTest, LockedStarsRefuseAndReachedOnesStartTheirLevel) {
    Build(3);
    bear->collider = nullptr; // star 3 lies under the map bear; only the stars answer here
    struct Case {
        int level;
        bool starts;
    };
    // The starting case must come last: the fader's callback stays set, and isAnyButtonPressed
    // makes later taps go unanswered. Star 3 is reached but silent here, because as the bear's
    // star it takes taps kLift above its place, and 0.7 is beyond the 0.3 radius.
    for (const Case c : {Case{4, false}, Case{5, false}, Case{3, false}, Case{2, true}}) {
        TapAt(Star(c.level).Position());
        EXPECT_EQ(LevelStartRequested(), c.starts) << "star " << c.level;
    }
    EXPECT_EQ(SessionOf(engine).currentLevel, 2);
    EXPECT_TRUE(SessionOf(engine).isAnyButtonPressed);
    EXPECT_EQ(sounds, (std::vector<SoundClipPtr>{refuse, refuse, tap}));

    // A second tap while that start is under way is ignored.
    fader->callback = nullptr;
    // Clearing the callback leaves isAnyButtonPressed true, so star 1, though reached, must not
    // answer.
    TapAt(Star(1).Position());
    TapAt(bearObject->Position());
    EXPECT_FALSE(LevelStartRequested());
    EXPECT_EQ(SessionOf(engine).currentLevel, 2);
    EXPECT_EQ(sounds.size(), 3u);
}

// The current star floats above the boat, which sits on the star itself: a tap on either
// starts the highest reached level.
TEST_F(MapBearAndStarsTest, TheCurrentStarTakesTapsWhereItsFaceIsAndSoDoesTheBoat) {
    Build(1, 1, true);
    // At 0.7 above the star the face is also clear of the bear's box, whose corners reach about
    // 0.42 from its centre, so this tap tests the star alone.
    const Vec3 face = Star(1).Children().front()->Position();
    EXPECT_NEAR(face.y, Star(1).Position().y + kLift, 1e-5f);
    TapAt(face);
    EXPECT_TRUE(LevelStartRequested());
    EXPECT_EQ(SessionOf(engine).currentLevel, 1);

    // Undoes the first start: the callback to see a new one, the flag because it blocks taps, and
    // currentLevel so that the 1 checked below must come from the boat's tap.
    fader->callback = nullptr;
    SessionOf(engine).isAnyButtonPressed = false;
    SessionOf(engine).currentLevel = 0;
    TapAt(bearObject->Position());
    EXPECT_TRUE(LevelStartRequested());
    EXPECT_EQ(SessionOf(engine).currentLevel, 1);
    EXPECT_EQ(sounds, (std::vector<SoundClipPtr>{tap, tap}));
}

TEST_F(MapBearAndStarsTest, ALockedStarShakesWithTheRefuseSoundAndHoldsNothingUp) {
    Build(2, 1, true);
    SceneObject& face = *Star(4).Children().front();
    TapAt(Star(4).Position());
    EXPECT_FALSE(LevelStartRequested());
    EXPECT_EQ(sounds, std::vector<SoundClipPtr>{refuse});
    EXPECT_FALSE(SessionOf(engine).isAnyButtonPressed);
    // Keeps the largest distance over 12 frames, 0.2 s, as a single frame might catch the face
    // near its rest position, x 0 relative to the star.
    float widest = 0.0f;
    for (int frame = 0; frame < 12; ++frame) {
        engine.Step();
        widest = std::max(widest, std::abs(face.LocalPosition().x));
    }
    EXPECT_GT(widest, 0.03f) << "the star shakes";
    // A second tap mid-shake starts it again from the star's place.
    TapAt(Star(4).Position());
    EXPECT_TRUE(Select(4).IsShaking());
    // Half a second outlasts a whole shake. The position is then compared exactly, so the shake
    // has to put the face back at 0, not near it.
    for (int frame = 0; frame < 30; ++frame)
        engine.Step();
    EXPECT_FALSE(Select(4).IsShaking());
    EXPECT_EQ(face.LocalPosition().x, 0.0f) << "back at rest";

    // Off the map screen it stays still and silent, and a reached star still starts its level.
    SessionOf(engine).uiState = UIStates::Shop;
    TapAt(Star(4).Position());
    EXPECT_FALSE(Select(4).IsShaking());
    EXPECT_EQ(sounds.size(), 2u);
    SessionOf(engine).uiState = UIStates::SelectLevel;
    TapAt(Star(1).Position());
    EXPECT_TRUE(LevelStartRequested());
}

TEST_F(MapBearAndStarsTest, TheMapBearStartsTheHighestLevelOnlyOnAPlainTapOnTheMap) {
    Build(4, 1);
    // Outside the map screen nothing starts.
    SessionOf(engine).uiState = UIStates::Shop;
    TapAt(bearObject->Position());
    EXPECT_FALSE(LevelStartRequested());
    SessionOf(engine).uiState = UIStates::SelectLevel;

    // A drag released over the bear is no tap.
    const Vec3 at = bearObject->Position();
    // The pointer goes down one unit right of the bear and reaches the bear's old place in four
    // moves of 0.25.
    engine.GetInput().QueuePointerDown(Screen({at.x + 1.0f, at.y, 0.0f}));
    engine.Step();
    for (int i = 1; i <= 4; ++i) {
        engine.GetInput().QueuePointerMove(Screen({at.x + 1.0f - 0.25f * static_cast<float>(i), at.y, 0.0f}));
        engine.Step();
    }
    scroller->SetIsBlocked(true); // hold the map so the release lands on the bear
    // The bear is a child of the map and moves with a drag, so its place is read afresh for the
    // release.
    engine.GetInput().QueuePointerUp(Screen(bearObject->Position()));
    scroller->SetIsBlocked(false);
    engine.Step();
    EXPECT_FALSE(LevelStartRequested());

    engine.Step();
    TapAt(bearObject->Position());
    EXPECT_TRUE(LevelStartRequested());
    EXPECT_EQ(SessionOf(engine).currentLevel, 4);
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.back(), tap);
}

TEST_F(MapBearAndStarsTest, AfterWinningTheHighestLevelTheBearSailsOnWithTheMapHeld) {
    Build(3, 3);
    // The session has advanced both levels and asks the bear to sail on.
    SessionOf(engine).maxLevel = 4;
    SessionOf(engine).currentLevel = 4;
    MapOf(engine).isLevelUpdated = true;
    MapOf(engine).isMoving = true;
    engine.Step();
    // One step uses up the request. During the sail the scroller is blocked and isAnyButtonPressed
    // is set, so neither a drag nor a tap gets in between.
    EXPECT_FALSE(MapOf(engine).isMoving);
    EXPECT_TRUE(scroller->IsBlocked());
    EXPECT_TRUE(SessionOf(engine).isAnyButtonPressed);
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.back(), boat);

    const Vec3 from = Star(3).Position();
    const Vec3 to = Star(4).Position();
    // Half a second at 60 frames a second. The stars are one unit apart in x, so the bear must
    // have covered between 0.3 and 0.7 of the way.
    for (int frame = 0; frame < 30; ++frame)
        engine.Step();
    const Vec3 half = bearObject->Position();
    EXPECT_GT(half.x, from.x + 0.3f);
    EXPECT_LT(half.x, to.x - 0.3f);
    EXPECT_TRUE(scroller->IsBlocked());
    EXPECT_FALSE(LevelStartRequested());

    // Brings the total to 63 frames since the request, just over a second. Arrival requests the
    // level start and frees the scroller.
    for (int frame = 0; frame < 32; ++frame)
        engine.Step();
    EXPECT_NEAR(bearObject->Position().x, to.x, 0.02f);
    EXPECT_TRUE(LevelStartRequested());
    EXPECT_FALSE(scroller->IsBlocked());
    // Star 5 lies one unit right and one down.
    EXPECT_NEAR(bear->angle, 315.0f, 1e-2f);
}

TEST_F(MapBearAndStarsTest, UpdateBearMovesTheBearToTheNewStarAndReAims) {
    // The bear starts on star 2. Unlike isMoving, updateBear puts it on the new star within one
    // step, where it then aims at star 4.
    Build(2, 2);
    SessionOf(engine).maxLevel = 3;
    MapOf(engine).isLevelUpdated = true;
    MapOf(engine).updateBear = true;
    engine.Step();
    EXPECT_FALSE(MapOf(engine).updateBear);
    EXPECT_NEAR(bearObject->Position().x, Star(3).Position().x, 1e-5f);
    EXPECT_NEAR(bear->angle, 45.0f, 1e-3f);
    EXPECT_NEAR(bearObject->LocalEulerAngles().z, 45.0f, 1e-3f);
}

TEST(MapBackgroundOffset, FollowsTheHighestReachedLevel) {
    // Neighbouring levels stand on both sides of each change: 13 still gives 0 and 14 gives -2,
    // and likewise at 26 and 27, 36 and 37.
    const std::pair<int, float> table[] = {{1, 0.0f},    {13, 0.0f},   {14, -2.0f}, {26, -2.0f},
                                           {27, -4.75f}, {36, -4.75f}, {37, -7.0f}, {50, -7.0f}};
    for (auto [level, x] : table)
        EXPECT_EQ(SelectLevelBear::BackgroundOffsetFor(level), x) << level;
}

TEST_F(MapBearAndStarsTest, ActivatingTheBearMovesTheMapPicture) {
    Build(1);
    map->SetLocalPosition({-1.0f, 3.0f, 4.0f});
    SessionOf(engine).maxLevel = 27;
    // No step follows, so the picture must move inside SetActive itself. Level 27 gives x -4.75, y
    // goes back to 0 and the z of 4 is kept.
    bearObject->SetActive(false);
    bearObject->SetActive(true);
    EXPECT_EQ(map->LocalPosition(), (Vec3{-4.75f, 0.0f, 4.0f}));
}

TEST(SelectStarName, LevelNumberAfterTheElevenCharacterPrefix) {
    EXPECT_EQ(SelectStar::LevelFromObjectName("SelectStar_7"), 7);
    EXPECT_EQ(SelectStar::LevelFromObjectName("SelectStar_50"), 50);
    // A missing number, a non-digit or a name shorter than the prefix gives 0, which is no star's
    // level, as these count from 1.
    EXPECT_EQ(SelectStar::LevelFromObjectName("SelectStar_"), 0);
    EXPECT_EQ(SelectStar::LevelFromObjectName("SelectStar_x1"), 0);
    EXPECT_EQ(SelectStar::LevelFromObjectName("Star"), 0);
}

TEST(StarIdleAnimation, SwaysWithinItsRangesAndReturns) {
    Engine engine;
    EmplaceGameStates(engine);
    SceneObject& star = engine.CreateObject("SelectStar_1");
    star.SetActive(false);
    star.SetLocalScale({2.0f, 2.0f, 2.0f});
    auto& sway = star.AddComponent<SelectLevelStarIdleAnimation>();
    // Equal ends pin each range to one value: 0.5 s each way, scale 0.9, 20 degrees. They are set
    // while the star is inactive, so activation already finds them.
    sway.minDuration = sway.maxDuration = 0.5f;
    sway.minScaleMultiplier = sway.maxScaleMultiplier = 0.9f;
    sway.minAngle = sway.maxAngle = 20.0f;
    star.SetActive(true);
    EXPECT_EQ(star.LocalScale(), (Vec3{1.0f, 1.0f, 1.0f})) << "starts from an unturned full-size star";
    for (int i = 0; i < 30; ++i)
        engine.Step();
    EXPECT_NEAR(star.LocalScale().x, 0.9f, 0.01f);
    EXPECT_NEAR(star.LocalEulerAngles().z, 20.0f, 0.8f);
    for (int i = 0; i < 30; ++i)
        engine.Step();
    EXPECT_NEAR(star.LocalScale().x, 1.0f, 0.01f);
    // A turn slightly below zero reads as almost 360, so -0.5 shows as 359.5; both sides of zero
    // are accepted.
    const float z = star.LocalEulerAngles().z;
    EXPECT_TRUE(z < 0.8f || z > 359.2f) << z;
}

} // namespace
} // namespace reelbay
