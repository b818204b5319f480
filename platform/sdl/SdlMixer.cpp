/*
 * Plays the game's channels through SDL_mixer. A clip's samples are rendered once, by the Preload
 * worker or on demand in ChunkFor, then wrapped in a chunk that is kept by name until the mixer is
 * destroyed. Play uses a channel's reserved mixing channel and PlayOneShot a free unreserved one;
 * a Play whose chunk is not ready is parked as pending until Pump starts it. The worker shares the
 * `rendered` map with the other methods under `renderedLock`, and SDL's audio thread enters
 * through ThroughBus.
 */
#include "platform/sdl/SdlMixer.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>

namespace reelbay {

namespace {
// Mixing channels 0 to 15 are reserved, which leaves 48 - 16 = 32 for one-shots at the same time.
constexpr int kReserved = 16;    // our channels' own clips
constexpr int kMixChannels = 48; // the rest carry one-shots
} // namespace

std::unique_ptr<SdlMixer> SdlMixer::Open(Render render, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no sound device (") + SDL_GetError() + ")";
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = std::string("cannot open the sound device (") + Mix_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kMixChannels);
    Mix_ReserveChannels(kReserved);
    auto mixer = std::make_unique<SdlMixer>(std::move(render));
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // The bus works on 16-bit samples, so it is installed only if the device really opened in that
    // format. It is created before the hook is set, because the audio thread may call ThroughBus
    // at once.
    if (Mix_QuerySpec(&rate, &format, &channels) != 0 && format == AUDIO_S16SYS) {
        mixer->bus = std::make_unique<MasterBus>(rate, channels);
        Mix_SetPostMix(&SdlMixer::ThroughBus, mixer.get());
    } else {
        Log::Warn("SdlMixer: the sound device is not 16-bit; playing without the master bus");
    }
    return mixer;
}

void SdlMixer::ThroughBus(void* mixer, uint8_t* stream, int bytes) {
    auto* self = static_cast<SdlMixer*>(mixer);
    // The length counts single samples, not stereo pairs: 4096 bytes are 2048 samples, or 1024
    // pairs.
    self->bus->Process(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(bytes) / sizeof(int16_t));
}

SdlMixer::SdlMixer(Render r) : render(std::move(r)) {
    // Filled from 15 down to 0, so taking from the back hands out mixing channel 0 first.
    for (int i = kReserved - 1; i >= 0; --i)
        freeReserved.push_back(i);
}

