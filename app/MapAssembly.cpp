/*
 * Builds the level map: the sea, the scrolling islands with their decorations, a star for each
 * level, the chests, the bear and the hint that points at it. BuildMap reads map.json first, since
 * positions and counts come from it, then makes the scroller, which the decorations, stars, chests
 * and bear receive. What hangs under `picture` moves with the scroll, while the fish and the hint
 * hang under `map` and do not. At the end the finished parts are stored in the session.
 */
#include "app/MapData.h"
#include "app/SceneContext.h"
#include "app/SceneParts.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/base/Log.h"
#include "engine/core/Collider.h"
#include "engine/core/Engine.h"
#include "engine/core/Renderer.h"
#include "game/audio/SoundBank.h"
#include "game/session/GameState.h"
#include "game/session/LevelCatalogue.h"
#include "game/shared/CameraWorldspaceCoordinates.h"
#include "game/shop/StarChests.h"
#include "game/state/StarRules.h"
#include "ui/levelmap/BearTip.h"
#include "ui/levelmap/InteractableObjects.h"
#include "ui/levelmap/LevelMap.h"
#include "ui/levelmap/LevelStarBadges.h"
#include "ui/levelmap/MainMenuFish.h"
#include "ui/levelmap/SelectLevelBear.h"
#include "ui/levelmap/SelectLevelHorizontalScrolling.h"
#include "ui/levelmap/SelectLevelStarIdleAnimation.h"
#include "ui/levelmap/SelectLevelStars.h"
#include "ui/levelmap/SelectStar.h"
#include "ui/levelmap/StarChest.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace reelbay {

namespace {

// Applied to the whole star, so its face, number and badge grow together: a boss's face of 0.55 is
// drawn 0.77 wide.
constexpr float kBossStarScale = 1.4f;
constexpr float kPeakStarScale = 1.15f;

// The level number on a star's face: one picture per digit, centred, in front of the star.
void AddStarNumber(Engine& engine, SceneObject& face, int level) {
    constexpr float kDigitWidth = 0.14f, kDigitHeight = 0.23f, kDigitStep = 0.13f;
    const std::string digits = std::to_string(level);
    // Goes left by half the distance between the first and last digit: for "12" the digits stand
    // at -0.065 and 0.065, and a single digit stands at 0.
    const float first = -kDigitStep * 0.5f * static_cast<float>(digits.size() - 1);
    for (size_t i = 0; i < digits.size(); ++i) {
        SceneObject& digit = engine.CreateObject("StarDigit" + std::to_string(i + 1), &face);
        digit.SetLocalPosition({first + kDigitStep * static_cast<float>(i), -0.02f, 0.0f});
        auto& sprite = digit.AddComponent<SpriteRenderer>();
        sprite.image = std::string("map_digit_") + digits[i];
        sprite.size = {kDigitWidth, kDigitHeight};
        // One above the face's 2, or the star could hide its number.
        sprite.SetSortingOrder(3);
    }
}

// Beside the star of `level`: of eight places around it, the one farthest from every star
// (the path runs between them), inside the map's picture.
Vec3 ChestBeside(const MapData& data, int level) {
    // Clear of the menu's bars at the top and the bottom of the screen.
    constexpr float kAside = 0.8f, kMargin = 0.45f, kTop = 3.2f, kBottom = -3.4f;
    const Vec2 at = data.stars[static_cast<size_t>(level - 1)];
    // Stays the answer when none of the eight places is inside the limits, so the chest then
    // stands on the star itself.
    Vec2 best = at;
    float bestRoom = -1.0f;
    for (int i = 0; i < 8; ++i) {
        const float angle = static_cast<float>(i) * std::numbers::pi_v<float> / 4.0f;
        const Vec2 p{at.x + kAside * std::cos(angle), at.y + kAside * std::sin(angle)};
        // Keeps the chest off the ends of the map: for a star at x 1.0 the place to its left would
        // be at 0.2, under the margin of 0.45, and is skipped.
        if (p.x < kMargin || p.x > data.mapWidth - kMargin || p.y > kTop || p.y < kBottom)
            continue;
        float room = std::numeric_limits<float>::max();
        // The level's own star is among them, so `room` is at most about kAside; what decides is
        // how close the other stars come. On equal room the earlier place is kept.
        for (const Vec2& star : data.stars)
            room = std::min(room, std::hypot(star.x - p.x, star.y - p.y));
        if (room > bestRoom) {
            bestRoom = room;
            best = p;
        }
    }
    return {best.x, best.y, 0.0f};
}

} // namespace

