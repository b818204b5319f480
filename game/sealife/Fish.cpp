/*
 * Takes a fish from its first swim to the bucket. Start draws the speeds and LateUpdate runs move:
 * a free fish checks its borders, redraws directions, reacts to the hook, keeps with its school
 * and eases its speeds before it is moved. Once the hook's trigger sets isCatched, it follows the
 * hook until the throw starts two sequences, one for the fish and one for its star. The session's
 * counters are shared with other code: the goal count rises at the bucket, the active count falls
 * when the fish leaves.
 */
#include "game/sealife/Fish.h"

#include "engine/animation/SkeletonAnimator.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Camera.h"
#include "engine/core/Collider.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "game/angler/AnglerState.h"
#include "game/angler/Bear.h"
#include "game/angler/FRod.h"
#include "game/events/AudioPlaySoundGameEvent.h"
#include "game/session/GameState.h"
#include "game/shared/CameraWorldspaceCoordinates.h"
#include "game/shared/SessionState.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace reelbay {

namespace {

Vec3 Lerp(const Vec3& a, const Vec3& b, float t) {
    return a + (b - a) * t;
}

// Moves `value` toward `target` by the share `rate` × dt of the way, as a first-order ease.
float EaseToward(float value, float target, float rate, float dt) {
    // The share is capped at 1 so that a long frame lands on the target instead of passing it. At
    // rate 10, a frame of 0.02 s covers a fifth of the gap, while 0.2 s would give 2 and is cut to
    // 1.
    return value + (target - value) * std::min(1.0f, rate * dt);
}

} // namespace

float Fish::setStarRotation(float yRotation, float /*dir*/) {
    return yRotation == 180.0f ? -180.0f : 180.0f;
}

// Speed grows in whole steps: with a multiplier of 10, levels 1 to 9 give 1, level 10 gives 2 and
// level 25 gives 3.
float Fish::LevelFactor(int level, int32_t multiplier) {
    if (multiplier == 0)
        return 1.0f;
    return 1.0f + static_cast<float>(level / multiplier);
}

void Fish::Start() {
    setVar(horMinSpeed, horMaxSpeed, vertMinSpeed, vertMaxSpeed);
}

void Fish::LateUpdate() {
    move();
}

// The heading is read from the object's rotation, so the fish must be turned the right way before
// Start. It begins at its full drawn speed, with no easing in from zero.
void Fish::setVar(float HorizontalMinRange, float HorizontalMaxRange, float VerticalMinRange,
                  float VerticalMaxRange) {
    const float factor = LevelFactor(SessionOf(GetEngine()).currentLevel, speedPerLevelMultiplier);
    speedHor = GetRandom().Range(HorizontalMinRange, HorizontalMaxRange) * factor;
    speedVert = GetRandom().Range(VerticalMinRange, VerticalMaxRange) * factor;
    setHorizontalRandDir(dirHor);
    setVerticalRandDir(dirVert);
    toChangeVert = false;
    swimSpeed = speedHor;
    targetSpeed = speedHor;
}

// The comparison is exact: any yaw other than 180 counts as facing right.
bool Fish::FacesLeft() const {
    return Object().EulerAngles().y == 180.0f;
}

// Rotation and dirHor change together here, otherwise the fish would swim backwards.
void Fish::Face(bool left) {
    Object().SetLocalEulerAngles({0.0f, left ? 180.0f : 0.0f, 0.0f});
    setHorizontalRandDir(dirHor);
}

void Fish::changeHorizontalDir(bool toChangeHorizontal) {
    if (!DirectionTimerDue(horTimer, changeHorTimer, GetTime().DeltaTime(), toChangeHorizontal))
        return;
    targetSpeed = speedHor * GetRandom().Range(kCruiseMin, kCruiseMax);
    // Schoolmates turn with their leader, not on their own.
    if (turnChance <= 0.0f || InSchool() || turning || dartTimer > 0.0f)
        return;
    const bool onScreen = std::fabs(Object().Position().x) < kTurnInsideShare * HalfWidth();
    if (GetRandom().Value() < turnChance && onScreen)
        turning = true;
}

// Leaving first keeps a fish in one leader's list at most. It also releases any fish that were
// following this one.
void Fish::JoinSchool(Fish& leader, Vec2 offset) {
    LeaveSchool();
    schoolLeader = &leader;
    schoolOffset = offset;
    leader.schoolmates.push_back(this);
}

// Undoes both sides of the link: followers lose their leader, and this fish is taken off its own
// leader's list. Followers that no longer exist are skipped. A second call finds nothing to do, so
// disabling and then destroying a fish is fine.
void Fish::LeaveSchool() {
    for (const ComponentRef<Fish>& mate : schoolmates)
        if (Fish* fish = mate.Get())
            fish->schoolLeader = nullptr;
    schoolmates.clear();
    if (schoolLeader) {
        auto& mates = schoolLeader->schoolmates;
        mates.erase(std::remove(mates.begin(), mates.end(), this), mates.end());
        schoolLeader = nullptr;
    }
}

