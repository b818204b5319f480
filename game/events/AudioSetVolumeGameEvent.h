#pragma once

#include "game/events/GameEvent.h"

namespace reelbay {

// A volume channel: the raise carries a volume in [0, 1] and two flags whose meaning belongs
// to the receiver (fade: change gradually; incr: the fade rises rather than falls).
class AudioSetVolumeGameEvent : public GameEvent {
public:
    using GameEvent::Raise;
    // Throw std::out_of_range for a volume outside [0, 1]; a rejected raise stores nothing
    // and calls nobody.
    void Raise(float newVolume, bool newFade, bool newIncr);
    // The same with both flags false.
    void Raise(float newVolume);

    float Volume() const { return volume; }
    bool Fade() const { return fade; }
    bool Incr() const { return incr; }

private:
    static void Validate(float value);

    float volume = 0.0f;
    bool fade = false;
    bool incr = false;
};

} // namespace reelbay
