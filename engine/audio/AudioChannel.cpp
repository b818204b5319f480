/*
 * Drives one mixer channel, opened on construction and closed on destruction, from a stored clip,
 * volume, loop flag and mute flag. The wanted volume is kept apart from the mute flag: the mixer
 * is sent 0 while muted, and the stored volume again on unmuting.
 */
#include "engine/audio/AudioChannel.h"

#include "engine/base/Log.h"

namespace reelbay {

// Members are initialised in declaration order, so the name is already filled when OpenChannel
// gets it.
AudioChannel::AudioChannel(Mixer& target, std::string channelName)
    : mixer(target), name(std::move(channelName)), id(target.OpenChannel(name)) {}

AudioChannel::~AudioChannel() {
    mixer.CloseChannel(id);
}

void AudioChannel::SetVolume(float newVolume) {
    volume = Mixer::ClampVolume(newVolume);
    mixer.SetVolume(id, muted ? 0.0f : volume);
}

void AudioChannel::SetMuted(bool mute) {
    muted = mute;
    mixer.SetVolume(id, muted ? 0.0f : volume);
}

void AudioChannel::Play() {
    if (!clip) {
        Log::Warn("AudioChannel '{}': Play with no clip set, nothing played", name);
        return;
    }
    mixer.Play(id, clip, muted ? 0.0f : volume, loop);
}

void AudioChannel::PlayOneShot(SoundClipPtr oneShot, float volumeScale) {
    if (!oneShot) {
        Log::Warn("AudioChannel '{}': PlayOneShot with no clip, nothing played", name);
        return;
    }
    mixer.PlayOneShot(id, std::move(oneShot), volumeScale);
}

void AudioChannel::Stop() {
    mixer.Stop(id);
}

bool AudioChannel::IsPlaying() const {
    return mixer.IsPlaying(id);
}

} // namespace reelbay
