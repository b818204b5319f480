#pragma once

#include "engine/audio/SoundClip.h"

#include <string>

namespace reelbay {

// Identifies one channel of a mixer; handed out by OpenChannel, never reused by that mixer.
using ChannelId = int;

// Where sound is made: the SDL backend plays it, the null mixer only keeps account of it.
//
// Every channel has at most one clip of its own (started by Play, looping or not) plus any
// number of one-shots laid over it. What the contract promises, whatever the backend:
// - Volumes are 0..1; anything outside (or NaN) is clamped, NaN to 0.
// - What is heard is volume × master volume. The master volume (initially 1) scales every
//   channel and every one-shot at once without changing their own volumes; sound off is master 0.
// - Play starts the clip from its beginning, replacing the channel's own clip if one plays;
//   one-shots already sounding carry on.
// - A one-shot plays at (the channel's volume when it starts) × volumeScale; later volume
//   changes of the channel do not reach it. It never stops or restarts the channel's clip.
// - Stop silences the channel's clip and its one-shots.
// - IsPlaying is about the channel's own clip only: true from Play until Stop, or until a
//   non-looping clip has run its length. One-shots do not count. A paused clip still counts
//   as playing: it goes on at ResumeAll.
// - PauseAll freezes everything where it is (the app went to the background); ResumeAll lets
//   it go on. Sounds started while paused wait for ResumeAll. Pausing twice needs one resume.
// - Operations on an id this mixer did not hand out (or already closed) do nothing;
//   IsPlaying is false for them.
// - The clip passed to Play/PlayOneShot must not be null; the mixer ignores a null one.
class Mixer {
public:
    virtual ~Mixer() = default;

    // `name` is for log lines only ("music1").
    virtual ChannelId OpenChannel(const std::string& name) = 0;
    // Stops the channel and forgets it.
    virtual void CloseChannel(ChannelId channel) = 0;

    virtual void Play(ChannelId channel, SoundClipPtr clip, float volume, bool loop) = 0;
    virtual void PlayOneShot(ChannelId channel, SoundClipPtr clip, float volumeScale) = 0;
    virtual void Stop(ChannelId channel) = 0;
    // Takes effect at once on the channel's clip (cross-fades change it every frame).
    virtual void SetVolume(ChannelId channel, float volume) = 0;
    virtual bool IsPlaying(ChannelId channel) const = 0;

    virtual void SetMasterVolume(float volume) = 0;
    virtual float MasterVolume() const = 0;

    virtual void PauseAll() = 0;
    virtual void ResumeAll() = 0;
    virtual bool IsPaused() const = 0;

    // Moves a simulated mixer on by real seconds (sound ignores the game's time scale). A
    // backend that plays on a device does nothing here.
    virtual void Advance(double realDeltaSeconds) = 0;

    // The contract's clamp: 0..1, NaN to 0.
    static float ClampVolume(float volume) {
        if (!(volume > 0.0f))
            return 0.0f;
        return volume > 1.0f ? 1.0f : volume;
    }
};

} // namespace reelbay
