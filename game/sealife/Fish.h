#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/core/ObjectRef.h"
#include "engine/math/Vec2.h"
#include "game/sealife/Swimmer.h"

#include <cstdint>
#include <vector>

namespace reelbay {

class AudioPlaySoundGameEvent;
class CameraWorldspaceCoordinates;
class SceneObject;
class SkeletonAnimator;

// A catchable fish: swims across its band, takes the hook, follows it up while the bear
// pulls, flies into the bucket with a star and counts toward the level's goal.
//
// How it swims: its speed eases toward a cruising speed that it varies now and then (a
// little above or below the speed drawn at the start), and its vertical drift eases toward
// the up, level or down it draws, so it glides instead of moving at one speed. At each
// horizontal redraw, while on screen, it may turn around: it slows to a stop, turns and
// speeds up again. A hook that comes close startles it into a dart away from the hook when
// the throw was aimed elsewhere (and then it will not bite), and may startle it when the
// throw was aimed at it. A small fish may be released with a few others of its kind as a loose school:
// they keep near their leader, turn when it turns, and swim on alone once it is gone.
class Fish : public Swimmer {
public:
    Fish() : Swimmer(Motion{2.0f, 3.0f, -0.8f, -0.2f, -1.1f, 1.1f, 0.1f, 0.3f, 0.5f, 1.0f}) {}

    enum class SceneFishType : int32_t {
        Small1 = 1,
        Small2,
        Small3,
        Small4,
        Medium1 = 5,
        Medium2,
        Medium3,
        Medium4,
        Big1 = 9,
        Big2,
        Big3,
        Big4,
        Huge1 = 13,
        Huge2,
        Huge3,
        Huge4,
        Huge5,
        Huge6,
        Huge7,
        Huge8,
    };
    // Stages of a fish's life; carried by the flags and the running sequences, never stored.
    enum class fishesState : int32_t { Swimming = 0, isPulled = 1, toBucket = 2, inBucket = 3 };

    static constexpr float kThrowSeconds = 0.63f;
    static constexpr float kStarSeconds = 1.0f;
    static constexpr float kTurnOffSeconds = 1.0f;
    // Cruising speed as a share of the speed drawn at the start, redrawn at each horizontal redraw.
    static constexpr float kCruiseMin = 0.75f;
    static constexpr float kCruiseMax = 1.25f;
    // How quickly speeds ease toward their targets (per second) while cruising, turning and darting.
    static constexpr float kEaseRate = 1.5f;
    static constexpr float kTurnEaseRate = 3.0f;
    static constexpr float kDartEaseRate = 10.0f;
    // Below this share of its drawn speed a turning fish has stopped and faces the other way.
    static constexpr float kTurnedAtShare = 0.1f;
    // Turns happen only this far inside the screen, so fish do not bounce at its edges.
    static constexpr float kTurnInsideShare = 0.75f;
    static constexpr float kDartSpeedShare = 2.5f;
    static constexpr float kDartSeconds = 0.6f;
    // A schoolmate steers toward its place beside the leader by this much per unit of distance
    // (per second), and swims on alone when it is farther than kSchoolLeaveDistance from it.
    static constexpr float kSchoolPull = 0.8f;
    static constexpr float kSchoolLeaveDistance = 2.5f;
    // Schoolmates may drift up or down at least this fast to keep their place.
    static constexpr float kSchoolMinVertSpeed = 0.3f;

    // Designer-set.
    SceneFishType fishType = SceneFishType::Small1;
    AudioPlaySoundGameEvent* audioPlaySoundGameEvent = nullptr;
    AudioPlaySoundGameEvent* audioPlayLoopSoundGameEvent = nullptr;
    SoundClipPtr fishStar;
    SoundClipPtr upLong;
    SoundClipPtr bucket;
    int32_t speedPerLevelMultiplier = 0;
    float turnChance = 0.0f; // chance to turn around at each horizontal redraw while on screen
    float dartRadius = 0.0f; // world units; a sinking hook this close may startle it (0: never)
    float dartChance = 0.0f; // chance that a hook aimed at it makes it dart when it comes that close
    int schoolMin = 1;       // fish released together with it, itself included
    int schoolMax = 1;

    // Designer-set.
    ComponentRef<SkeletonAnimator> animation;
    ObjectRef star;

    // Computed.
    float dX = 0.0f;
    float dY = 0.0f;
    bool isCatched = false;
    bool isChangedScaleRotation = false;
    float swimSpeed = 0.0f; // current speed along dirHor, easing toward targetSpeed
    float targetSpeed = 0.0f;
    float vertVelocity = 0.0f; // current vertical speed, signed, easing toward dirVert
    bool turning = false;      // slowing down to turn around
    float dartTimer = 0.0f;    // seconds of the dart still to go
    bool hookNear = false;     // the hook was within dartRadius last frame
    bool shy = false;          // darting from a hook thrown past it: it does not take that hook

    // The star's final roll: half a turn in the sense the fish faces.
    static float setStarRotation(float yRotation, float dir);
    // 1 + level / multiplier in integer arithmetic; a multiplier of 0 means no increase.
    static float LevelFactor(int level, int32_t multiplier);

    void setVar(float HorizontalMinRange, float HorizontalMaxRange, float VerticalMinRange,
                float VerticalMaxRange) override;
    void move() override;
    void checkBordersHorizontal(float min, float max) override;
    void setHorizontalRandDir(Vec2& direction) override;
    // A fish redraws its cruising speed and may turn around; it keeps the way it faces otherwise.
    void changeHorizontalDir(bool toChangeHorizontal) override;

    bool FacesLeft() const;
    bool InSchool() const { return schoolLeader != nullptr; }
    const Fish* SchoolLeader() const { return schoolLeader.Get(); }
    // Swims from now on beside `leader`, `offset` from it: x along the leader's heading, y up.
    void JoinSchool(Fish& leader, Vec2 offset);

protected:
    void Start() override;
    void LateUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void WatchTheHook();
    void KeepWithSchool();
    void Ease();
    void Face(bool left);
    // Lets the schoolmates swim on alone and leaves its own leader.
    void LeaveSchool();

    TimedSequence changeScaleRotation();
    TimedSequence throwStar();
    TimedSequence turnOff();

    ComponentRef<Fish> schoolLeader;
    Vec2 schoolOffset;
    std::vector<ComponentRef<Fish>> schoolmates;
};

} // namespace reelbay
