#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"

#include <string>

namespace reelbay {

class AudioPlaySoundGameEvent;
class SkeletonAnimator;

// A decoration of the play screen (a starfish, a shell) that wiggles and chimes when tapped.
class GameInteractableObject : public Component {
public:
    AudioPlaySoundGameEvent* audioPlaySoundGame = nullptr;
    SoundClipPtr starAndShell;
    std::string tapAnimationName = "tap";
    std::string idleAnimationName = "idle";
    ComponentRef<SkeletonAnimator> animation;
    bool isTapped = false;

protected:
    void OnPointerUpAsButton() override;
    void OnDisable() override;

private:
    TimedSequence Tapped();
};

} // namespace reelbay
