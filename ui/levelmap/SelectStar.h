#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/core/ObjectRef.h"
#include "engine/effects/EffectOwner.h"
#include "engine/effects/Tweens.h"

#include <string_view>

namespace reelbay {

class AudioPlaySoundGameEvent;
class CircleCollider;
class Engine;
class Fader;
class SceneObject;
class SelectLevelHorizontalScrolling;

// One level star on the map. Tapping a reached star plays its level: the current one (the
// highest reached, drawn above the map bear's boat) starts it as the boat does, earlier ones
// replay theirs. A locked star refuses with a shake and a "no" sound.
class SelectStar : public Component {
public:
    // Star objects are named with this 11-character prefix followed by the level number.
    static constexpr std::string_view kNamePrefix = "SelectStar_";

    // Designer-set.
    AudioPlaySoundGameEvent* audioPlaySoundGameEvent = nullptr;
    SoundClipPtr selectStarBear;
    SoundClipPtr refuseSound; // a tap on a locked star
    ComponentRef<SelectLevelHorizontalScrolling> selectLevelHorizontalScrolling;
    ComponentRef<Fader> fader;
    ObjectRef controller;
    ComponentRef<CircleCollider> collider;
    ObjectRef face;                     // what the refusal shakes; none: the star itself
    float refusedShakeDistance = 0.08f; // world units of the first swing
    float refusedShakeDuration = 0.3f;  // seconds of the whole shake

    // Set by the component.
    bool isSelected = false;
    int name = 0; // the star's level number; 0 when the object's name carries none

    // The level number written after the prefix, or 0 when there is none.
    static int LevelFromObjectName(std::string_view objectName);

    // Whether a tap on the star is taken now: the map is the live screen, not held, and no
    // other map action is under way. (A drag released over the star is still no tap.)
    bool TakesTaps() const;
    bool IsShaking() const;
    // The map takes taps on what stands on it: it is the live screen, not held or gliding
    // (`scroller` may be null), and the map bear is not sailing to a new star.
    static bool MapTakesTaps(const Engine& engine, const SelectLevelHorizontalScrolling* scroller);

protected:
    void Start() override;
    void OnPointerUpAsButton() override;

private:
    void StartLevel();
    void Refuse();

    EffectOwner effects;
    TweenHandle shake;
    float shakeRestX = 0.0f;
};

} // namespace reelbay
