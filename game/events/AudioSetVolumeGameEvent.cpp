/*
 * Checks the volume, stores it with both flags and only then raises, so listeners called back read
 * the new values.
 */
#include "game/events/AudioSetVolumeGameEvent.h"

#include <stdexcept>

namespace reelbay {

void AudioSetVolumeGameEvent::Validate(float value) {
    // Both ends are allowed: exactly 0 and exactly 1 pass.
    if (value < 0.0f)
        throw std::out_of_range("AudioSetVolumeGameEvent. Volume argument < 0.0");
    if (value > 1.0f)
        throw std::out_of_range("AudioSetVolumeGameEvent. Volume argument > 1.0");
}

void AudioSetVolumeGameEvent::Raise(float newVolume, bool newFade, bool newIncr) {
    Validate(newVolume);
    volume = newVolume;
    fade = newFade;
    incr = newIncr;
    GameEvent::Raise();
}

void AudioSetVolumeGameEvent::Raise(float newVolume) {
    Raise(newVolume, false, false);
}

} // namespace reelbay