SdlMixer::~SdlMixer() {
    // The worker uses `render` and `rendered`, so it must end before the members go. Then playback
    // stops and the hook is removed before the chunks are freed, since the audio thread reads
    // both; the samples behind the chunks live on until `chunks` itself is destroyed.
    if (worker.joinable())
        worker.join();
    Mix_HaltChannel(-1);
    Mix_SetPostMix(nullptr, nullptr);
    for (auto& [name, c] : chunks)
        Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixer::Preload(std::vector<SoundClipPtr> clips) {
    // A finished thread stays joinable until it is joined, so a second list is ignored until a
    // waiting ChunkFor has joined the first worker.
    if (worker.joinable())
        return;
    for (const auto& clip : clips)
        if (clip)
            inWorker.push_back(clip->Name());
    // `inWorker` is complete before the thread starts and the thread never touches it, so it needs
    // no lock. The lock is taken after rendering, so a long render does not block ChunkFor.
    // ChunkFor may call `render` for another clip meanwhile, so `render` must bear two threads at
    // once.
    worker = std::thread([this, clips = std::move(clips)] {
        for (const auto& clip : clips) {
            if (!clip)
                continue;
            SoundClipPtr samples = clip->HasSamples() ? clip : render(*clip);
            std::lock_guard lock(renderedLock);
            rendered[clip->Name()] = samples;
        }
    });
}

int SdlMixer::MixVolume(float volume) {
    return static_cast<int>(std::lround(ClampVolume(volume) * MasterBus::kHeadroom * MIX_MAX_VOLUME));
}

// Looks in the finished chunks first, then in the worker's results, and last renders on the
// calling thread. Clips are told apart by name alone, so two clips with the same name share one
// chunk.
Mix_Chunk* SdlMixer::ChunkFor(const SoundClipPtr& clip, bool wait) {
    if (auto it = chunks.find(clip->Name()); it != chunks.end())
        return it->second.chunk;
    SoundClipPtr samples;
    {
        std::lock_guard lock(renderedLock);
        if (auto it = rendered.find(clip->Name()); it != rendered.end())
            samples = it->second;
    }
    bool queued = std::find(inWorker.begin(), inWorker.end(), clip->Name()) != inWorker.end();
    if (!samples && queued && !wait)
        return nullptr;
    // Joining waits for the worker's whole list, not just this clip; after that its result can be
    // read from `rendered`.
    if (!samples && queued) {
        worker.join();
        std::lock_guard lock(renderedLock);
        samples = rendered[clip->Name()];
    }
    if (!samples)
        samples = clip->HasSamples() ? clip : render(*clip);
    if (!samples || !samples->HasSamples())
        return nullptr;
    // Raw samples are played as they are, with no conversion, so rate and channel count must match
    // what Open asked for.
    if (samples->SampleRate() != 44100 || samples->ChannelCount() != 2) {
        Log::Warn("SdlMixer: clip '{}' is not 44100 Hz stereo; it stays silent", clip->Name());
        return nullptr;
    }
    const auto& pcm = samples->Samples();
    // SDL_mixer does not copy this buffer. The entry in `chunks` therefore keeps `samples` beside
    // the chunk, so the memory outlives it.
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<int16_t*>(pcm.data())),
                                         static_cast<Uint32>(pcm.size() * sizeof(int16_t)));
    if (!chunk) {
        Log::Warn("SdlMixer: clip '{}': {}", clip->Name(), Mix_GetError());
        return nullptr;
    }
    chunks[clip->Name()] = {samples, chunk};
    return chunk;
}

ChannelId SdlMixer::OpenChannel(const std::string& name) {
    Channel channel;
    channel.name = name;
    if (freeReserved.empty()) {
        Log::Warn("SdlMixer: no mixing channel left for '{}'; it stays silent", name);
    } else {
        channel.mixChannel = freeReserved.back();
        freeReserved.pop_back();
    }
    ChannelId id = nextId++;
    channels[id] = std::move(channel);
    return id;
}

void SdlMixer::CloseChannel(ChannelId id) {
    auto it = channels.find(id);
    if (it == channels.end())
        return;
    // Stop silences the mixing channel before it returns to the free list, so the next owner gets
    // it idle.
    Stop(id);
    if (it->second.mixChannel >= 0)
        freeReserved.push_back(it->second.mixChannel);
    channels.erase(it);
}

void SdlMixer::Start(Channel& channel, Mix_Chunk* chunk) {
    channel.chunk = chunk;
    if (channel.mixChannel < 0)
        return;
    // The volume is set before playback so the clip does not begin at the previous one's level.
    // Mix_Pause(-1) reaches only channels already in use, so a clip started during a pause has to
    // be paused by itself.
    ApplyVolume(channel);
    Mix_PlayChannel(channel.mixChannel, chunk, channel.loop ? -1 : 0);
    if (paused)
        Mix_Pause(channel.mixChannel);
}

void SdlMixer::Play(ChannelId id, SoundClipPtr clip, float volume, bool loop) {
    auto it = channels.find(id);
    if (it == channels.end() || !clip)
        return;
    Channel& channel = it->second;
    if (channel.mixChannel >= 0)
        Mix_HaltChannel(channel.mixChannel);
    channel.volume = ClampVolume(volume);
    channel.loop = loop;
    // Set even if the clip is still pending, so IsPlaying is true from the moment of the call.
    channel.playing = true;
    channel.pending = nullptr;
    channel.chunk = nullptr;
    Mix_Chunk* chunk = ChunkFor(clip, false);
    if (chunk)
        Start(channel, chunk);
    else
        channel.pending = std::move(clip);
}

