#pragma once

#include "engine/audio/Mixer.h"

#include <map>
#include <string>
#include <vector>

namespace reelbay {

// The mixer of tests and the headless game: it plays nothing, but keeps a log of every call
// and a simulated clock, so a non-looping clip stops playing once Advance has covered its
// length, and a test can ask what would be heard and how loud.
class NullMixer final : public Mixer {
public:
    enum class EventKind { Play, OneShot, Stop, Volume, End, Master, Pause, Resume, Close };

    // One call (or, for End, a clip running out). `channel` is -1 for Master, Pause and Resume.
    // `volume` is the volume asked for after clamping: the channel's volume for Play and
    // Volume, the one-shot's own volume (channel volume × scale) for OneShot, the master volume
    // for Master. `time` is the mixer clock; for End, the moment the clip ran out.
    struct Event {
        EventKind kind;
        ChannelId channel;
        std::string clip;
        float volume;
        bool loop;
        double time;
    };

    ChannelId OpenChannel(const std::string& name) override;
    void CloseChannel(ChannelId channel) override;
    void Play(ChannelId channel, SoundClipPtr clip, float volume, bool loop) override;
    void PlayOneShot(ChannelId channel, SoundClipPtr clip, float volumeScale) override;
    void Stop(ChannelId channel) override;
    void SetVolume(ChannelId channel, float volume) override;
    bool IsPlaying(ChannelId channel) const override;
    void SetMasterVolume(float volume) override;
    float MasterVolume() const override { return masterVolume; }
    void PauseAll() override;
    void ResumeAll() override;
    bool IsPaused() const override { return paused; }
    // The clock always moves (it is real time); clips only move while not paused.
    void Advance(double realDeltaSeconds) override;

    // The newest events, oldest first. A game that runs for hours headless must not grow
    // without bound, so past kMaxEvents the oldest half is dropped; the room for them is taken
    // at the first event, so a long run's heap stays flat instead of creeping up as it fills.
    static constexpr size_t kMaxEvents = 2048;
    const std::vector<Event>& Events() const { return events; }
    void ClearEvents() { events.clear(); }
    // Seconds of real time advanced so far.
    double Now() const { return now; }

    // The channel's own volume, and what is heard of it: volume × master (0 for an unknown id).
    float Volume(ChannelId channel) const;
    float EffectiveVolume(ChannelId channel) const;
    // The clip the channel plays now, or null.
    SoundClipPtr PlayingClip(ChannelId channel) const;
    // One-shots of the channel still sounding.
    int OneShotCount(ChannelId channel) const;
    const std::string& ChannelName(ChannelId channel) const;

private:
    struct OneShot {
        SoundClipPtr clip;
        float volume;
        double elapsed;
    };
    struct Channel {
        std::string name;
        float volume = 1.0f;
        SoundClipPtr clip; // null when the channel's own clip is not playing
        bool loop = false;
        double elapsed = 0.0;
        std::vector<OneShot> oneShots;
    };

    Channel* Find(ChannelId channel);
    const Channel* Find(ChannelId channel) const;
    void Record(EventKind kind, ChannelId channel, const SoundClipPtr& clip, float volume, bool loop);
    void Keep(Event event);

    std::map<ChannelId, Channel> channels;
    std::vector<Event> events;
    ChannelId nextId = 1;
    float masterVolume = 1.0f;
    bool paused = false;
    double now = 0.0;
};

} // namespace reelbay