void Fish::OnDisable() {
    LeaveSchool();
}

void Fish::OnDestroy() {
    LeaveSchool();
}

void Fish::WatchTheHook() {
    const AnglerState& angler = AnglerOf(GetEngine());
    // A hook counts while it sinks, or while it rises empty; one that already carries a fish
    // startles nobody.
    const bool hookInWater =
        angler.rodState == FRodStates::HookDown || (angler.rodState == FRodStates::HookUp && !angler.hasFish);
    const Vec2 at = Object().Position().xy();
    const Vec2 toHook = angler.hookPosition - at;
    const bool near = hookInWater && dartRadius > 0.0f && toHook.Length() < dartRadius;
    // One chance to be startled each time the hook comes close. A hook thrown somewhere else
    // always startles it, and a startled fish shies away from the hook: only a throw aimed at
    // a fish catches it, never one that happens to pass by.
    if (near && !hookNear && dartTimer <= 0.0f) {
        const Vec2 aim = GetCamera().ScreenToWorld(angler.tapPosition).xy();
        const bool aimedAt = (aim - at).Length() < dartRadius;
        if (!aimedAt || GetRandom().Value() < dartChance) {
            // A positive product means the hook lies the way the fish swims: facing right at x = 1
            // with the hook at x = 2 gives 1, so it turns. A hook behind it needs no turn.
            if (toHook.x * dirHor.x > 0.0f)
                Face(!FacesLeft()); // the hook is ahead: flick round
            turning = false;
            dartTimer = kDartSeconds;
            shy = !aimedAt;
            dirVert = {0.0f, toHook.y > 0.0f ? -1.0f : 1.0f};
        }
    }
    if (dartTimer <= 0.0f)
        shy = false;
    // Stored last, so the test above sees the previous frame's value and fires only on the hook's
    // approach. A hook that comes close during a dart is recorded as well, and gives no new chance
    // until it has left the radius.
    hookNear = near;
}

void Fish::KeepWithSchool() {
    const Fish& leader = *schoolLeader;
    const Vec2 at = Object().Position().xy();
    // The x offset is mirrored with the leader's heading. With an offset of -0.5 and the leader at
    // x = 2, the place is 1.5 when it faces right and 2.5 when it faces left, behind it both
    // times.
    const Vec2 place =
        leader.Object().Position().xy() + Vec2{schoolOffset.x * leader.dirHor.x, schoolOffset.y};
    if ((place - at).Length() > kSchoolLeaveDistance) {
        LeaveSchool();
        return;
    }
    if (dartTimer > 0.0f)
        return;
    if (leader.FacesLeft() != FacesLeft())
        turning = true;
    // The gap is measured along the fish's own heading. Beside a leader swimming at 2, a place 0.5
    // ahead gives 2.4 and one 0.5 behind gives 1.6. The lower limit of 0 lets it wait but never
    // swim backwards.
    if (!turning)
        targetSpeed = std::clamp(leader.swimSpeed + kSchoolPull * (place.x - at.x) * dirHor.x, 0.0f,
                                 kDartSpeedShare * speedHor);
}

void Fish::Ease() {
    const float dt = GetTime().DeltaTime();
    // A dart overrides everything else, including the pull of the school, until its time runs out.
    if (dartTimer > 0.0f) {
        dartTimer -= dt;
        swimSpeed = EaseToward(swimSpeed, kDartSpeedShare * speedHor, kDartEaseRate, dt);
        vertVelocity = EaseToward(vertVelocity, dirVert.y * kDartSpeedShare * speedVert, kDartEaseRate, dt);
        return;
    }
    if (turning) {
        swimSpeed = EaseToward(swimSpeed, 0.0f, kTurnEaseRate, dt);
        // Easing only approaches zero, so a small threshold stands for stopped: a fish with a
        // drawn speed of 2 flips at 0.2 or below. From the next frame it speeds up again.
        if (swimSpeed <= kTurnedAtShare * speedHor) {
            Face(!FacesLeft());
            turning = false;
        }
    } else {
        swimSpeed = EaseToward(swimSpeed, targetSpeed, kEaseRate, dt);
    }
    float vertTarget = dirVert.y * speedVert;
    if (schoolLeader) {
        const float placeY = schoolLeader->Object().Position().y + schoolOffset.y;
        const float most = std::max(speedVert, kSchoolMinVertSpeed);
        // The target shrinks with the distance, so the fish settles at its height: 0.25 too low
        // gives 0.2 upward. For larger gaps the limit takes over.
        vertTarget = std::clamp(kSchoolPull * (placeY - Object().Position().y), -most, most);
    }
    vertVelocity = EaseToward(vertVelocity, vertTarget, kEaseRate, dt);
}

void Fish::setHorizontalRandDir(Vec2& direction) {
    // A fish faces left by being turned about y; it always swims the way it faces.
    direction = Object().EulerAngles().y == 180.0f ? Vec2{-1.0f, 0.0f} : Vec2{1.0f, 0.0f};
}

