#pragma once

#include "engine/audio/SoundClip.h"
#include "game/events/GameEvent.h"

namespace reelbay {

// A sound channel: the raise carries a clip, and the receiver reads it back from the channel.
class AudioPlaySoundGameEvent : public GameEvent {
public:
    using GameEvent::Raise;
    // Stores the clip, then raises.
    void Raise(SoundClipPtr clip);

    // The clip of the latest raise.
    const SoundClipPtr& AudioClip() const { return audioClip; }

private:
    SoundClipPtr audioClip;
};

} // namespace reelbay
