#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"

#include <string_view>

namespace reelbay {

class AudioPlaySoundGameEvent;
class CircleCollider;
class Fader;
class SceneObject;
class SelectLevelHorizontalScrolling;

// One level star on the map. Tapping a star of a level below the highest reached one replays
// that level; the highest is started through the map bear, later ones are locked.
class SelectStar : public Component {
public:
    // Star objects are named with this 11-character prefix followed by the level number.
    static constexpr std::string_view kNamePrefix = "SelectStar_";

    // Designer-set.
    AudioPlaySoundGameEvent* audioPlaySoundGameEvent = nullptr;
    SoundClipPtr selectStarBear;
    SelectLevelHorizontalScrolling* selectLevelHorizontalScrolling = nullptr;
    Fader* fader = nullptr;
    SceneObject* controller = nullptr;
    CircleCollider* collider = nullptr;

    // Set by the component.
    bool isSelected = false;
    int name = 0; // the star's level number; 0 when the object's name carries none

    // The level number written after the prefix, or 0 when there is none.
    static int LevelFromObjectName(std::string_view objectName);

protected:
    void Start() override;
    void OnPointerUpAsButton() override;
};

} // namespace reelbay