void Fish::move() {
    const AnglerState& angler = AnglerOf(GetEngine());
    if (isCatched) {
        if (angler.BearPullsFish()) {
            Object().SetPosition({angler.hookPosition.x + dX, angler.hookPosition.y + dY, 0.0f});
            return;
        }
        // changeScaleRotation sets the flag at its start, which keeps later frames from starting
        // the throw again.
        if (angler.BearThrowsToBucket() && !isChangedScaleRotation) {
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
    changeHorizontalDir(toChangeHor);
    WatchTheHook();
    // Comes after the redraw, so that the leader's pace replaces the cruising speed just drawn,
    // and before Ease, which works toward the result.
    if (schoolLeader)
        KeepWithSchool();
    Ease();
    // The eased speeds are what it swims at: vertVelocity carries its own sign.
    translation(dirHor, Vec2{0.0f, 1.0f}, swimSpeed, vertVelocity);
}

void Fish::checkBordersHorizontal(float min, float max) {
    SessionState& session = SessionOf(GetEngine());
    const float x = Object().Position().x;
    const float w = HalfWidth();
    // The limits are shares of the half width plus a quarter: with a half width of 3 and shares of
    // -1 and 1, the fish is gone at -3.75 and 3.75. The left share has to be negative.
    if (x >= w * max * 1.25f || x <= w * min * 1.25f) {
        Object().SetActive(false);
        session.activeFishes -= 1;
    }
}

void Fish::OnTriggerEnter(Collider& other) {
    const AnglerState& angler = AnglerOf(GetEngine());
    if (!other.Object().CompareTag("Hook") || shy)
        return;
    // A refusal leaves the fish untouched and swimming, so nothing about its state may change
    // before this call.
    if (!FRod::NotifyFishHooked(GetEngine(), static_cast<int>(fishType)))
        return;
    isCatched = true;
    LeaveSchool();
    if (audioPlayLoopSoundGameEvent)
        audioPlayLoopSoundGameEvent->Raise(upLong);
    const Vec3 p = Object().Position();
    // Keeping the offset at the moment of the bite stops the fish from jumping onto the hook: a
    // fish at 1.2 and a hook at 1.0 give 0.2, which move adds back each frame.
    dX = p.x - angler.hookPosition.x;
    dY = p.y - angler.hookPosition.y;
    if (animation)
        animation->AnimationState().SetAnimation(0, "catch", true);
}

// Shrinks the fish to half its width and height and rolls it over while it follows the throw bone,
// whose position is read anew each frame. Start values are taken once, so the blend does not feed
// on its own results.
TimedSequence Fish::changeScaleRotation() {
    SessionState& session = SessionOf(GetEngine());
    const AnglerState& angler = AnglerOf(GetEngine());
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
        // From the middle of the throw, at 0.315 s, the fish drops its bite offset and sits
        // exactly on the bone, with a new depth and sorting order.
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
    const AnglerState& angler = AnglerOf(GetEngine());
    if (!star)
        co_return;
    star->SetActive(true);
    const Vec3 from = Object().Position();
    // Copied once, as is the starting point, so the star flies a straight line even if the fish or
    // the target moves meanwhile.
    const Vec3 to = angler.uiStarPosition;
    const Vec3 startScale = star->LocalScale();
    const Vec3 endScale{0.75f * startScale.x, 0.75f * startScale.y, startScale.z};
    const Quaternion startRotation = Object().Rotation();
    const Vec3 facing = Object().EulerAngles();
    const Quaternion endRotation = Quaternion::Euler(facing.x, facing.y, setStarRotation(facing.y, 0.0f));
    float elapsed = 0.0f;
    while (elapsed <= kStarSeconds) {
        // The elapsed time serves directly as the share because kStarSeconds is 1; another
        // duration would need a division here.
        const float t = std::clamp(elapsed, 0.0f, 1.0f);
        star->SetLocalScale(Lerp(startScale, endScale, t));
        star->SetPosition(Lerp(from, to, t));
        star->SetLocalRotation(Quaternion::Nlerp(startRotation, endRotation, t));
        elapsed += GetTime().DeltaTime();
        co_await Wait::NextFrame();
    }
    star->SetActive(false);
}

// Begins once the 0.63 s throw is over, so the fish stays active for about 1.63 s in all, longer
// than the star's flight of 1 s.
TimedSequence Fish::turnOff() {
    SessionState& session = SessionOf(GetEngine());
    float elapsed = 0.0f;
    while (elapsed <= kTurnOffSeconds) {
        elapsed += GetTime().DeltaTime();
        co_await Wait::NextFrame();
    }
    if (auto* collider = Object().GetComponent<Collider>())
        collider->SetEnabled(false);
    // A caught fish is taken off the count here and not at the borders, since move returns before
    // the border check once isCatched is set.
    session.activeFishes -= 1;
    Object().SetActive(false);
}

} // namespace reelbay
