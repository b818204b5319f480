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
#include "game/angler/Bear.h"
#include "game/events/AudioPlaySoundGameEvent.h"
#include "game/events/GameEvent.h"
#include "game/sealife/CameraWorldspaceCoordinates.h"
#include "game/sealife/SecondaryFishes.h"
#include "game/session/GameState.h"

#include <cmath>

namespace reelbay {

namespace {
using Kind = SecondaryFishes::SceneSecondaryFishType;
} // namespace

void FRod::ResetStatics() {
    angle = 0.0f;
    anchorPosition = {};
    hookPosition = {};
    throwBonePosition = {};
    tapPosition = {};
    hasFish = false;
    fishType = 0;
    isHook = true;
    uiStarPosition = {};
    rodState = FRodStates::Waiting;
}

double FRod::toDegrees(double angrad) {
    return angrad * 180.0 / 3.1415927410125732;
}

void FRod::Start() {
    SetCollider(false);
}

void FRod::LateUpdate() {
    switch (rodState) {
    case FRodStates::Waiting:
    case FRodStates::Stop:
        setHookPosition();
        break;
    case FRodStates::Thrown:
        thrown();
        break;
    case FRodStates::HookDown:
        hookDown();
        // A whale on the line must not take the hook a second time.
        SetCollider(fishType != static_cast<int>(Kind::Whale));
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
    if (input.PointerPressedThisFrame() && checkBorders() && rodState == FRodStates::Waiting &&
        Bear::bearAnimation && Bear::bearAnimation->AnimationState().CurrentAnimationName() == "idle" &&
        !GameState::isPaused && GameState::uiState == UIStates::Game) {
        const Vec2 p = input.PointerPosition();
        tapPosition = {p.x, p.y, 0};
        Bear::bearState = bearStates::ThrowHook;
    }

    if (spriteRenderer) {
        if (isHook) {
            spriteRenderer->color.a = 1.0f;
        } else {
            SetCollider(false);
            spriteRenderer->color.a = 0.0f;
        }
    } else if (!isHook) {
        SetCollider(false);
    }

    getThrowBone();
}

bool FRod::checkBorders() const {
    const Vec2 p = GetInput().PointerPosition();
    const float y = GetCamera().ScreenToWorld({p.x, p.y, 0}).y;
    const float h = cameraWorldspaceCoordinates->RightTop().y;
    return y > -0.875f * h && y < 0.375f * h;
}

void FRod::thrown() {
    if (StarPosition)
        uiStarPosition = StarPosition->Position();
    if (spriteRenderer)
        spriteRenderer->SetSortingOrder(2);
    getTapDistance();
    const Vec3 target = GetCamera().ScreenToWorld(tapPosition);
    RotateAboutZ(*rope, -angle);
    angle = getAngleToFish(target.x, target.y);
    RotateAboutZ(*hook, angle);
    RotateAboutZ(*rope, angle);
    setHookPosition();
    rodState = FRodStates::HookDown;
    if (audioPlayLoopSoundGameEvent)
        audioPlayLoopSoundGameEvent->Raise(downLong);
}

void FRod::getTapDistance() {
    const Vec3 target = GetCamera().ScreenToWorld(tapPosition);
    distance = (Vec2{target.x, target.y} - anchorPosition).Length() * kRopeUnitsPerWorldUnit;
}

void FRod::getFishDistance() {
    const Vec3 fish = SecondaryFishes::fishPosition;
    distance = (Vec2{fish.x, fish.y} - anchorPosition).Length() * kRopeUnitsPerWorldUnit;
}

float FRod::getAngleToFish(float pX, float pY) const {
    const double radians = std::atan2(anchorPosition.y - pY, anchorPosition.x - pX);
    return static_cast<float>(toDegrees(radians)) - 90.0f;
}

void FRod::hookDown() {
    if (RopeLength() <= distance) {
        scaleRope(distance, fishingSpeed, 1.0f);
        setHookPosition();
        return;
    }
    // Past the target length: nothing took the hook on the way down.
    rodState = FRodStates::HookUp;
    Bear::bearState = bearStates::HookUp;
    if (audioPlayLoopSoundGameEvent)
        audioPlayLoopSoundGameEvent->Raise(upLong);
}

void FRod::scaleRope(float /*dist*/, float speed, float scale) {
    Vec3 s = rope->LocalScale();
    s.y += GetTime().DeltaTime() * scale * speed * kSpeedFactor;
    rope->SetLocalScale(s);
}

void FRod::hookUp() {
    if (RopeLength() > 0.0f) {
        scaleRope(distance, fishingSpeed, -1.0f);
        setHookPosition();
        return;
    }
    // The rope is in.
    if (audioStopLoopGameEvent)
        audioStopLoopGameEvent->Raise();
    RotateAboutZ(*hook, -angle);
    RotateAboutZ(*rope, -angle);
    angle = 0.0f;
    rope->SetLocalScale({1, 0, 0});
    rodState = FRodStates::Waiting;
    // Without its hook the bear fits a new one before it can throw again.
    Bear::bearState = isHook ? bearStates::Waiting : bearStates::SetHook;
}

void FRod::followFish() {
    SetCollider(false);
    const bool dragging = SecondaryFishes::IsDragging(fishType);
    RotateAboutZ(*hook, -angle);
    RotateAboutZ(*rope, -angle);
    if (dragging)
        angle = getAngleToFish(SecondaryFishes::fishPosition.x, SecondaryFishes::fishPosition.y);
    RotateAboutZ(*hook, angle);
    RotateAboutZ(*rope, angle);
    setHookPosition();
    if (dragging)
        getFishDistance();
    // The rope length chases the creature's distance.
    scaleRope(distance, fishingSpeed, RopeLength() <= distance ? 1.0f : -1.0f);
    if (dragging)
        hook->SetPosition(SecondaryFishes::fishPosition);
}

void FRod::setHookPosition() {
    getAnchor();
    rope->SetPosition({anchorPosition.x, anchorPosition.y, 2});
    if (RopeLength() > 0.0f)
        hook->SetPosition(endNode->Position());
    else
        hook->SetPosition({anchorPosition.x, anchorPosition.y, 0});
    const Vec3 p = hook->Position();
    hookPosition = {p.x, p.y};
}

void FRod::getAnchor() {
    anchorPosition = BoneInWorld("anchor") + HookOffset();
}

void FRod::getThrowBone() {
    throwBonePosition = BoneInWorld("fish_bone");
}

Vec2 FRod::BoneInWorld(std::string_view bone) const {
    const Vec2 b = skeletonAnimation ? skeletonAnimation->BonePosition(bone) : Vec2{};
    const Vec3 s = Object().LocalScale();
    const Vec3 p = Object().Position();
    return {b.x * s.x + p.x, b.y * s.y + p.y};
}

Vec2 FRod::HookOffset() const {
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
