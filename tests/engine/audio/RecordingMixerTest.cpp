// The recording mixer: what it records is what the sound card would play.
#include "engine/audio/RecordingMixer.h"

#include "engine/base/Log.h"

#include <cmath>
#include <gtest/gtest.h>

namespace reelbay {
namespace {

// A clip whose every sample is `value`, `seconds` long.
SoundClipPtr Flat(const std::string& name, int16_t value, double seconds) {
    auto frames = static_cast<size_t>(seconds * RecordingMixer::kSampleRate);
    return std::make_shared<SoundClip>(name, std::vector<int16_t>(2 * frames, value),
                                       RecordingMixer::kSampleRate, 2);
}

class RecordingMixerTest : public ::testing::Test {
protected:
    // Clips arrive named only, as from the sound bank; the render gives them samples.
    RecordingMixer mixer{[this](const SoundClip& clip) {
        ++renders;
        return Flat(clip.Name(), clip.Name() == "quiet" ? 1000 : 8000, clip.LengthSeconds());
    }};
    int renders = 0;

    // The last sample recorded after another `seconds` (past the bus's look-ahead).
    int After(double seconds) {
        mixer.Advance(seconds);
        return mixer.Recording().empty() ? 0 : mixer.Recording().back();
    }
    // A sample through the sound card's mixer at `volume` (the bus's headroom in 128ths,
    // truncated) and then the bus.
    static double Heard(int sample, float volume) {
        int level = static_cast<int>(std::lround(volume * MasterBus::kHeadroom * 128.0f));
        return sample * level / 128 * static_cast<double>(MasterBus::kMakeUp);
    }
};

TEST_F(RecordingMixerTest, ChannelsAndOneShotsAddUpAtTheirVolumes) {
    ChannelId music = mixer.OpenChannel("music");
    ChannelId sound = mixer.OpenChannel("sound");
    mixer.Play(music, std::make_shared<SoundClip>("loud", 1.0f), 0.5f, true);
    EXPECT_NEAR(After(0.1), Heard(8000, 0.5f), 2);
    mixer.PlayOneShot(sound, std::make_shared<SoundClip>("quiet", 0.2f), 0.5f);
    EXPECT_NEAR(After(0.1), Heard(8000, 0.5f) + Heard(1000, 0.5f), 2)
        << "the one-shot at its channel's 1 × 0.5";
    mixer.SetVolume(sound, 0.0f);
    EXPECT_NEAR(After(0.05), Heard(8000, 0.5f) + Heard(1000, 0.5f), 2) << "a one-shot keeps its volume";
    EXPECT_NEAR(After(0.1), Heard(8000, 0.5f), 2) << "and ends after its length";

    mixer.SetMasterVolume(0.0f);
    EXPECT_EQ(After(0.1), 0) << "sound off";
    mixer.SetMasterVolume(1.0f);
    mixer.Stop(music);
    EXPECT_FALSE(mixer.IsPlaying(music));
    EXPECT_EQ(After(0.1), 0);
    EXPECT_EQ(renders, 2) << "each clip is made once";
    EXPECT_EQ(mixer.Recording().size(), 2u * 24255) << "all of the time: 0.55 s";
    EXPECT_EQ(mixer.Started(), (std::vector<std::string>{"loud", "quiet"}));
}

TEST_F(RecordingMixerTest, ClipsEndOrLoopAndStandStillWhilePaused) {
    Log::SetConsoleQuiet(true);
    ChannelId once = mixer.OpenChannel("once");
    ChannelId loop = mixer.OpenChannel("loop");
    mixer.Play(once, std::make_shared<SoundClip>("loud", 0.25f), 1.0f, false);
    mixer.Play(loop, std::make_shared<SoundClip>("quiet", 0.1f), 1.0f, true);
    mixer.Advance(0.2);
    mixer.PauseAll();
    EXPECT_EQ(After(1.0), 0) << "paused: silence";
    EXPECT_TRUE(mixer.IsPlaying(once)) << "and the clip has not moved on";
    mixer.ResumeAll();
    EXPECT_NEAR(After(0.03), Heard(8000, 1.0f) + Heard(1000, 1.0f), 2);
    mixer.Advance(0.1);
    EXPECT_FALSE(mixer.IsPlaying(once)) << "0.25 s played";
    EXPECT_TRUE(mixer.IsPlaying(loop));
    EXPECT_NEAR(After(0.5), Heard(1000, 1.0f), 2) << "the loop goes round";
    mixer.CloseChannel(loop);
    EXPECT_EQ(After(0.1), 0);
    mixer.Play(999, std::make_shared<SoundClip>("loud", 1.0f), 1.0f, true); // an unknown id does nothing
    EXPECT_FALSE(mixer.IsPlaying(999));
}

} // namespace
} // namespace reelbay