// Needs the session, levels, sounds, characters and star chests to be in `context` already, so it
// has to run after they are made. It returns false only when the map file does not load, before
// any object has been created.
bool BuildMap(SceneContext& context, SceneObject& root, std::string& error) {
    Engine& engine = context.engine;
    GameState& session = *context.session;
    MapData data;
    if (!data.LoadFromFile(context.dataRoot / "levels" / "map.json", context.levels->HighestLevel(), error))
        return false;
    const float halfWidth = engine.GetCamera().HalfWidth();
    const float halfHeight = engine.GetCamera().HalfHeight();

    SceneObject& back = engine.CreateObject("BackSelectLevel", &root);
    auto& backSprite = back.AddComponent<SpriteRenderer>();
    backSprite.image = "map_sea";
    backSprite.pivot = {0.0f, 0.5f};
    backSprite.size = {halfWidth * 2.0f, halfHeight * 2.0f};
    backSprite.edgeBleed = SpriteRenderer::kTallScreenBleed;
    backSprite.SetSortingLayer("Background");

    // The holder stays put with its origin at the view's left edge; the picture under it is
    // what scrolls, so its local x is the map's scroll offset.
    SceneObject& map = engine.CreateObject("SelectLevel", &root);
    map.SetPosition({-halfWidth, 0.0f, 0.0f});
    SceneObject& picture = engine.CreateObject("MapPicture", &map);
    auto& scroller = picture.AddComponent<SelectLevelHorizontalScrolling>();
    scroller.cameraWorldspaceCoordinates = context.cameraBounds;
    scroller.scrollingObjectWorldSpaceWidth = data.mapWidth;
    scroller.decelerationRate = data.decelerationRate;
    scroller.maxTimeDelayBeforeStartInertia = data.maxTimeDelayBeforeStartInertia;
    scroller.maxDistanceBetweenCurrentAndPreviousMousePositionToStopTimer = data.moveThreshold;

    auto& pictureSprite = engine.CreateObject("MapIslands", &picture).AddComponent<SpriteRenderer>();
    pictureSprite.image = "map_islands";
    // Anchored at the middle of the left edge, so an x in the map's data is the distance from the
    // islands' left edge, the same 0 to mapWidth that ChestBeside checks against.
    pictureSprite.pivot = {0.0f, 0.5f};
    pictureSprite.size = {data.mapWidth, 10.0f};
    pictureSprite.edgeBleed = SpriteRenderer::kTallScreenBleed;
    pictureSprite.SetSortingLayer("Background");
    pictureSprite.SetSortingOrder(1);

    // The sea behind the menus: fish drifting across the map's water.
    for (size_t i = 0; i < data.menuFish.size(); ++i) {
        const MenuFishData& f = data.menuFish[i];
        // Under `map` and not `picture`, so scrolling the islands does not carry the fish along.
        // SetPosition also takes f.x as a place in the world, not on the map's picture.
        SceneObject& fish = engine.CreateObject("MenuFish" + std::to_string(i + 1), &map);
        fish.SetPosition({f.x, f.y, 0.0f});
        // The half turn about the y axis mirrors the fish, whose picture faces right.
        if (f.facesLeft)
            fish.SetEulerAngles({0.0f, 180.0f, 0.0f});
        auto& sprite = fish.AddComponent<SpriteRenderer>();
        sprite.image = f.image;
        sprite.size = {f.width, f.height};
        sprite.color = {1.0f, 1.0f, 1.0f, 0.55f};
        sprite.SetSortingLayer("Background");
        sprite.SetSortingOrder(2);
        auto& swim = fish.AddComponent<MainMenuFish>();
        swim.cameraWorldspaceCoordinates = context.cameraBounds;
        // A fifth either side of the speed in the data: 0.5 gives 0.4 to 0.6.
        swim.horMinSpeed = f.speed * 0.8f;
        swim.horMaxSpeed = f.speed * 1.2f;
        swim.minVertBorder = -0.75f;
        swim.maxVertBorder = 0.65f;
    }

    // Fetched once and shared: this one by the stars and the bear, the refusal by the stars and
    // the chests.
    SoundClipPtr starSound = context.sounds->Get("sfx_map_select_star");
    SoundClipPtr refuseSound = context.sounds->Get("ui_refuse");
    for (const MapDecoration& d : data.decorations) {
        SceneObject& object = engine.CreateObject(d.name, &picture);
        object.SetLocalPosition({d.x, d.y, 0.0f});
        auto& animator = object.AddComponent<SkeletonAnimator>();
        animator.skeletonData = context.Skeleton(d.skeleton);
        // A missing skeleton is not fatal: the decoration is still made, with its collider and its
        // tap handler.
        if (!animator.skeletonData)
            Log::Warn("BuildMap: no skeleton '{}' for the map decoration '{}'", d.skeleton, d.name);
        animator.startingAnimation = "idle";
        animator.SetSortingOrder(1);
        object.AddComponent<BoxCollider>().size = {d.width, d.height};
        auto& tappable = object.AddComponent<InteractableObjects>();
        tappable.audioPlaySoundGame = context.playSound;
        tappable.onTappedAudio = d.sound.empty() ? nullptr : context.sounds->Get(d.sound);
        tappable.selectLevelHorizontalScrolling = &scroller;
        tappable.animation = &animator;
    }

    SceneObject& starsObject = engine.CreateObject("Stars", &picture);
    auto& starList = starsObject.AddComponent<SelectLevelStars>();
    starList.doneStarImage = "map_star";
    starList.currentStarImage = "map_star_current";
    starList.lockedStarImage = "map_star_locked";
    starList.currentStarSize = 0.8f;
    starList.currentStarOffset = 0.7f; // over the boat's bow, short of the next star
    // Each level's best stars under its node, below the faces and the map bear's boat.
    auto& badges = starsObject.AddComponent<LevelStarBadges>();
    badges.levelStars = context.levelStars;
    // Levels count from 1 and star positions from 0, hence the level - 1 below; there must be a
    // position for each level up to maxLevelMap.
    for (int level = 1; level <= data.maxLevelMap; ++level) {
        const Vec2 at = data.stars[static_cast<size_t>(level - 1)];
        // The level number travels in the name: none of the SelectStar fields set below holds it,
        // so the prefix and the number must stay together.
        SceneObject& star =
            engine.CreateObject(std::string(SelectStar::kNamePrefix) + std::to_string(level), &starsObject);
        star.SetLocalPosition({at.x, at.y, 0.0f});
        // Peaks stand out on the map: a boss's star is larger, on a badge of its own, and the
        // smaller peaks a little larger.
        const LevelCatalogue::Kind kind = context.levels->LevelOf(level).kind;
        // A peak's face comes to about 0.63 wide; the badge further down is for a boss alone.
        if (kind == LevelCatalogue::Kind::Boss || kind == LevelCatalogue::Kind::Peak) {
            const float scale = kind == LevelCatalogue::Kind::Boss ? kBossStarScale : kPeakStarScale;
            star.SetLocalScale({scale, scale, 1.0f});
        }
        // The face sways on its own and carries the number; the stars dress it by kind.
        SceneObject& face = engine.CreateObject("StarFace", &star);
        auto& sprite = face.AddComponent<SpriteRenderer>();
        sprite.image = "map_star";
        sprite.size = {0.55f, 0.55f};
        sprite.SetSortingOrder(2);
        AddStarNumber(engine, face, level);
        // The idle motion sits on the face, so the star, which holds the collider and the badge,
        // does not sway with it.
        face.AddComponent<SelectLevelStarIdleAnimation>();
        if (kind == LevelCatalogue::Kind::Boss) {
            auto& badge = engine.CreateObject("BossBadge", &star).AddComponent<SpriteRenderer>();
            badge.image = "map_star_boss";
            badge.size = {0.8f, 0.8f};
            // Below the face at 2 and the number at 3; being 0.8 wide, it shows around the 0.55
            // face.
            badge.SetSortingOrder(1);
        }
        auto& collider = star.AddComponent<CircleCollider>();
        collider.radius = 0.3f;
        auto& select = star.AddComponent<SelectStar>();
        select.audioPlaySoundGameEvent = context.playSound;
        select.selectStarBear = starSound;
        select.refuseSound = refuseSound;
        select.face = &face;
        select.selectLevelHorizontalScrolling = &scroller;
        select.fader = context.fader;
        select.controller = &session.Object();
        select.collider = &collider;
        // Added in level order, so entry level - 1 of this list, and of the badges after it,
        // belongs to `level`.
        starList.stars.push_back(&star);
        badges.badges.push_back(LevelStarBadges::AddTo(engine, star, 4));
    }

    // Each chest beside the star of the first level whose stars could reach it, off the path on
    // the side away from the levels around it.
    SoundClipPtr chestSound = context.sounds->Get("ui_coins");
    for (int chest = 1; chest <= context.starChests->Count(); ++chest) {
        // Division rounded up gives the first level by which enough stars can be had. If a level
        // gave 3 stars, a chest for 10 would get (10 + 2) / 3 = 4, as three levels give only 9.
        // The clamp puts a chest for 0 stars at level 1 and one beyond the map's reach at the last
        // star.
        const int level = std::clamp((context.starChests->StarsFor(chest) + StarRules::kMostStars - 1) /
                                         StarRules::kMostStars,
                                     1, data.maxLevelMap);
        auto& c = StarChest::AddTo(engine, starsObject, ChestBeside(data, level), chest);
        c.starChests = context.starChests;
        c.levelStars = context.levelStars;
        c.audioPlaySoundGameEvent = context.playSound;
        c.openSound = chestSound;
        c.refuseSound = refuseSound;
        c.selectLevelHorizontalScrolling = &scroller;
    }

    SceneObject& mapBear = engine.CreateObject("SelectLevelBear", &picture);
    auto& bearSprite = mapBear.AddComponent<SpriteRenderer>();
    bearSprite.size = {0.9f, 0.6f};
    // Above the star faces at 2 and their numbers at 3, so the bear shows in front of a star it
    // stands on.
    bearSprite.SetSortingOrder(5);
    auto& bearCollider = mapBear.AddComponent<BoxCollider>();
    // A little larger than the 0.9 by 0.6 picture, which makes the bear easier to hit.
    bearCollider.size = {0.95f, 0.75f};
    auto& bear = mapBear.AddComponent<SelectLevelBear>();
    bear.charactersShopItems = context.characters;
    bear.audioPlaySoundGameEvent = context.playSound;
    bear.boatMove = context.sounds->Get("sfx_map_boat_move");
    bear.selectStarBear = starSound;
    bear.spriteRenderer = &bearSprite;
    bear.selectLevelHorizontalScrolling = &scroller;
    bear.fader = context.fader;
    bear.controller = &session.Object();
    bear.stars = &starsObject;
    bear.collider = &bearCollider;
    bear.maxLevelMap = data.maxLevelMap;

    // The hint: a hand over the map bear and an arrow at the edge when it is out of view.
    SceneObject& hand = engine.CreateObject("MapHand", &map);
    auto& handSprite = hand.AddComponent<SpriteRenderer>();
    handSprite.image = "map_hand";
    handSprite.size = {0.5f, 0.62f};
    handSprite.pivot = {0.35f, 1.0f}; // the fingertip points at the bear
    handSprite.SetSortingLayer("Foreground");
    // Like the hand it hangs under `map`, so scrolling the picture does not drag it out of view.
    SceneObject& arrow = engine.CreateObject("MapArrow", &map);
    auto& arrowSprite = arrow.AddComponent<SpriteRenderer>();
    arrowSprite.image = "map_arrow";
    arrowSprite.size = {0.6f, 0.48f};
    arrowSprite.SetSortingLayer("Foreground");
    auto& tip = engine.CreateObject("BearTip", &map).AddComponent<BearTip>();
    tip.cameraWorldspaceCoordinates = context.cameraBounds;
    tip.hand = &hand;
    tip.arrow = &arrow;
    tip.arrowRenderer = &arrowSprite;
    tip.bearTransform = &mapBear;
    tip.bearRenderer = &bearSprite;

    // The session is given addresses, not copies, so these objects must live as long as it uses
    // them.
    session.backSelectLevel = &back;
    session.bgPicture = &picture;
    session.selectLevelObj = &map;
    session.selectLevelBear = &mapBear;
    auto& levelMap = picture.AddComponent<LevelMap>();
    levelMap.selectLevelHorizontalScrolling = &scroller;
    session.levelMap = &levelMap;
    return true;
}

} // namespace reelbay
