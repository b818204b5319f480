/*
 * Mixes channels in software into one growing stereo recording. Play and PlayOneShot make no sound
 * themselves: they set up voices, each a cursor into samples that SamplesOf looks up or has
 * rendered. Advance then turns elapsed time into whole frames, has MixVoice add the sounding
 * voices to a zeroed buffer, passes that through the master bus and appends it. Calls with an id
 * that is not open change nothing.
 */
#include "engine/audio/RecordingMixer.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>

namespace reelbay {

namespace {

// A volume as the sound card's mixer takes it: 0 to 128.
int MixVolume(float volume) {
    // Rounds to the nearest step: 0.5 gives 64, while 0.003 gives 0.384 and so 0, which is
    // silence.
    return static_cast<int>(std::lround(Mixer::ClampVolume(volume) * 128.0f));
}

} // namespace

RecordingMixer::RecordingMixer(Render r) : render(std::move(r)) {}

ChannelId RecordingMixer::OpenChannel(const std::string& name) {
    // Ids count up and are not handed out again, so a late call with a closed id cannot reach a
    // newer channel.
    ChannelId id = nextId++;
    channels[id].name = name;
    return id;
}

void RecordingMixer::CloseChannel(ChannelId channel) {
    channels.erase(channel);
}

SoundClipPtr RecordingMixer::SamplesOf(const SoundClipPtr& clip) {
    // The cache goes by name alone and also keeps null results, so a clip that cannot be used is
    // rendered and warned about once.
    if (auto it = rendered.find(clip->Name()); it != rendered.end())
        return it->second;
    SoundClipPtr samples = clip->HasSamples() ? clip : render(*clip);
    if (samples && (samples->SampleRate() != kSampleRate || samples->ChannelCount() != kChannels)) {
        Log::Warn("RecordingMixer: clip '{}' is not 44100 Hz stereo; it stays silent", clip->Name());
        samples = nullptr;
    }
    rendered[clip->Name()] = samples;
    return samples;
}

void RecordingMixer::Play(ChannelId id, SoundClipPtr clip, float volume, bool loop) {
    auto it = channels.find(id);
    if (it == channels.end() || !clip)
        return;
    Channel& channel = it->second;
    started.push_back(clip->Name());
    channel.volume = ClampVolume(volume);
    // A fresh voice starts at frame 0 even if the same clip was playing; one-shots go on sounding.
    // Its own volume of 1 is not read, as Advance passes the channel's volume instead.
    channel.own = {SamplesOf(clip), 0, loop, 1.0f};
    channel.playing = channel.own.samples != nullptr;
}

void RecordingMixer::PlayOneShot(ChannelId id, SoundClipPtr clip, float volumeScale) {
    auto it = channels.find(id);
    if (it == channels.end() || !clip)
        return;
    started.push_back(clip->Name());
    // The volume is fixed here: channel 0.5 with scale 0.5 gives 0.25, and a later SetVolume does
    // not alter it. The master volume still does.
    if (SoundClipPtr samples = SamplesOf(clip))
        it->second.oneShots.push_back({samples, 0, false, ClampVolume(it->second.volume * volumeScale)});
}

void RecordingMixer::Stop(ChannelId id) {
    auto it = channels.find(id);
    if (it == channels.end())
        return;
    it->second.playing = false;
    it->second.own = {};
    it->second.oneShots.clear();
}

void RecordingMixer::SetVolume(ChannelId id, float volume) {
    if (auto it = channels.find(id); it != channels.end())
        it->second.volume = ClampVolume(volume);
}

bool RecordingMixer::IsPlaying(ChannelId id) const {
    auto it = channels.find(id);
    return it != channels.end() && it->second.playing;
}

bool RecordingMixer::MixVoice(Voice& voice, float volume, std::vector<int16_t>& mix, size_t frames) const {
    const std::vector<int16_t>& pcm = voice.samples->Samples();
    const size_t length = pcm.size() / kChannels;
    const int level = MixVolume(volume * master * MasterBus::kHeadroom);
    for (size_t i = 0; i < frames; ++i) {
        // Wrapping comes before reading, so a loop of 100 frames plays frame 99 and then frame 0.
        // An empty clip ends even when looping, since it has no frame to read.
        if (voice.frame >= length) {
            if (!voice.loop || length == 0)
                return false;
            voice.frame = 0;
        }
        for (size_t c = 0; c < kChannels; ++c) {
            // What SDL's mixer does: scale by 128ths, truncating, and add with clipping.
            int sum = mix[i * kChannels + c] + pcm[voice.frame * kChannels + c] * level / 128;
            mix[i * kChannels + c] = static_cast<int16_t>(std::clamp(sum, -32768, 32767));
        }
        ++voice.frame;
    }
    // A clip whose last frame fills the buffer exactly counts as ended now, not one call later.
    return voice.loop || voice.frame < length;
}

void RecordingMixer::Advance(double realDeltaSeconds) {
    // Written as a negation so that NaN is turned away too.
    if (!(realDeltaSeconds > 0.0))
        return;
    // A step of 0.001 s is 44.1 frames: 44 are mixed and 0.1 is carried over, so many short steps
    // do not lose time.
    pendingFrames += realDeltaSeconds * kSampleRate;
    const auto frames = static_cast<size_t>(pendingFrames);
    pendingFrames -= static_cast<double>(frames);
    std::vector<int16_t> mix(frames * kChannels, 0);
    // While paused the cursors stay where they are, but the silent frames are still recorded.
    if (!paused) {
        for (auto& [id, channel] : channels) {
            if (channel.playing && !MixVoice(channel.own, channel.volume, mix, frames))
                channel.playing = false;
            // The predicate does the mixing as well as the test, which relies on erase_if calling
            // it exactly once per shot.
            std::erase_if(channel.oneShots,
                          [&](Voice& shot) { return !MixVoice(shot, shot.volume, mix, frames); });
        }
    }
    bus.Process(mix.data(), mix.size());
    recording.insert(recording.end(), mix.begin(), mix.end());
}

} // namespace reelbay
