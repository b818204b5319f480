/*
 * Sends each channel's sounds to the browser page, holding back those whose clips are not ready
 * yet. A clip is known by its name: Play and PlayOneShot start it if the name is in uploaded, else
 * they park the request on the channel and queue the clip in wanted. Pump works through wanted,
 * and Deliver uploads the result and starts the parked requests. Calls with an unknown channel id
 * do nothing.
 */
#include "platform/web/WebMixer.h"

#include "platform/web/WebPage.h"

#include <algorithm>

namespace reelbay {

WebMixer::~WebMixer() {
    for (const auto& [id, channel] : channels)
        reelbay_js_audio_close(id);
}

ChannelId WebMixer::OpenChannel(const std::string& name) {
    // Ids only count up, so one kept after CloseChannel finds nothing instead of a newer channel.
    const ChannelId id = nextId++;
    channels[id].name = name;
    return id;
}

void WebMixer::CloseChannel(ChannelId id) {
    if (channels.erase(id))
        reelbay_js_audio_close(id);
}

void WebMixer::Want(const SoundClipPtr& clip) {
    if (std::none_of(wanted.begin(), wanted.end(),
                     [&](const Wanted& w) { return w.clip->Name() == clip->Name(); }))
        wanted.push_back({clip, nullptr});
}

void WebMixer::Play(ChannelId id, SoundClipPtr clip, float volume, bool loop) {
    auto found = channels.find(id);
    if (found == channels.end() || !clip)
        return;
    Channel& channel = found->second;
    channel.volume = ClampVolume(volume);
    channel.playing = true;
    channel.loop = loop;
    channel.pending = nullptr;
    if (Ready(clip)) {
        reelbay_js_audio_play(id, clip->Name().c_str(), channel.volume, loop);
        return;
    }
    // The old clip is stopped now, not when the new one is ready; meanwhile the pending clip makes
    // IsPlaying answer true.
    reelbay_js_audio_stop(id);
    channel.pending = clip;
    Want(clip);
}

void WebMixer::PlayOneShot(ChannelId id, SoundClipPtr clip, float volumeScale) {
    auto found = channels.find(id);
    if (found == channels.end() || !clip)
        return;
    // A waiting shot keeps the volume worked out here, 0.8 * 0.5 = 0.4 for example, whereas a
    // waiting Play takes the channel's volume at delivery.
    const float volume = ClampVolume(found->second.volume * ClampVolume(volumeScale));
    if (Ready(clip)) {
        reelbay_js_audio_one_shot(id, clip->Name().c_str(), volume);
        return;
    }
    found->second.pendingShots.emplace_back(clip, volume);
    Want(clip);
}

void WebMixer::Stop(ChannelId id) {
    auto found = channels.find(id);
    if (found == channels.end())
        return;
    // The clip itself stays in wanted, so it is still made and a later play can start at once.
    found->second.playing = false;
    found->second.pending = nullptr;
    found->second.pendingShots.clear();
    reelbay_js_audio_stop(id);
}

void WebMixer::SetVolume(ChannelId id, float volume) {
    auto found = channels.find(id);
    if (found == channels.end())
        return;
    found->second.volume = ClampVolume(volume);
    reelbay_js_audio_volume(id, found->second.volume);
}

bool WebMixer::IsPlaying(ChannelId id) const {
    auto found = channels.find(id);
    if (found == channels.end() || !found->second.playing)
        return false;
    const Channel& channel = found->second;
    // A looped clip plays until stopped; one that is not ends by itself once it sounds.
    return channel.loop || channel.pending || reelbay_js_audio_playing(id) != 0;
}

void WebMixer::SetMasterVolume(float volume) {
    master = ClampVolume(volume);
    reelbay_js_audio_master(master);
}

void WebMixer::PauseAll() {
    paused = true;
    reelbay_js_audio_pause(1);
}

void WebMixer::ResumeAll() {
    paused = false;
    reelbay_js_audio_pause(0);
}

void WebMixer::Pump(double budgetMs) {
    const double began = now();
    while (!wanted.empty()) {
        // Chosen afresh for each piece, so a short clip asked for between two calls overtakes a
        // half-made long one, whose rendering stays in its entry to be continued.
        auto next = std::min_element(wanted.begin(), wanted.end(), [](const Wanted& a, const Wanted& b) {
            return a.clip->LengthSeconds() < b.clip->LengthSeconds();
        });
        if (!next->clip->HasSamples() && !next->rendering && start)
            next->rendering = start(*next->clip);
        // A clip that came with samples, or that nothing makes, is ready at once.
        if (!next->rendering || next->rendering->Step()) {
            // Both pointers are taken before the erase, which destroys the entry and its
            // rendering.
            const SoundClipPtr clip = next->clip;
            const SoundClipPtr samples = next->rendering ? next->rendering->Result() : clip;
            wanted.erase(next);
            Deliver(clip, samples);
        }
        if (now() - began >= budgetMs)
            return;
    }
}

void WebMixer::Deliver(const SoundClipPtr& clip, const SoundClipPtr& samples) {
    if (samples && samples->HasSamples()) {
        // A frame is one sample for each channel, so 88200 values in 2 channels make 44100 frames.
        const int frames = static_cast<int>(samples->Samples().size()) / samples->ChannelCount();
        reelbay_js_audio_clip(clip->Name().c_str(), samples->Samples().data(), frames,
                              samples->ChannelCount(), samples->SampleRate());
    }
    // Unplayable (no samples) counts as ready too: the plays below then sound as silence.
    uploaded.insert(clip->Name());
    // Matching by name also reaches plays that hold another clip object of the same name, since
    // Want queues a name only once.
    for (auto& [id, channel] : channels) {
        if (channel.pending && channel.pending->Name() == clip->Name()) {
            reelbay_js_audio_play(id, clip->Name().c_str(), channel.volume, channel.loop);
            channel.pending = nullptr;
        }
        auto& shots = channel.pendingShots;
        for (auto it = shots.begin(); it != shots.end();) {
            if (it->first->Name() == clip->Name()) {
                reelbay_js_audio_one_shot(id, clip->Name().c_str(), it->second);
                it = shots.erase(it);
            } else {
                ++it;
            }
        }
    }
}

} // namespace reelbay
