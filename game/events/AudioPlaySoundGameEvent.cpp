/*
 * Stores the clip before raising, so listeners already read the new one.
 */
#include "game/events/AudioPlaySoundGameEvent.h"

namespace reelbay {

void AudioPlaySoundGameEvent::Raise(SoundClipPtr clip) {
    audioClip = std::move(clip);
    GameEvent::Raise();
}

} // namespace reelbay
