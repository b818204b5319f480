#pragma once

#include "engine/audio/Mixer.h"

#include <string>

namespace reelbay {

// The game's sound player: a clip, a volume and a repeat flag over one channel of a mixer.
// It opens its channel when constructed and closes it when destroyed, so the mixer must
// outlive it. Not copyable or movable: the channel belongs to this one object.
//
// - SetClip and SetLoop take effect at the next Play; what already plays goes on.
// - SetVolume (clamped to 0..1) reaches the mixer at once, also while playing.
// - Play starts the clip from its beginning, replacing what the channel played.
// - PlayOneShot lays a clip over the channel at volume × volumeScale without touching the
//   channel's own clip or its clip setting.
// - Stop silences the channel's clip and its one-shots.
// - SetMuted silences the channel (its clip and one-shots) while keeping its volume, so fades
//   go on and unmuting brings it back at the volume it has reached.
// - Play or PlayOneShot without a clip logs one line and does nothing else.
class AudioChannel {
public:
    explicit AudioChannel(Mixer& mixer, std::string name = "channel");
    ~AudioChannel();
    AudioChannel(const AudioChannel&) = delete;
    AudioChannel& operator=(const AudioChannel&) = delete;

    const SoundClipPtr& Clip() const { return clip; }
    void SetClip(SoundClipPtr newClip) { clip = std::move(newClip); }
    float Volume() const { return volume; }
    void SetVolume(float newVolume);
    bool Muted() const { return muted; }
    void SetMuted(bool mute);
    bool Loop() const { return loop; }
    void SetLoop(bool repeat) { loop = repeat; }

    void Play();
    void PlayOneShot(SoundClipPtr oneShot, float volumeScale = 1.0f);
    void Stop();
    bool IsPlaying() const;

    ChannelId Id() const { return id; }
    const std::string& Name() const { return name; }

private:
    Mixer& mixer;
    std::string name;
    ChannelId id;
    SoundClipPtr clip;
    float volume = 1.0f;
    bool loop = false;
    bool muted = false;
};

} // namespace reelbay