void SdlMixer::Pump() {
    for (auto& [id, channel] : channels) {
        if (!channel.pending)
            continue;
        if (Mix_Chunk* chunk = ChunkFor(channel.pending, false)) {
            channel.pending = nullptr;
            Start(channel, chunk);
        }
    }
}

void SdlMixer::PlayOneShot(ChannelId id, SoundClipPtr clip, float volumeScale) {
    auto it = channels.find(id);
    if (it == channels.end() || !clip)
        return;
    Channel& channel = it->second;
    // A one-shot waits for its samples here, unlike Play, because it has no pending slot to start
    // from later.
    Mix_Chunk* chunk = ChunkFor(clip, true);
    if (!chunk)
        return;
    float volume = ClampVolume(channel.volume * volumeScale);
    int mixChannel = Mix_PlayChannel(-1, chunk, 0);
    if (mixChannel < 0)
        return; // every channel busy: this one is dropped, as a crowded mix would anyway
    // A mixing channel taken over from an earlier one-shot belongs to this one now.
    for (auto& [otherId, other] : channels)
        std::erase_if(other.oneShots, [&](const OneShot& s) { return s.mixChannel == mixChannel; });
    Mix_Volume(mixChannel, MixVolume(volume * master));
    if (paused)
        Mix_Pause(mixChannel);
    // The stored volume leaves out the master: channel 0.5 with scale 0.5 keeps 0.25, and
    // SetMasterVolume multiplies that by the new master. A later SetVolume on the channel does not
    // change it.
    channel.oneShots.push_back({mixChannel, chunk, volume});
}

void SdlMixer::Stop(ChannelId id) {
    auto it = channels.find(id);
    if (it == channels.end())
        return;
    Channel& channel = it->second;
    if (channel.mixChannel >= 0)
        Mix_HaltChannel(channel.mixChannel);
    for (const OneShot& shot : channel.oneShots)
        if (Mix_GetChunk(shot.mixChannel) == shot.chunk)
            Mix_HaltChannel(shot.mixChannel);
    channel.oneShots.clear();
    channel.playing = false;
    channel.pending = nullptr;
    channel.chunk = nullptr;
}

void SdlMixer::ApplyVolume(const Channel& channel) const {
    if (channel.mixChannel >= 0)
        Mix_Volume(channel.mixChannel, MixVolume(channel.volume * master));
}

void SdlMixer::SetVolume(ChannelId id, float volume) {
    auto it = channels.find(id);
    if (it == channels.end())
        return;
    it->second.volume = ClampVolume(volume);
    ApplyVolume(it->second);
}

bool SdlMixer::IsPlaying(ChannelId id) const {
    auto it = channels.find(id);
    if (it == channels.end() || !it->second.playing)
        return false;
    const Channel& channel = it->second;
    if (channel.loop || channel.pending || channel.mixChannel < 0)
        return true;
    // A clip that ran out leaves its mixing channel idle (a paused one still counts).
    return Mix_Playing(channel.mixChannel) != 0 && Mix_GetChunk(channel.mixChannel) == channel.chunk;
}

void SdlMixer::SetMasterVolume(float volume) {
    master = ClampVolume(volume);
    for (auto& [id, channel] : channels) {
        ApplyVolume(channel);
        for (const OneShot& shot : channel.oneShots)
            if (Mix_GetChunk(shot.mixChannel) == shot.chunk)
                Mix_Volume(shot.mixChannel, MixVolume(shot.volume * master));
    }
}

void SdlMixer::PauseAll() {
    paused = true;
    Mix_Pause(-1);
}

void SdlMixer::ResumeAll() {
    paused = false;
    Mix_Resume(-1);
}

} // namespace reelbay
