#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/core/ObjectRef.h"

namespace reelbay {

class AudioPlaySoundGameEvent;
class BoxCollider;
class CharactersShopItems;
class Fader;
class SceneObject;
class SelectLevelHorizontalScrolling;
class SpriteRenderer;

// The small picture of the selected character in a boat, standing on the star of the highest
// reached level and pointing toward the next one. Tapping it starts that level; after the
// player wins it and chooses the next level, it sails on to the new star first.
class SelectLevelBear : public Component {
public:
    // Designer-set.
    ComponentRef<CharactersShopItems> charactersShopItems;
    AudioPlaySoundGameEvent* audioPlaySoundGameEvent = nullptr;
    SoundClipPtr boatMove;
    SoundClipPtr selectStarBear;
    ComponentRef<SpriteRenderer> spriteRenderer;
    ComponentRef<SelectLevelHorizontalScrolling> selectLevelHorizontalScrolling;
    ComponentRef<Fader> fader;
    ObjectRef controller;
    ObjectRef stars;
    ComponentRef<BoxCollider> collider;
    int maxLevelMap = 0; // the highest level, set from the level data

    // Set by the component.
    float angle = 0.0f; // current heading, degrees
    bool setBear = false;

    // The map picture's offset for the highest reached level, so the map opens near the bear.
    static float BackgroundOffsetFor(int maxLevel);
    // Heading from the map bear toward the point, in [0, 360].
    float getAngleToStar(float pX, float pY) const;
    // Whether a tap on the map bear is taken now: the map is the live screen and no other
    // map action (a sail, a level start) is under way.
    bool TakesTaps() const;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void UpdateSprite();
    void setPositionBear();
    void setPositionBackground();
    void ReAim();
    void Turn(float degrees);
    void PlaceAt(float x, float y);
    bool HasStar(int level) const;
    bool IsTapped() const;
    void StartLevel();
    TimedSequence Walk();
};

} // namespace reelbay
