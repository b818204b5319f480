#pragma once

#include "engine/audio/MasterBus.h"
#include "engine/audio/Mixer.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace reelbay {

// A mixer that plays into memory instead of a sound card: every Advance mixes that much real
// time of what is sounding into the recording, as the SDL backend mixes it (each sound scaled
// by its volume as a whole number of 128ths, summed in 16 bits, then the master bus), so a
// headless level can be listened to and measured. 44.1 kHz stereo, like the sound card.
//
// Clips arrive without samples (the sound bank only knows names and lengths): `render` makes
// them once per name. Timing follows the clips' samples: a clip ends after its last frame.
class RecordingMixer final : public Mixer {
public:
    using Render = std::function<SoundClipPtr(const SoundClip&)>;
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    explicit RecordingMixer(Render render);

    ChannelId OpenChannel(const std::string& name) override;
    void CloseChannel(ChannelId channel) override;
    void Play(ChannelId channel, SoundClipPtr clip, float volume, bool loop) override;
    void PlayOneShot(ChannelId channel, SoundClipPtr clip, float volumeScale) override;
    void Stop(ChannelId channel) override;
    void SetVolume(ChannelId channel, float volume) override;
    bool IsPlaying(ChannelId channel) const override;
    void SetMasterVolume(float volume) override { master = ClampVolume(volume); }
    float MasterVolume() const override { return master; }
    void PauseAll() override { paused = true; }
    void ResumeAll() override { paused = false; }
    bool IsPaused() const override { return paused; }
    // Mixes the next stretch of real time onto the recording (silence while paused).
    void Advance(double realDeltaSeconds) override;

    // Interleaved stereo 16-bit PCM, from the first Advance on.
    const std::vector<int16_t>& Recording() const { return recording; }
    // The names of the clips started (Play and PlayOneShot), in order.
    const std::vector<std::string>& Started() const { return started; }

private:
    struct Voice {
        SoundClipPtr samples; // stereo 44.1 kHz
        size_t frame = 0;
        bool loop = false;
        float volume = 1.0f;
    };
    struct Channel {
        std::string name;
        float volume = 1.0f;
        bool playing = false;
        Voice own;
        std::vector<Voice> oneShots;
    };

    SoundClipPtr SamplesOf(const SoundClipPtr& clip);
    // Adds `frames` frames of the voice into `mix` (16-bit sums with clipping); false once it ended.
    bool MixVoice(Voice& voice, float volume, std::vector<int16_t>& mix, size_t frames) const;

    Render render;
    std::map<ChannelId, Channel> channels;
    std::map<std::string, SoundClipPtr> rendered;
    ChannelId nextId = 1;
    float master = 1.0f;
    bool paused = false;
    MasterBus bus{kSampleRate, kChannels};
    double pendingFrames = 0.0; // the part of a frame that Advance owes the next call
    std::vector<int16_t> recording;
    std::vector<std::string> started;
};

} // namespace reelbay
