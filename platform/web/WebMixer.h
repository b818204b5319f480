#pragma once

#include "engine/audio/ClipRendering.h"
#include "engine/audio/Mixer.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace reelbay {

// The mixer that plays through Web Audio: every channel is a gain node under one master gain,
// a channel's own clip is a buffer source on its gain, and a one-shot is a source on a gain of
// its own (at the channel's volume when it starts), so later volume changes do not reach it.
// Cross-fades are the audio controller's own: it sets the volumes every frame.
//
// Clips arrive without samples; the game's synthesiser makes them a small piece at a time in
// Pump, between the display frames, so a long music loop holds up neither a frame nor a tap. The
// shortest clip waited for is made first (a tap's click does not wait for the music). A play
// asked for before its clip is ready starts as soon as it is.
class WebMixer final : public Mixer {
public:
    using Clock = std::function<double()>; // milliseconds

    WebMixer(StartClipRendering startRendering, Clock nowMs)
        : start(std::move(startRendering)), now(std::move(nowMs)) {}
    ~WebMixer() override;

    // Makes the clips that are waited for, for about `budgetMs` (at least one piece), and starts
    // the plays of those that are ready. Call once a display frame.
    void Pump(double budgetMs);

    ChannelId OpenChannel(const std::string& name) override;
    void CloseChannel(ChannelId channel) override;
    void Play(ChannelId channel, SoundClipPtr clip, float volume, bool loop) override;
    void PlayOneShot(ChannelId channel, SoundClipPtr clip, float volumeScale) override;
    void Stop(ChannelId channel) override;
    void SetVolume(ChannelId channel, float volume) override;
    bool IsPlaying(ChannelId channel) const override;
    void SetMasterVolume(float volume) override;
    float MasterVolume() const override { return master; }
    void PauseAll() override;
    void ResumeAll() override;
    bool IsPaused() const override { return paused; }
    void Advance(double) override {}

private:
    struct Channel {
        std::string name;
        float volume = 1.0f;
        bool playing = false;
        bool loop = false;
        SoundClipPtr pending; // its own clip, waiting for its samples
        std::vector<std::pair<SoundClipPtr, float>> pendingShots;
    };
    struct Wanted {
        SoundClipPtr clip;
        std::unique_ptr<ClipRendering> rendering; // once begun
    };
    bool Ready(const SoundClipPtr& clip) const { return uploaded.count(clip->Name()) != 0; }
    void Want(const SoundClipPtr& clip);
    // Hands the page the clip's samples and starts the plays that waited for it.
    void Deliver(const SoundClipPtr& clip, const SoundClipPtr& samples);

    StartClipRendering start;
    Clock now;
    std::map<ChannelId, Channel> channels;
    std::set<std::string> uploaded;
    std::vector<Wanted> wanted; // in the order first asked for
    ChannelId nextId = 1;
    float master = 1.0f;
    bool paused = false;
};

} // namespace reelbay
