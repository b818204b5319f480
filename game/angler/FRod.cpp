/*
 * Runs the rod as a state machine: LateUpdate reads rodState from the shared AnglerState and calls
 * the step for it, which moves rope and hook and may set the next state. A tap sets the bear to
 * ThrowHook; once rodState is Thrown, thrown() aims the rope and fixes its target length,
 * hookDown() lengthens it and hookUp() shortens it until the line is in. The static notices write
 * the same state from outside, and the rod acts on it at its next LateUpdate. Turns add up, so the
 * stored angle must match what the rope carries.
 */
#include "game/angler/FRod.h"

#include "engine/animation/SkeletonAnimator.h"
#include "engine/base/Log.h"
#include "engine/core/Camera.h"
#include "engine/core/Collider.h"
#include "engine/core/Input.h"
#include "engine/core/Renderer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "game/angler/AnglerState.h"
#include "game/angler/Bear.h"
#include "game/events/AudioPlaySoundGameEvent.h"
#include "game/events/GameEvent.h"
#include "game/shared/AnglerHost.h"
#include "game/shared/CameraWorldspaceCoordinates.h"
#include "game/shared/SceneSecondaryFishType.h"
#include "game/shared/SeaState.h"
#include "game/shared/SessionState.h"

#include <cmath>

