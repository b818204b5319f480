// The SDL_mixer backend on SDL's dummy sound driver: the mixer contract where it can be seen.
#include "platform/sdl/SdlMixer.h"

#include "game/audio/SoundSynth.h"

#include <SDL.h>
#include <cstdlib>
#include <gtest/gtest.h>

namespace reelbay {
namespace {

class SdlMixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::string error;
        mixer = SdlMixer::Open([this](const SoundClip& clip) { return synth.Render(clip); }, error);
        ASSERT_TRUE(mixer) << error;
    }
    SoundSynth synth;
    std::unique_ptr<SdlMixer> mixer;
};

TEST_F(SdlMixerTest, ChannelsPlayStopAndKeepTheirVolumesUnderTheMaster) {
    ChannelId music = mixer->OpenChannel("music1");
    ChannelId sound = mixer->OpenChannel("sound");
    auto loop = std::make_shared<SoundClip>("hum", 2.0f);
    auto pop = std::make_shared<SoundClip>("pop", 0.2f);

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
    mixer->Play(music, song, 0.4f, true);
    EXPECT_TRUE(mixer->IsPlaying(music)) << "playing as far as the game can tell, from the start";
    for (int i = 0; i < 200 && mixer->IsPlaying(music); ++i) {
        mixer->Pump();
        SDL_Delay(5);
    }
    EXPECT_TRUE(mixer->IsPlaying(music));
}

} // namespace
} // namespace reelbay
