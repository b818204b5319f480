#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"

#include <string>

namespace reelbay {

class AudioPlaySoundGameEvent;
class SelectLevelHorizontalScrolling;
class SkeletonAnimator;

// A decoration of the level map (a lighthouse, a whale, gulls) that plays its tap animation
// and a sound when tapped. Releasing the finger over it at the end of a drag is no tap.
class InteractableObjects : public Component {
public:
    // Designer-set.
    AudioPlaySoundGameEvent* audioPlaySoundGame = nullptr;
    SoundClipPtr onTappedAudio;
    ComponentRef<SelectLevelHorizontalScrolling> selectLevelHorizontalScrolling;
    std::string idleAnimationName = "idle";
    std::string tapAnimationName = "tap";
    ComponentRef<SkeletonAnimator> animation;

    // Set by the component: a tap animation is playing.
    bool isTapped = false;

protected:
    void OnPointerUpAsButton() override;
    void OnDisable() override;

private:
    TimedSequence Tapped();
};

} // namespace reelbay
