#pragma once

#include "engine/audio/MasterBus.h"
#include "engine/audio/Mixer.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct Mix_Chunk;

namespace reelbay {

// The mixer that plays on the sound card through SDL_mixer. SDL_mixer has one music stream,
// which cannot cross-fade with itself, so every channel of ours (the two music channels
// included) owns a reserved SDL mixing channel for its clip, and one-shots take whichever
// unreserved one is free.
//
// Clips arrive without samples (the sound bank only knows names and lengths); `render` makes
// them. Preload renders a list on a worker thread so the long music loops do not hold up
// the first frame; a clip asked for before it is ready starts as soon as it is (Pump).
//
// Everything goes out through the MasterBus: the mixing channels play at its headroom, and
// SDL_mixer's post-mix hook runs the bus on the audio thread.
class SdlMixer final : public Mixer {
public:
    using Render = std::function<SoundClipPtr(const SoundClip&)>;

    // Opens the audio device; nullptr with `error` set when there is none.
    static std::unique_ptr<SdlMixer> Open(Render render, std::string& error);
    // Use Open: this expects the device open.
    explicit SdlMixer(Render render);
    ~SdlMixer() override;

    void Preload(std::vector<SoundClipPtr> clips);
    // Starts plays that waited for their clip. Call once a frame.
    void Pump();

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
    struct Chunk {
        SoundClipPtr samples; // owns the memory the chunk plays from
        Mix_Chunk* chunk = nullptr;
    };
    struct OneShot {
        int mixChannel;
        Mix_Chunk* chunk;
        float volume;
    };
    struct Channel {
        std::string name;
        int mixChannel = -1; // reserved; -1 when we ran out
        float volume = 1.0f;
        bool playing = false;
        bool loop = false;
        SoundClipPtr pending; // waits for its samples
        Mix_Chunk* chunk = nullptr;
        std::vector<OneShot> oneShots;
    };

    // The chunk for a clip, rendering it now if needed; nullptr while the worker still has it.
    Mix_Chunk* ChunkFor(const SoundClipPtr& clip, bool wait);
    void Start(Channel& channel, Mix_Chunk* chunk);
    void ApplyVolume(const Channel& channel) const;
    // 0..128 for SDL_mixer, with the bus's headroom.
    static int MixVolume(float volume);
    static void ThroughBus(void* mixer, uint8_t* stream, int bytes);

    Render render;
    std::map<ChannelId, Channel> channels;
    std::map<std::string, Chunk> chunks;
    std::vector<int> freeReserved;
    ChannelId nextId = 1;
    float master = 1.0f;
    bool paused = false;
    std::unique_ptr<MasterBus> bus; // touched by the audio thread only, once installed

    std::mutex renderedLock;
    std::map<std::string, SoundClipPtr> rendered; // by the worker, not yet chunks
    std::vector<std::string> inWorker;
    std::thread worker;
};

} // namespace reelbay
