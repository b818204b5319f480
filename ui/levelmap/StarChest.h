#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/core/ObjectRef.h"
#include "engine/effects/EffectOwner.h"
#include "engine/effects/Tweens.h"

#include <array>
#include <string>

namespace reelbay {

class AudioPlaySoundGameEvent;
class BoxCollider;
class Engine;
class LevelStars;
class SceneObject;
class SelectLevelHorizontalScrolling;
class SpriteRenderer;
class StarChests;

// One star chest on the map. Closed, it shows how many stars are still to earn before it
// opens; once the total reaches it, it bobs for a tap, which lifts the lid with a burst, lets
// the reward fly out and pays it. A tap before that gets the "no" sound and a wobble; an opened
// chest stands with its lid up and takes no taps.
class StarChest : public Component {
public:
    static constexpr size_t kDigits = 3;

    // Designer-set.
    StarChests* starChests = nullptr;
    const LevelStars* levelStars = nullptr;
    int chest = 0; // from 1
    AudioPlaySoundGameEvent* audioPlaySoundGameEvent = nullptr;
    SoundClipPtr openSound;
    SoundClipPtr refuseSound;
    ComponentRef<SelectLevelHorizontalScrolling> selectLevelHorizontalScrolling;
    ComponentRef<BoxCollider> collider;
    ObjectRef face; // the chest's body, which bobs and wobbles, with the lid on it
    ObjectRef lid;
    ComponentRef<SpriteRenderer> bodySprite;
    ComponentRef<SpriteRenderer> lidSprite;
    std::array<ComponentRef<SpriteRenderer>, kDigits> digits; // the stars to go, left to right
    ComponentRef<SpriteRenderer> countStar;                   // a small star after them
    ObjectRef reward;                                         // what flies out
    ComponentRef<SpriteRenderer> rewardSprite;
    std::string coinsPicture = "ui_coin_pile";
    std::string burstEffect = "ui_shop_burst";

    // Makes a chest with all its parts under `parent` at `at` (local), named "StarChest<n>".
    static StarChest& AddTo(Engine& engine, SceneObject& parent, Vec3 at, int chest);

    // A tap is taken now: the map is the live screen and idle, and the chest is not open.
    bool TakesTaps() const;
    bool IsOpening() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnPointerUpAsButton() override;

private:
    void Dress();
    void Open();
    void Refuse();
    void SetLidOpen(float k);

    EffectOwner effects;
    TweenHandle bob;
    TweenHandle wobble;
    TweenHandle opening;
    unsigned shownStars = ~0u;
    unsigned shownChests = ~0u;
};

} // namespace reelbay
