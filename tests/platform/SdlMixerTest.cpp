// The SDL_mixer backend on SDL's dummy sound driver: the mixer contract where it can be seen.
#include "platform/sdl/SdlMixer.h"

#include "game/audio/SoundSynth.h"

#include <SDL.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace reelbay {
namespace {

class SdlMixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The last argument, 0, keeps a driver already set in the environment; dummy is used only
        // when there is none.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::string error;
        mixer = SdlMixer::Open([this](const SoundClip& clip) { return synth.Render(clip); }, error);
        ASSERT_TRUE(mixer) << error;
    }
    // Members are destroyed in reverse order, so the mixer goes before the synth its render
    // function uses. Swapping the two fields would break that.
    SoundSynth synth;
    std::unique_ptr<SdlMixer> mixer;
};

TEST_F(SdlMixerTest, ChannelsPlayStopAndKeepTheirVolumesUnderTheMaster) {
    ChannelId music = mixer->OpenChannel("music1");
    ChannelId sound = mixer->OpenChannel("sound");
    auto loop = std::make_shared<SoundClip>("hum", 2.0f);
    auto pop = std::make_shared<SoundClip>("pop", 0.2f);

    // The looped hum is the channel's own clip, which IsPlaying reports on. The pop goes to a
    // second channel that has no clip of its own, so that one must answer false even right after
    // the one-shot.
    mixer->Play(music, loop, 0.5f, true);
    EXPECT_TRUE(mixer->IsPlaying(music));
    mixer->PlayOneShot(sound, pop, 1.0f);
    EXPECT_FALSE(mixer->IsPlaying(sound)) << "one-shots are not the channel's own clip";

    mixer->SetMasterVolume(0.0f);
    EXPECT_FLOAT_EQ(mixer->MasterVolume(), 0.0f);
    mixer->SetMasterVolume(1.0f);
    mixer->PauseAll();
    EXPECT_TRUE(mixer->IsPaused());
    EXPECT_TRUE(mixer->IsPlaying(music)) << "a paused clip still counts as playing";
    mixer->ResumeAll();

    mixer->Stop(music);
    EXPECT_FALSE(mixer->IsPlaying(music));
    EXPECT_FALSE(mixer->IsPlaying(999)) << "unknown ids are never playing";
    mixer->Play(999, loop, 1.0f, true); // and do nothing
    mixer->CloseChannel(music);
    EXPECT_FALSE(mixer->IsPlaying(music));
}

TEST_F(SdlMixerTest, AClipStillRenderingStartsWhenItIsReady) {
    ChannelId music = mixer->OpenChannel("music2");
    auto song = std::make_shared<SoundClip>("long_hum", 3.0f);
    mixer->Preload({song});
    // Nothing waits for the render between Preload and Play, so Play may meet a clip that has no
    // samples yet and must accept it all the same.
    mixer->Play(music, song, 0.4f, true);
    EXPECT_TRUE(mixer->IsPlaying(music)) << "playing as far as the game can tell, from the start";
    // At most 200 rounds of 5 ms, about a second of pumping. The loop leaves early if the clip
    // stops counting as playing, and the check after it then fails.
    for (int i = 0; i < 200 && mixer->IsPlaying(music); ++i) {
        mixer->Pump();
        SDL_Delay(5);
    }
    EXPECT_TRUE(mixer->IsPlaying(music));
}

// SDL's disk driver writes what the sound card would be sent to a file: there the master bus
// must have kept a mix far too loud for it under its ceiling.
TEST(SdlMixerOutputTest, WhatReachesTheDeviceHasPassedTheMasterBus) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("reelbay-disk-audio-" + std::to_string(getpid()) + ".raw");
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    // Copied because the setenv below may invalidate the pointer from getenv. An unset variable
    // becomes an empty string, which leads to unsetenv at the end.
    const std::string previous = driver ? driver : "";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    {
        // The mixer is destroyed at the end of this block, before the environment is restored and
        // the file is read.
        std::string error;
        // Every clip is one loud, steady level: two at once are far over full scale.
        auto mixer = SdlMixer::Open(
            [](const SoundClip& clip) {
                // Two seconds give 88200 frames, so 176400 interleaved samples at 30000, about
                // 0.92 of full scale. Two such clips at full volume add up to about 1.83.
                auto frames = static_cast<size_t>(clip.LengthSeconds() * 44100);
                return std::make_shared<SoundClip>(clip.Name(), std::vector<int16_t>(2 * frames, 30000),
                                                   44100, 2);
            },
            error);
        ASSERT_TRUE(mixer) << error;
        ChannelId music = mixer->OpenChannel("music1");
        ChannelId sound = mixer->OpenChannel("sound");
        mixer->Play(music, std::make_shared<SoundClip>("steady", 2.0f), 1.0f, true);
        mixer->PlayOneShot(sound, std::make_shared<SoundClip>("burst", 2.0f), 1.0f);
        SDL_Delay(400);
    }
    previous.empty() ? unsetenv("SDL_AUDIODRIVER") : setenv("SDL_AUDIODRIVER", previous.c_str(), 1);
    unsetenv("SDL_DISKAUDIOFILE");

    std::ifstream in(file, std::ios::binary);
    std::vector<int16_t> written;
    for (int16_t sample; in.read(reinterpret_cast<char*>(&sample), sizeof sample);)
        written.push_back(sample);
    std::filesystem::remove(file);
    ASSERT_GT(written.size(), 4410u) << "a tenth of a second at least";
    int peak = 0;
    for (int16_t s : written)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_LE(peak, std::lround(MasterBus::kCeiling * 32767.0));
    // The lower bound keeps silence, or a mix turned down much too far, from passing on the
    // ceiling check alone.
    EXPECT_GE(peak, std::lround(MasterBus::kCeiling * 32767.0 * 0.98)) << "as loud as the ceiling allows";
}

} // namespace
} // namespace reelbay
