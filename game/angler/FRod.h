#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/core/ObjectRef.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "game/angler/FRodStates.h"
#include "game/shared/SceneSecondaryFishType.h"

#include <string_view>
#include <vector>

namespace reelbay {

class AudioPlaySoundGameEvent;
class CameraWorldspaceCoordinates;
class Collider;
class Engine;
class GameEvent;
class AnglerHost;
class SceneObject;
class SkeletonAnimator;
class SpriteRenderer;

// The fishing rod: turns a tap into a throw, lowers the hook on its rope and reels it in.
// With the bear it owns the angler's state (AnglerState): whatever touches the hook tells the
// rod through the notices below, and the rod moves both machines by its own rules. It runs
// after every update, so it sees the states the bear, the creatures and the sequences left
// this frame.
//
// The rope is a sprite hanging from its top along local -y; its local y-scale is its length
// in rope units (a world distance d is d x 3.75 rope units), and `endNode`, a child at its
// far end, is where the hook hangs.
class FRod : public Component {
public:
    static constexpr float kRopeUnitsPerWorldUnit = 3.75f;
    static constexpr float kSpeedFactor = 1.15f;

    // Designer references and values.
    CameraWorldspaceCoordinates* cameraWorldspaceCoordinates = nullptr;
    AudioPlaySoundGameEvent* audioPlayLoopSoundGameEvent = nullptr;
    GameEvent* audioStopLoopGameEvent = nullptr;
    SoundClipPtr downLong;                            // the line running out
    SoundClipPtr upLong;                              // the line reeling in
    ComponentRef<SkeletonAnimator> skeletonAnimation; // bones "anchor" (rod tip) and "fish_bone"
    ObjectRef hook;
    ObjectRef rope;
    ObjectRef endNode;
    ComponentRef<Collider> collider;             // the hook's trigger, tagged "Hook"
    ComponentRef<SpriteRenderer> spriteRenderer; // the hook's sprite
    ObjectRef StarPosition;                      // the star counter of the game screen, in the world
    float fishingSpeed = 1.0f;                   // rope units per second, before kSpeedFactor
    AnglerHost* controller = nullptr;
    std::vector<Vec2> hooksOffset; // rod tip offset per boat

    // The target rope length of the current throw, in rope units.
    float distance = 0.0f;

    // Radians to degrees, with pi as the nearest single-precision value.
    static double toDegrees(double angrad);

    // A tap at `screenPoint` asks for a throw there: taken while the line is in, the bear
    // rests, the game plays and the tap is on the water. True when taken.
    bool RequestThrow(Vec2 screenPoint);

    // Notices and requests from what touches the hook, on the game running on `engine`.
    // A fish bit: taken unless the hook holds something already. True when taken.
    static bool NotifyFishHooked(const Engine& engine, int fishType);
    // A creature touched the hook: taken unless the hook holds something already; what the
    // bear and the rod do next goes by its kind. True when taken.
    static bool NotifyCreatureHooked(const Engine& engine, SceneSecondaryFishType kind);
    // The dragging creature on the line got going: the rod follows it.
    static void NotifyCreatureDrags(const Engine& engine);
    // The dragging creature let go: the line comes in empty.
    static void NotifyCreatureLetGo(const Engine& engine);
    // What the hook held is off it (the bear holds it up, or it got away).
    static void NotifyHookEmptied(const Engine& engine);
    // Something cut the hook off the line: the rod shows none until the bear fits a new one.
    static void NotifyHookCut(const Engine& engine);
    // The line comes in, whatever it was doing.
    static void RequestReel(const Engine& engine);
    // The rod as at the start of a level: line in, a hook on, nothing on it.
    static void ResetForLevel(const Engine& engine);

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    void thrown();
    void hookDown();
    void hookUp();
    void followFish();
    void setHookPosition();
    void getAnchor();
    void getThrowBone();
    void getTapDistance();
    void getFishDistance();
    float getAngleToFish(float pX, float pY) const;
    void scaleRope(float dist, float speed, float scale);
    bool checkBorders(Vec2 screenPoint) const;

    // Skeleton-space bone position through this object's scale and position.
    Vec2 BoneInWorld(std::string_view bone) const;
    void RotateAboutZ(SceneObject& object, float degrees);
    void SetCollider(bool on);
    float RopeLength() const;
    Vec2 HookOffset() const;
};

} // namespace reelbay