namespace reelbay {

namespace {
using Kind = SceneSecondaryFishType;
} // namespace

double FRod::toDegrees(double angrad) {
    return angrad * 180.0 / 3.1415927410125732;
}

void FRod::Awake() {
    // The bounds, hook, rope and endNode are used below without a null check. The collider,
    // sprite, sounds, StarPosition and controller may be missing, as their uses test for null
    // first.
    Require(cameraWorldspaceCoordinates, "cameraWorldspaceCoordinates");
    Require(skeletonAnimation, "skeletonAnimation");
    Require(hook, "hook");
    Require(rope, "rope");
    Require(endNode, "endNode");
}

void FRod::Start() {
    SetCollider(false);
}

void FRod::LateUpdate() {
    AnglerState& angler = AnglerStateStore::Writable(GetEngine());
    switch (angler.rodState) {
    case FRodStates::Waiting:
    case FRodStates::Stop:
        // The length stays as it is, but the rope is pinned again because the anchor bone can move
        // with the skeleton.
        setHookPosition();
        break;
    case FRodStates::Thrown:
        thrown();
        break;
    case FRodStates::HookDown:
        hookDown();
        // A whale on the line must not take the hook a second time.
        SetCollider(!IsOnHook(angler.fishType, Kind::Whale));
        break;
    case FRodStates::ThrowToBucket:
        break;
    case FRodStates::HookUp:
        SetCollider(false);
        hookUp();
        break;
    case FRodStates::FollowWhale:
        followFish();
        break;
    }

    const Input& input = GetInput();
    if (input.PointerPressedThisFrame())
        RequestThrow(input.PointerPosition());

    // This has to follow the switch: the HookDown step may just have turned the collider on, and a
    // cut hook must lose it in the same frame.
    if (spriteRenderer) {
        if (angler.isHook) {
            spriteRenderer->color.a = 1.0f;
        } else {
            SetCollider(false);
            spriteRenderer->color.a = 0.0f;
        }
    } else if (!angler.isHook) {
        SetCollider(false);
    }

    getThrowBone();
}

bool FRod::RequestThrow(Vec2 screenPoint) {
    const SessionState& session = SessionOf(GetEngine());
    AnglerState& angler = AnglerStateStore::Writable(GetEngine());
    if (!checkBorders(screenPoint) || angler.rodState != FRodStates::Waiting || !angler.BearRests() ||
        session.isPaused || session.uiState != UIStates::Game)
        return false;
    // The tap is kept in screen coordinates until thrown() turns it into a world point. rodState
    // stays Waiting here, so the rope does not move yet.
    angler.tapPosition = {screenPoint.x, screenPoint.y, 0};
    angler.bearState = bearStates::ThrowHook;
    return true;
}

bool FRod::NotifyFishHooked(const Engine& engine, int fishType) {
    AnglerState& angler = AnglerStateStore::Writable(engine);
    // The hook holds one creature at a time: the first to touch it wins.
    if (angler.hasFish)
        return false;
    // Leaving HookDown here also keeps hookDown() from later setting the bear to HookUp over this
    // pull.
    angler.rodState = FRodStates::HookUp;
    angler.hasFish = true;
    angler.fishType = fishType;
    angler.bearState = bearStates::SmallFishPull;
    return true;
}

bool FRod::NotifyCreatureHooked(const Engine& engine, SceneSecondaryFishType kind) {
    AnglerState& angler = AnglerStateStore::Writable(engine);
    if (angler.hasFish)
        return false;
    angler.hasFish = true;
    angler.fishType = static_cast<int>(kind);
    switch (kind) {
    case Kind::Shoe:
    case Kind::Jellyfish:
    case Kind::Octopus:
    case Kind::Can1:
    case Kind::Can2:
        // Fished up: the bear pulls it in and holds it up.
        angler.rodState = FRodStates::HookUp;
        angler.bearState = bearStates::SecondaryFishPull;
        break;
    case Kind::Shark:
    case Kind::Whale:
    case Kind::Turtle:
        // It takes the line and the boat with it.
        angler.rodState = FRodStates::Stop;
        angler.bearState = bearStates::FollowFish;
        break;
    case Kind::Skat:
    case Kind::Skat2:
        angler.rodState = FRodStates::Stop;
        angler.bearState = bearStates::GetShocked;
        break;
    case Kind::Diver:
        // It knocks the hook away: the line comes in.
        angler.rodState = FRodStates::HookUp;
        angler.bearState = bearStates::Waiting;
        break;
    }
    return true;
}

void FRod::NotifyCreatureDrags(const Engine& engine) {
    AnglerState& angler = AnglerStateStore::Writable(engine);
    // fishType is not set here: followFish() goes by the kind that NotifyCreatureHooked stored.
    angler.hasFish = true;
    angler.rodState = FRodStates::FollowWhale;
}

void FRod::NotifyCreatureLetGo(const Engine& engine) {
    AnglerState& angler = AnglerStateStore::Writable(engine);
    angler.hasFish = false;
    // The whale test in LateUpdate reads fishType, not hasFish, so a whale left here would keep
    // the collider off on the next descent.
    angler.fishType = 0;
    angler.bearDirection = {0.0f, 0.0f, 0.0f};
    angler.rodState = FRodStates::HookUp;
}

void FRod::NotifyHookEmptied(const Engine& engine) {
    AnglerStateStore::Writable(engine).hasFish = false;
}

void FRod::NotifyHookCut(const Engine& engine) {
    // rodState is untouched, so the rope goes on lowering until RequestReel or its target length
    // turns it round.
    AnglerStateStore::Writable(engine).isHook = false;
}

void FRod::RequestReel(const Engine& engine) {
    AnglerStateStore::Writable(engine).rodState = FRodStates::HookUp;
}

void FRod::ResetForLevel(const Engine& engine) {
    AnglerState& angler = AnglerStateStore::Writable(engine);
    angler.isHook = true;
    angler.fishType = 0;
    angler.rodState = FRodStates::Waiting;
    angler.angle = 0.0f;
    angler.hasFish = false;
}

bool FRod::checkBorders(Vec2 p) const {
    const float y = GetCamera().ScreenToWorld({p.x, p.y, 0}).y;
    const float h = cameraWorldspaceCoordinates->RightTop().y;
    // With a top edge of 8, the tap's world y must lie strictly between -7 and 3; x is not
    // limited.
    return y > -0.875f * h && y < 0.375f * h;
}

void FRod::thrown() {
    AnglerState& angler = AnglerStateStore::Writable(GetEngine());
    if (StarPosition)
        angler.uiStarPosition = StarPosition->Position();
    if (spriteRenderer)
        spriteRenderer->SetSortingOrder(2);
    getTapDistance();
    const Vec3 target = GetCamera().ScreenToWorld(angler.tapPosition);
    // The old angle has to come off the rope before it is overwritten. After a finished reel it is
    // 0 and this turns nothing.
    RotateAboutZ(*rope, -angler.angle);
    angler.angle = getAngleToFish(target.x, target.y);
    RotateAboutZ(*hook, angler.angle);
    RotateAboutZ(*rope, angler.angle);
    setHookPosition();
    // Leaving Thrown at once means the aim and the sound happen once per throw.
    angler.rodState = FRodStates::HookDown;
    if (audioPlayLoopSoundGameEvent)
        audioPlayLoopSoundGameEvent->Raise(downLong);
}

void FRod::getTapDistance() {
    AnglerState& angler = AnglerStateStore::Writable(GetEngine());
    const Vec3 target = GetCamera().ScreenToWorld(angler.tapPosition);
    // A tap 4 world units from the anchor gives a target of 4 x 3.75 = 15 rope units.
    distance = (Vec2{target.x, target.y} - angler.anchorPosition).Length() * kRopeUnitsPerWorldUnit;
}

void FRod::getFishDistance() {
    AnglerState& angler = AnglerStateStore::Writable(GetEngine());
    SeaState& sea = SeaOf(GetEngine());
    const Vec3 fish = sea.fishPosition;
    distance = (Vec2{fish.x, fish.y} - angler.anchorPosition).Length() * kRopeUnitsPerWorldUnit;
}

float FRod::getAngleToFish(float pX, float pY) const {
    AnglerState& angler = AnglerStateStore::Writable(GetEngine());
    // Straight below the anchor gives 90 degrees, so taking off 90 makes the hanging rope 0. A
    // point 4 right and 4 down gives atan2(4, -4) = 135, hence 45, a swing to the right.
    const double radians = std::atan2(angler.anchorPosition.y - pY, angler.anchorPosition.x - pX);
    return static_cast<float>(toDegrees(radians)) - 90.0f;
}

void FRod::hookDown() {
    AnglerState& angler = AnglerStateStore::Writable(GetEngine());
    // At fishingSpeed 1 the rope gains 1.15 units a second, so a target of 15 takes about 13
    // seconds. The last step may overshoot; the next call then starts the reel.
    if (RopeLength() <= distance) {
        scaleRope(distance, fishingSpeed, 1.0f);
        setHookPosition();
        return;
    }
    // Past the target length: nothing took the hook on the way down.
    angler.rodState = FRodStates::HookUp;
    angler.bearState = bearStates::HookUp;
    if (audioPlayLoopSoundGameEvent)
        audioPlayLoopSoundGameEvent->Raise(upLong);
}

void FRod::scaleRope(float /*dist*/, float speed, float scale) {
    Vec3 s = rope->LocalScale();
    // Nothing is clamped here: a step may pass the target or take the length below 0, and the
    // callers' next length check deals with it.
    s.y += GetTime().DeltaTime() * scale * speed * kSpeedFactor;
    rope->SetLocalScale(s);
}

void FRod::hookUp() {
    AnglerState& angler = AnglerStateStore::Writable(GetEngine());
    if (RopeLength() > 0.0f) {
        scaleRope(distance, fishingSpeed, -1.0f);
        setHookPosition();
        return;
    }
    // The rope is in.
    if (audioStopLoopGameEvent)
        audioStopLoopGameEvent->Raise();
    // Hook and rope are turned back before the angle is zeroed; afterwards the amount to undo
    // would be lost.
    RotateAboutZ(*hook, -angler.angle);
    RotateAboutZ(*rope, -angler.angle);
    angler.angle = 0.0f;
    // An exact 0 removes any negative length left by the last step, so the next throw starts from
    // nothing.
    rope->SetLocalScale({1, 0, 0});
    angler.rodState = FRodStates::Waiting;
    // Without its hook the bear fits a new one before it can throw again.
    angler.bearState = angler.isHook ? bearStates::Waiting : bearStates::SetHook;
}

void FRod::followFish() {
    AnglerState& angler = AnglerStateStore::Writable(GetEngine());
    SeaState& sea = SeaOf(GetEngine());
    SetCollider(false);
    const bool dragging = IsDragging(angler.fishType);
    // The old turn comes off, the angle is worked out anew, and the new turn goes on. Without a
    // dragging creature the same angle goes back on.
    RotateAboutZ(*hook, -angler.angle);
    RotateAboutZ(*rope, -angler.angle);
    if (dragging)
        angler.angle = getAngleToFish(sea.fishPosition.x, sea.fishPosition.y);
    RotateAboutZ(*hook, angler.angle);
    RotateAboutZ(*rope, angler.angle);
    // This refreshes the anchor, so the distance below is measured from the current rod tip.
    setHookPosition();
    if (dragging)
        getFishDistance();
    // The rope length chases the creature's distance.
    scaleRope(distance, fishingSpeed, RopeLength() <= distance ? 1.0f : -1.0f);
    // This must come after setHookPosition(), which puts the hook at the rope's end; here it sits
    // on the creature even while the rope lags behind.
    if (dragging)
        hook->SetPosition(sea.fishPosition);
}

void FRod::setHookPosition() {
    AnglerState& angler = AnglerStateStore::Writable(GetEngine());
    getAnchor();
    // The rope moves first because endNode is its child: read earlier, the end position would
    // belong to the old anchor.
    rope->SetPosition({angler.anchorPosition.x, angler.anchorPosition.y, 2});
    if (RopeLength() > 0.0f)
        hook->SetPosition(endNode->Position());
    else
        hook->SetPosition({angler.anchorPosition.x, angler.anchorPosition.y, 0});
    const Vec3 p = hook->Position();
    angler.hookPosition = {p.x, p.y};
}

void FRod::getAnchor() {
    AnglerState& angler = AnglerStateStore::Writable(GetEngine());
    angler.anchorPosition = BoneInWorld("anchor") + HookOffset();
}

void FRod::getThrowBone() {
    AnglerState& angler = AnglerStateStore::Writable(GetEngine());
    angler.throwBonePosition = BoneInWorld("fish_bone");
}

Vec2 FRod::BoneInWorld(std::string_view bone) const {
    // The object's rotation is not applied. Bone (2, 1) with scale 0.5 and position (3, 4) gives
    // (4, 4.5).
    const Vec2 b = skeletonAnimation ? skeletonAnimation->BonePosition(bone) : Vec2{};
    const Vec3 s = Object().LocalScale();
    const Vec3 p = Object().Position();
    return {b.x * s.x + p.x, b.y * s.y + p.y};
}

Vec2 FRod::HookOffset() const {
    // Without a controller boat 0 is used, and an index outside hooksOffset gives no offset.
    const int boat = controller ? controller->SelectedBoatIndex() : 0;
    if (boat < 0 || static_cast<size_t>(boat) >= hooksOffset.size())
        return {};
    return hooksOffset[static_cast<size_t>(boat)];
}

void FRod::RotateAboutZ(SceneObject& object, float degrees) {
    object.SetLocalRotation(object.LocalRotation() * Quaternion::AngleAxis(degrees, {0, 0, 1}));
}

void FRod::SetCollider(bool on) {
    if (collider)
        collider->SetEnabled(on);
}

float FRod::RopeLength() const {
    return rope->LocalScale().y;
}

} // namespace reelbay
