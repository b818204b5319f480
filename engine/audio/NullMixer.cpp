/*
 * Keeps account of sound calls without making any sound. Calls on an open channel look it up
 * through Find, change its state and log an event through Record, which stamps the present clock;
 * an unknown id returns early and leaves no event. Time moves in Advance, which ages the clips and
 * one-shots and builds the End events itself, because a clip can run out partway through a step.
 * Keep is the one place that appends to the log, and it bounds the log's size.
 */
#include "engine/audio/NullMixer.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>

namespace reelbay {

ChannelId NullMixer::OpenChannel(const std::string& name) {
    // Ids count up from 1, so none meets the -1 that marks mixer-wide events.
    ChannelId id = nextId++;
    channels[id].name = name;
    return id;
}

void NullMixer::CloseChannel(ChannelId channel) {
    if (channels.erase(channel) > 0)
        Record(EventKind::Close, channel, nullptr, 0.0f, false);
}

void NullMixer::Play(ChannelId channel, SoundClipPtr clip, float volume, bool loop) {
    Channel* c = Find(channel);
    if (!c)
        return;
    if (!clip) {
        Log::Warn("NullMixer: Play on channel '{}' without a clip, ignored", c->name);
        return;
    }
    c->volume = ClampVolume(volume);
    c->loop = loop;
    c->elapsed = 0.0;
    c->clip = std::move(clip);
    Record(EventKind::Play, channel, c->clip, c->volume, loop);
}

void NullMixer::PlayOneShot(ChannelId channel, SoundClipPtr clip, float volumeScale) {
    Channel* c = Find(channel);
    if (!c)
        return;
    if (!clip) {
        Log::Warn("NullMixer: one-shot on channel '{}' without a clip, ignored", c->name);
        return;
    }
    float volume = c->volume * ClampVolume(volumeScale);
    // Recorded before the move below, which empties `clip` and would leave the event without a
    // name. The volume is fixed here: a channel at 0.8 with a scale of 0.5 gives 0.4.
    Record(EventKind::OneShot, channel, clip, volume, false);
    c->oneShots.push_back({std::move(clip), volume, 0.0});
}

void NullMixer::Stop(ChannelId channel) {
    Channel* c = Find(channel);
    if (!c)
        return;
    // Logged while the clip is still there to name; stopping an idle channel is logged too, with
    // an empty name.
    Record(EventKind::Stop, channel, c->clip, c->volume, c->loop);
    c->clip.reset();
    c->oneShots.clear();
}

void NullMixer::SetVolume(ChannelId channel, float volume) {
    Channel* c = Find(channel);
    if (!c)
        return;
    c->volume = ClampVolume(volume);
    Record(EventKind::Volume, channel, c->clip, c->volume, c->loop);
}

bool NullMixer::IsPlaying(ChannelId channel) const {
    const Channel* c = Find(channel);
    // Advance drops clips that have run out, so the length check matters for a zero-length clip
    // that no Advance has reached yet.
    return c && c->clip && (c->loop || c->elapsed < c->clip->LengthSeconds());
}

void NullMixer::SetMasterVolume(float volume) {
    masterVolume = ClampVolume(volume);
    Record(EventKind::Master, -1, nullptr, masterVolume, false);
}

void NullMixer::PauseAll() {
    paused = true;
    Record(EventKind::Pause, -1, nullptr, masterVolume, false);
}

void NullMixer::ResumeAll() {
    paused = false;
    Record(EventKind::Resume, -1, nullptr, masterVolume, false);
}

void NullMixer::Advance(double realDeltaSeconds) {
    // The negated comparison turns NaN away along with negative steps.
    if (!(realDeltaSeconds >= 0.0))
        return;
    double start = now;
    now += realDeltaSeconds;
    if (paused)
        return;
    for (auto& [id, c] : channels) {
        if (c.clip) {
            double length = c.clip->LengthSeconds();
            if (c.loop) {
                // Wraps within the clip: 1.5 s into a 2 s loop, a 1 s step lands on 0.5. A zero
                // length would make fmod return NaN.
                c.elapsed = length > 0.0 ? std::fmod(c.elapsed + realDeltaSeconds, length) : 0.0;
            } else if (double remaining = length - c.elapsed; realDeltaSeconds >= remaining) {
                // Bypasses Record, which would stamp the end of the step. With the clock at 10,
                // 0.3 s remaining and a step of 0.5, the event says 10.3. Channels are visited in
                // id order, so End times within one step may not ascend.
                Keep({EventKind::End, id, c.clip->Name(), c.volume, false, start + std::max(0.0, remaining)});
                c.clip.reset();
            } else {
                c.elapsed += realDeltaSeconds;
            }
        }
        for (auto& shot : c.oneShots)
            shot.elapsed += realDeltaSeconds;
        std::erase_if(c.oneShots, [](const OneShot& s) { return s.elapsed >= s.clip->LengthSeconds(); });
    }
}

float NullMixer::Volume(ChannelId channel) const {
    const Channel* c = Find(channel);
    return c ? c->volume : 0.0f;
}

float NullMixer::EffectiveVolume(ChannelId channel) const {
    return Volume(channel) * masterVolume;
}

SoundClipPtr NullMixer::PlayingClip(ChannelId channel) const {
    return IsPlaying(channel) ? Find(channel)->clip : nullptr;
}

int NullMixer::OneShotCount(ChannelId channel) const {
    const Channel* c = Find(channel);
    return c ? static_cast<int>(c->oneShots.size()) : 0;
}

const std::string& NullMixer::ChannelName(ChannelId channel) const {
    static const std::string none;
    const Channel* c = Find(channel);
    return c ? c->name : none;
}

NullMixer::Channel* NullMixer::Find(ChannelId channel) {
    auto it = channels.find(channel);
    return it == channels.end() ? nullptr : &it->second;
}

const NullMixer::Channel* NullMixer::Find(ChannelId channel) const {
    auto it = channels.find(channel);
    return it == channels.end() ? nullptr : &it->second;
}

void NullMixer::Record(EventKind kind, ChannelId channel, const SoundClipPtr& clip, float volume, bool loop) {
    Keep({kind, channel, clip ? clip->Name() : std::string{}, volume, loop, now});
}

void NullMixer::Keep(Event event) {
    if (events.capacity() < kMaxEvents)
        events.reserve(kMaxEvents);
    // At 2048 events the oldest 1024 go in one erase, so the shifting is paid once per 1024
    // events.
    if (events.size() >= kMaxEvents)
        events.erase(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(kMaxEvents / 2));
    events.push_back(std::move(event));
}

} // namespace reelbay
