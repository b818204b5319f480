#pragma once

#include "engine/audio/AudioChannel.h"
#include "engine/core/Component.h"
#include "engine/core/TimedSequence.h"

namespace reelbay {

class AudioPlaySoundGameEvent;
class AudioSetVolumeGameEvent;
class SoundState;

// The one component that makes sound. Nobody calls it directly: listeners on the sound and
// volume channels call these operations with the channel itself, and the operation reads the
// clip or volume that the raiser left there. The music setting mutes the two music channels
// and the sounds setting the others, without touching the channels' own volumes; with both
// off the mixer's master volume is 0 as well.
class AudioController : public Component {
public:
    // Every music fade lasts this long, in scaled seconds.
    static constexpr float kFadeDuration = 1.5f;
    // The loudest each music channel plays at, and where channel 1 rests while dimmed.
    static constexpr float kMusic1Volume = 1.0f;
    static constexpr float kMusic1DimmedVolume = 0.5f;
    static constexpr float kMusic2Volume = 0.4f;
    // The line sound's level whenever it is heard; a pause silences it.
    static constexpr float kLoopVolume = 0.5f;

    // Designer-set.
    SoundState* soundState = nullptr; // the sounds
    SoundState* musicState = nullptr; // the music; null: it follows the sounds
    AudioChannel* sound = nullptr;
    AudioChannel* music1 = nullptr;
    AudioChannel* music2 = nullptr;
    AudioChannel* soundLoop = nullptr;
    SoundClipPtr mainMenu;  // what PlayMusic2 puts on music2
    SoundClipPtr gameMusic; // what PlayMusic1 puts on music1

    // Applies both settings; `state` is the one that changed.
    void UpdateSoundState(SoundState* state);
    void PlaySound(AudioPlaySoundGameEvent* audioPlaySoundGameEvent);
    void PlayLoopSound(AudioPlaySoundGameEvent* audioPlaySoundGameEvent);
    void SetVolumeLoop(AudioSetVolumeGameEvent* audioSetVolumeGameEvent);
    void SetMusic1Volume(AudioSetVolumeGameEvent* audioSetVolumeGameEvent);
    void SetMusic2Volume(AudioSetVolumeGameEvent* audioSetVolumeGameEvent);
    void StopLoop();
    void PlayMusic1();
    void PlayMusic2();

protected:
    void Awake() override;

private:
    TimedSequence PlayMusic1Coroutine();
    TimedSequence PlayMusic2Coroutine();
    TimedSequence FadeInMusic1Coroutine();
    TimedSequence FadeOutMusic1Coroutine();
    float FrameTime() const;
};

} // namespace reelbay
