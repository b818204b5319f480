#pragma once

#include "engine/animation/AnimationTrackEntry.h"
#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/TimedSequence.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "game/angler/BearStates.h"

#include <memory>
#include <string>
#include <string_view>

namespace reelbay {

class AnglerHost;
class AudioPlaySoundGameEvent;
class CameraWorldspaceCoordinates;
class Character;
class CharactersShopItems;
class GameEvent;
class SceneObject;
class SkeletonAnimator;
class SpriteRenderer;

// The angler: a skeletal-animated bear in a boat, driven by the state machine in bearState
// (AnglerState, which it owns with the rod; others ask through the requests below).
// Every frame it acts on the state (or starts the matching catch sequence, which sets the
// state back to Waiting first so it starts once), then lets the boat drift.
class Bear : public Component {
public:
    // Designer references.
    CameraWorldspaceCoordinates* cameraWorldspaceCoordinates = nullptr;
    ComponentRef<CharactersShopItems> charactersShopItems;
    AudioPlaySoundGameEvent* audioPlaySoundGameEvent = nullptr;
    AudioPlaySoundGameEvent* audioPlayLoopSoundGameEvent = nullptr;
    GameEvent* audioStopLoopGameEvent = nullptr;
    SoundClipPtr can;      // pulling out rubbish
    SoundClipPtr skat;     // the skate's shock
    SoundClipPtr downLong; // the line running
    AnglerHost* controller = nullptr;
    ComponentRef<SpriteRenderer> hook; // drawn in front of or behind the bear during some pulls

    // Kept by the bear.
    Vec2 boatDirection{1, 0};
    float horTimer = 0.0f;
    bool toChangeHor = false;
    bool isFollowing = false;

    // Shows the selected character's selected skin, restarting the skeleton.
    void UpdateBearSkin();

    void checkBordersHorizontal(float min, float max);
    void changeHorizontalDir(bool toChangeHorizontal);
    void setHorizontalRandDir(Vec2& direction);
    // False while a dragging creature still swims toward the boat's side of the line.
    static bool comparePositions(const Engine& engine);

    // Requests and notices, on the game running on `engine`.
    // The level is won: the bear celebrates.
    static void RequestCelebrate(const Engine& engine);
    // A dragging creature pulls the boat along `direction` (x is -1, 0 or 1).
    static void NotifyPulledToward(const Engine& engine, Vec3 direction);
    // After a drag the bear shakes it off and rests: taken once it is back to Waiting. True
    // when taken.
    static bool RequestRestAfterDrag(const Engine& engine);
    // The bear as at the start of a level, resting in its setup pose.
    static void ResetForLevel(const Engine& engine);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    const Character* SelectedCharacter() const;
    // Sets `name` on track 0 and keeps the entry in `animation`.
    void Set(std::string_view name, bool loop);
    void Raise(AudioPlaySoundGameEvent* channel, const SoundClipPtr& clip);
    void Dispatch();
    void idle();
    void swim();

    TimedSequence throwHook();
    TimedSequence smallFishPull();
    TimedSequence mediumFishPull();
    TimedSequence bigFishPull();
    TimedSequence fishPull(std::string pullAnimation);
    TimedSequence secondaryFishPull();
    TimedSequence throwToBucket();
    TimedSequence setHook();
    TimedSequence getShocked();
    TimedSequence followFish();
    TimedSequence happyBear();
};

} // namespace reelbay
