/*
 * Keeps the map bear on the star of the highest level reached, sails it there from the star
 * before, and starts that level after the sail or on a tap. Requests come in as flags in the
 * shared map state, which Update looks at each frame and clears as it takes them up. The heading
 * last applied is kept in angle, because turns are relative and ReAim has to undo the old one
 * first. A tap and a finished walk both end in StartLevel, which loads behind the fader.
 */
#include "ui/levelmap/SelectLevelBear.h"

#include "engine/base/Log.h"
#include "engine/core/Camera.h"
#include "engine/core/Collider.h"
#include "engine/core/Input.h"
#include "engine/core/Renderer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/events/AudioPlaySoundGameEvent.h"
#include "game/session/GameState.h"
#include "game/session/MapState.h"
#include "game/shared/SessionState.h"
#include "game/shop/Character.h"
#include "game/shop/CharactersShopItems.h"
#include "ui/framework/Fader.h"
#include "ui/levelmap/SelectLevelHorizontalScrolling.h"
#include "ui/levelmap/SelectLevelStars.h"

#include <algorithm>
#include <cmath>

namespace reelbay {

namespace {
constexpr float kWalkSeconds = 1.0f;
constexpr float kLastStarHeading = -45.0f;
} // namespace

// Each bound belongs to the lower band: level 13 gives 0 and level 14 gives -2, level 36 gives
// -4.75 and level 37 gives -7.
float SelectLevelBear::BackgroundOffsetFor(int maxLevel) {
    if (maxLevel <= 13)
        return 0.0f;
    if (maxLevel <= 26)
        return -2.0f;
    if (maxLevel <= 36)
        return -4.75f;
    return -7.0f;
}

float SelectLevelBear::getAngleToStar(float pX, float pY) const {
    const Vec3 p = Object().Position();
    // The arctangent is taken from the star back to the bear, and 180 turns it round to point at
    // the star. A bear at (0, 0) and a star at (1, 1) give -135 + 180 = 45 degrees.
    return std::atan2(p.y - pY, p.x - pX) * 57.29578f + 180.0f;
}

void SelectLevelBear::OnEnable() {
    UpdateSprite();
    setPositionBackground();
    setBear = true;
}

void SelectLevelBear::Start() {
    UpdateSprite();
    setPositionBear();
    setPositionBackground();
}

void SelectLevelBear::Update() {
    SessionState& session = SessionOf(GetEngine());
    MapState& mapState = MapOf(GetEngine());
    const int maxLevel = session.maxLevel;
    // The first update after enabling only asks for a star refresh. A sail or placement already
    // requested keeps its flag and is handled on the next frame.
    if (setBear) {
        mapState.isLevelUpdated = true;
        setBear = false;
        setPositionBackground();
        return;
    }
    // The walk needs the star it leaves, so it only starts from level 2 on.
    if (mapState.isMoving && session.currentLevel == maxLevel && maxLevel <= maxLevelMap) {
        // Walk reads both positions without checking them, so this test has to come before it
        // starts.
        if (HasStar(maxLevel - 1) && HasStar(maxLevel)) {
            if (selectLevelHorizontalScrolling)
                selectLevelHorizontalScrolling->SetIsBlocked(true);
            StartSequence(Walk());
        } else {
            // Nowhere to sail from: drop the request rather than lock the bear's tap for good.
            Log::Error("SelectLevelBear: cannot sail to level {} (the map has {} stars)", maxLevel,
                       mapState.starPositions.size());
            mapState.isMoving = false;
        }
    }
    if (mapState.updateBear && maxLevel <= maxLevelMap) {
        mapState.updateBear = false;
        if (HasStar(maxLevel)) {
            const Vec3 star = mapState.starPositions[static_cast<size_t>(maxLevel - 1)];
            // The bear is placed before it is turned, since the new heading is measured from where
            // it stands.
            PlaceAt(star.x, star.y);
            ReAim();
        }
    }
    if (IsTapped()) {
        // While this flag is up TakesTaps refuses further taps, so a second one cannot start the
        // level again during the fade.
        session.isAnyButtonPressed = true;
        if (audioPlaySoundGameEvent)
            audioPlaySoundGameEvent->Raise(selectStarBear);
        session.currentLevel = session.maxLevel;
        StartLevel();
    }
}

bool SelectLevelBear::TakesTaps() const {
    const SessionState& session = SessionOf(GetEngine());
    // The collider is tested here because IsTapped uses it without a check of its own.
    return collider && IsActiveAndEnabled() && !MapOf(GetEngine()).isMoving && !session.isAnyButtonPressed &&
           session.uiState == UIStates::SelectLevel;
}

bool SelectLevelBear::IsTapped() const {
    // The release is seen before the scroller handles it (the scroller runs later in the
    // frame), so a held press still reads as scrolling here: the drag test is the moved flag.
    const Input& input = GetInput();
    if (!input.PointerReleasedThisFrame() || !TakesTaps())
        return false;
    if (selectLevelHorizontalScrolling && selectLevelHorizontalScrolling->IsMovedSinceScrollingBegin())
        return false;
    const Vec2 screen = input.PointerPosition();
    const Vec3 world = GetCamera().ScreenToWorld({screen.x, screen.y, 0.0f});
    return collider->ContainsPoint({world.x, world.y});
}

void SelectLevelBear::StartLevel() {
    if (!fader)
        return;
    GameState* session = controller ? controller->GetComponent<GameState>() : nullptr;
    // The callback holds a plain pointer, so the game state has to live until the fader calls it.
    fader->StartAnimation([session] {
        if (!session)
            return;
        session->resetBearAndRod();
        session->LoadLevel();
    });
}

void SelectLevelBear::UpdateSprite() {
    if (!spriteRenderer || !charactersShopItems)
        return;
    if (const Character* character = charactersShopItems->SelectedCharacter())
        spriteRenderer->image = character->SelectLevelSprite();
}

bool SelectLevelBear::HasStar(int level) const {
    MapState& mapState = MapOf(GetEngine());
    // Levels count from 1 and positions from 0: with three stars on the map, levels 1 to 3 pass
    // and 0 and 4 do not.
    return level >= 1 && level <= static_cast<int>(mapState.starPositions.size());
}

void SelectLevelBear::PlaceAt(float x, float y) {
    Object().SetPosition({x, y, 0.0f});
}

void SelectLevelBear::Turn(float degrees) {
    const Vec3 euler = Object().LocalEulerAngles();
    // Adds to the present turn about z and sets the other two angles to zero.
    Object().SetLocalEulerAngles({0.0f, 0.0f, euler.z + degrees});
}

void SelectLevelBear::setPositionBear() {
    SessionState& session = SessionOf(GetEngine());
    MapState& mapState = MapOf(GetEngine());
    // The star list sets its state before starPositions is read below.
    if (SelectLevelStars* starList = stars ? stars->GetComponent<SelectLevelStars>() : nullptr)
        starList->setStarsState();
    const int maxLevel = session.maxLevel;
    if (!HasStar(maxLevel)) {
        Log::Error("SelectLevelBear: no star for level {} (the map has {})", maxLevel,
                   mapState.starPositions.size());
        return;
    }
    const Vec3 star = mapState.starPositions[static_cast<size_t>(maxLevel - 1)];
    PlaceAt(star.x, star.y);
    if (maxLevel < maxLevelMap && HasStar(maxLevel + 1)) {
        // The highest level, used as an index, gives the star after it: for level 5 the bear's own
        // star is at 4 and the next one at 5.
        const Vec3 next = mapState.starPositions[static_cast<size_t>(maxLevel)];
        angle = getAngleToStar(next.x, next.y);
    } else {
        angle = kLastStarHeading;
    }
    // Adds to the rotation the object already has. Run from Start; a second run would put one
    // heading on top of the other, which is why later changes go through ReAim.
    Turn(angle);
}

void SelectLevelBear::setPositionBackground() {
    const SessionState& session = SessionOf(GetEngine());
    if (!session.gameState || !session.gameState->bgPicture)
        return;
    SceneObject& picture = *session.gameState->bgPicture;
    const Vec3 p = picture.LocalPosition();
    picture.SetLocalPosition({BackgroundOffsetFor(session.maxLevel), 0.0f, p.z});
}

void SelectLevelBear::ReAim() {
    SessionState& session = SessionOf(GetEngine());
    MapState& mapState = MapOf(GetEngine());
    const int maxLevel = session.maxLevel;
    // With no further star to point at, the bear keeps the heading it has.
    if (maxLevel >= maxLevelMap || !HasStar(maxLevel + 1))
        return;
    // Takes the old heading off before adding the new one. From 30 to 75 degrees the object goes
    // back by 30 and then on by 75, and any turn it had to begin with is kept.
    Turn(-angle);
    const Vec3 next = mapState.starPositions[static_cast<size_t>(maxLevel)];
    angle = getAngleToStar(next.x, next.y);
    Turn(angle);
}

TimedSequence SelectLevelBear::Walk() {
    SessionState& session = SessionOf(GetEngine());
    MapState& mapState = MapOf(GetEngine());
    // Cleared before the first wait so that Update does not start a second walk. From here the
    // pressed flag keeps taps away in its place.
    mapState.isMoving = false;
    session.isAnyButtonPressed = true;
    const int maxLevel = session.maxLevel;
    // For level 5 the walk goes from index 3 to index 4, so the highest level must be at least 2.
    const Vec3 from = mapState.starPositions[static_cast<size_t>(maxLevel - 2)];
    const Vec3 to = mapState.starPositions[static_cast<size_t>(maxLevel - 1)];
    float time = 0.0f;
    if (audioPlaySoundGameEvent)
        audioPlaySoundGameEvent->Raise(boatMove);
    while (time <= kWalkSeconds) {
        const float t = std::clamp(time / kWalkSeconds, 0.0f, 1.0f);
        // A straight line at even speed: from x 2 to x 6, a quarter of a second in, the bear is at
        // 3.
        PlaceAt(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
        time += GetTime().DeltaTime();
        co_await Wait::NextFrame();
    }
    // Only now does the bear turn to the star beyond, as the heading depends on where it has
    // arrived.
    ReAim();
    StartLevel();
    // Lifts the block that Update set just before starting the walk.
    if (selectLevelHorizontalScrolling)
        selectLevelHorizontalScrolling->SetIsBlocked(false);
}

} // namespace reelbay
