#include "game/sealife/Fish.h"

#include "engine/animation/SkeletonAnimator.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Collider.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "game/angler/AnglerState.h"
#include "game/angler/Bear.h"
#include "game/angler/FRod.h"
#include "game/events/AudioPlaySoundGameEvent.h"
#include "game/sealife/CameraWorldspaceCoordinates.h"
#include "game/session/GameState.h"
#include "game/session/SessionState.h"

#include <algorithm>
#include <string>

namespace reelbay {

namespace {

Vec3 Lerp(const Vec3& a, const Vec3& b, float t) {
    return a + (b - a) * t;
}

} // namespace

float Fish::setStarRotation(float yRotation, float /*dir*/) {
    return yRotation == 180.0f ? -180.0f : 180.0f;
}

float Fish::LevelFactor(int level, int32_t multiplier) {
    if (multiplier == 0)
        return 1.0f;
    return 1.0f + static_cast<float>(level / multiplier);
}

void Fish::Start() {
    if (!cameraWorldspaceCoordinates)
        Log::Error("Fish: \"{}\" has no cameraWorldspaceCoordinates", Object().Name());
    setVar(horMinSpeed, horMaxSpeed, vertMinSpeed, vertMaxSpeed);
}

void Fish::LateUpdate() {
    move();
}

void Fish::setVar(float HorizontalMinRange, float HorizontalMaxRange, float VerticalMinRange,
                  float VerticalMaxRange) {
    const float factor = LevelFactor(SessionOf(GetEngine()).currentLevel, speedPerLevelMultiplier);
    speedHor = GetRandom().Range(HorizontalMinRange, HorizontalMaxRange) * factor;
    speedVert = GetRandom().Range(VerticalMinRange, VerticalMaxRange) * factor;
    setHorizontalRandDir(dirHor);
    setVerticalRandDir(dirVert);
    toChangeVert = false;
}

void Fish::setHorizontalRandDir(Vec2& direction) {
    // A fish faces left by being turned about y; it always swims the way it faces.
    direction = Object().EulerAngles().y == 180.0f ? Vec2{-1.0f, 0.0f} : Vec2{1.0f, 0.0f};
}

void Fish::move() {
    AnglerState& angler = AnglerOf(GetEngine());
    if (isCatched) {
        const std::string& bearAnimation = angler.BearAnimationName();
        if (bearAnimation.find("pull_") != std::string::npos) {
            Object().SetPosition({angler.hookPosition.x + dX, angler.hookPosition.y + dY, 0.0f});
            return;
        }
        if (bearAnimation == "catch" && !isChangedScaleRotation) {
            if (audioPlaySoundGameEvent)
                audioPlaySoundGameEvent->Raise(fishStar);
            StartSequence(changeScaleRotation());
            StartSequence(throwStar());
        }
        return;
    }
    checkBordersHorizontal(minHorBorder, maxHorBorder);
    if (!Object().ActiveInHierarchy())
        return; // it swam off the sea for good
    checkBordersVertical(minVertBorder, maxVertBorder);
    changeVerticalDir(toChangeVert);
    translation(dirHor, dirVert, speedHor, speedVert);
}

void Fish::checkBordersHorizontal(float min, float max) {
    SessionState& session = SessionOf(GetEngine());
    const float x = Object().Position().x;
    const float w = HalfWidth();
    if (x >= w * max * 1.25f || x <= w * min * 1.25f) {
        Object().SetActive(false);
        session.activeFishes -= 1;
    }
}

void Fish::OnTriggerEnter(Collider& other) {
    AnglerState& angler = AnglerOf(GetEngine());
    if (!other.Object().CompareTag("Hook"))
        return;
    // The hook holds one creature at a time: the first to touch it wins.
    if (angler.hasFish)
        return;
    isCatched = true;
    angler.rodState = FRodStates::HookUp;
    if (audioPlayLoopSoundGameEvent)
        audioPlayLoopSoundGameEvent->Raise(upLong);
    angler.hasFish = true;
    angler.fishType = static_cast<int>(fishType);
    const Vec3 p = Object().Position();
    dX = p.x - angler.hookPosition.x;
    dY = p.y - angler.hookPosition.y;
    angler.bearState = bearStates::SmallFishPull;
    if (animation)
        animation->AnimationState().SetAnimation(0, "catch", true);
}

TimedSequence Fish::changeScaleRotation() {
    SessionState& session = SessionOf(GetEngine());
    AnglerState& angler = AnglerOf(GetEngine());
    isChangedScaleRotation = true;
    bool halfWayDone = false;
    SceneObject& self = Object();
    const Quaternion startRotation = self.LocalRotation();
    const Quaternion endRotation = Quaternion::Euler(0.0f, self.EulerAngles().y, 180.0f);
    const Vec3 startScale = self.LocalScale();
    const Vec3 endScale{0.5f * startScale.x, 0.5f * startScale.y, startScale.z};
    float elapsed = 0.0f;
    float z = self.Position().z;
    while (elapsed <= kThrowSeconds) {
        if (!halfWayDone && elapsed >= 0.5f * kThrowSeconds) {
            halfWayDone = true;
            dX = 0.0f;
            dY = 0.0f;
            z = 10.0f;
            if (animation) {
                animation->SetSortingLayer("Default");
                animation->SetSortingOrder(2);
            }
        }
        const float t = std::clamp(elapsed / kThrowSeconds, 0.0f, 1.0f);
        self.SetLocalScale(Lerp(startScale, endScale, t));
        self.SetLocalRotation(Quaternion::Nlerp(startRotation, endRotation, t));
        self.SetPosition({angler.throwBonePosition.x + dX, angler.throwBonePosition.y + dY, z});
        elapsed += GetTime().DeltaTime();
        co_await Wait::NextFrame();
    }
    if (audioPlaySoundGameEvent)
        audioPlaySoundGameEvent->Raise(bucket);
    // This is the moment the fish counts toward the level's goal.
    session.fishesCurrent += 1;
    if (animation) {
        animation->SetSortingLayer("Timed");
        animation->SetSortingOrder(0);
    }
    StartSequence(turnOff());
}

TimedSequence Fish::throwStar() {
    AnglerState& angler = AnglerOf(GetEngine());
    if (!star)
        co_return;
    star->SetActive(true);
    const Vec3 from = Object().Position();
    const Vec3 to = angler.uiStarPosition;
    const Vec3 startScale = star->LocalScale();
    const Vec3 endScale{0.75f * startScale.x, 0.75f * startScale.y, startScale.z};
    const Quaternion startRotation = Object().Rotation();
    const Vec3 facing = Object().EulerAngles();
    const Quaternion endRotation = Quaternion::Euler(facing.x, facing.y, setStarRotation(facing.y, 0.0f));
    float elapsed = 0.0f;
    while (elapsed <= kStarSeconds) {
        const float t = std::clamp(elapsed, 0.0f, 1.0f);
        star->SetLocalScale(Lerp(startScale, endScale, t));
        star->SetPosition(Lerp(from, to, t));
        star->SetLocalRotation(Quaternion::Nlerp(startRotation, endRotation, t));
        elapsed += GetTime().DeltaTime();
        co_await Wait::NextFrame();
    }
    star->SetActive(false);
}

TimedSequence Fish::turnOff() {
    SessionState& session = SessionOf(GetEngine());
    float elapsed = 0.0f;
    while (elapsed <= kTurnOffSeconds) {
        elapsed += GetTime().DeltaTime();
        co_await Wait::NextFrame();
    }
    if (auto* collider = Object().GetComponent<Collider>())
        collider->SetEnabled(false);
    session.activeFishes -= 1;
    Object().SetActive(false);
}

} // namespace reelbay
