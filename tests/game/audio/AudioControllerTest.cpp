/*
 * Checks music fades, volume changes, muting and sound playback by calling the audio controller's
 * handlers directly and stepping the engine at 60 frames a second. Event objects serve as
 * carriers: a test raises a value on one and hands it to the handler, which reads it back. Fades
 * advance with the engine's frames, so volumes are compared frame by frame, while mixer queries
 * tell what would be heard apart from each channel's own volume.
 */
#include "game/audio/AudioController.h"

#include "engine/audio/NullMixer.h"
#include "engine/core/Engine.h"
#include "game/events/AudioPlaySoundGameEvent.h"
#include "game/events/AudioSetVolumeGameEvent.h"
#include "game/state/SoundState.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace reelbay {
namespace {

// A controller on four channels of a null mixer, with the two music clips, one frame in.
class AudioControllerTest : public ::testing::Test {
protected:
    // No musicState is set here, so unless a test adds one, the single sound switch governs music
    // and sounds together.
    AudioControllerTest() {
        engine.UseMixer(mixer);
        soundState.store = &engine.Store();
        SceneObject& object = engine.CreateObject("Audio");
        controller = &object.AddComponent<AudioController>();
        controller->soundState = &soundState;
        controller->sound = &sound;
        controller->music1 = &music1;
        controller->music2 = &music2;
        controller->soundLoop = &loop;
        controller->gameMusic = gameMusic;
        controller->mainMenu = mainMenu;
        music1.SetLoop(true);
        music2.SetLoop(true);
        loop.SetLoop(true);
        // One frame passes after the wiring, so tests start from a controller that is already
        // running with its channels and clips.
        engine.Step();
    }

    // Steps frames and records channel 1 and 2 volumes after each one.
    struct Sample {
        float music1;
        float music2;
    };
    // Entry k - 1 holds the volumes after the k-th frame, so index 44 is frame 45, halfway through
    // a 90-frame fade.
    std::vector<Sample> Run(int frames) {
        std::vector<Sample> out;
        for (int i = 0; i < frames; ++i) {
            engine.Step();
            out.push_back({music1.Volume(), music2.Volume()});
        }
        return out;
    }

    // The mixer is declared ahead of the channels because they are built on it; members are
    // destroyed in reverse, so it also outlives them.
    NullMixer mixer;
    Engine engine;
    SoundState soundState;
    AudioChannel sound{mixer, "sound"};
    AudioChannel music1{mixer, "music1"};
    AudioChannel music2{mixer, "music2"};
    AudioChannel loop{mixer, "soundLoop"};
    SoundClipPtr gameMusic = std::make_shared<SoundClip>("gameMusic", 40.0f);
    SoundClipPtr mainMenu = std::make_shared<SoundClip>("mainMenu", 40.0f);
    AudioController* controller = nullptr;
};

constexpr int kFadeFrames = 90; // 1.5 s at 60 frames per second

TEST_F(AudioControllerTest, PlayMusic1FadesChannelOneInFromSilenceFrameByFrame) {
    controller->PlayMusic1();
    EXPECT_TRUE(music1.IsPlaying());
    EXPECT_EQ(mixer.PlayingClip(music1.Id()), gameMusic);
    EXPECT_FLOAT_EQ(music1.Volume(), 0.0f) << "the first write is t = 0, in the starting frame";

    auto samples = Run(kFadeFrames + 5);
    for (int k = 1; k < kFadeFrames; ++k)
        EXPECT_NEAR(samples[k - 1].music1, static_cast<float>(k) / 90.0f, 1e-4f) << "frame " << k;
    // The loop ends without writing the end value: about a frame short of full (summing the
    // frame times in floats may leave room for one more write just under 1).
    EXPECT_LT(samples.back().music1, 1.0f);
    // The last regular write is 89/90, about 0.989, and the bound of 88.5/90 leaves half a frame
    // for rounding.
    EXPECT_GT(samples.back().music1, 88.5f / 90.0f);
    // Index 91 is the 92nd frame, already past the fade, so equality with the final sample shows
    // the volume has settled.
    EXPECT_EQ(samples[kFadeFrames + 1].music1, samples.back().music1) << "nothing writes after the end";
    EXPECT_FALSE(music2.IsPlaying());
}

TEST_F(AudioControllerTest, PlayMusic1DoesNothingWhileChannelOneAlreadyPlays) {
    auto other = std::make_shared<SoundClip>("other", 10.0f);
    music1.SetClip(other);
    music1.SetVolume(0.7f);
    music1.Play();
    // Drops the events of the set-up's own Play, so the empty list at the end speaks for
    // PlayMusic1 alone.
    mixer.ClearEvents();

    controller->PlayMusic1();
    // The extra frames would expose a fade started in the background, which would overwrite the
    // 0.7.
    Run(10);

    EXPECT_EQ(mixer.PlayingClip(music1.Id()), other);
    EXPECT_FLOAT_EQ(music1.Volume(), 0.7f);
    EXPECT_TRUE(mixer.Events().empty());
}

TEST_F(AudioControllerTest, CrossFadesBetweenTheMusicChannels) {
    controller->PlayMusic1();
    // Two frames beyond the fade make sure it is over; a fade still running would overwrite the
    // 0.9 set next.
    Run(kFadeFrames + 2);
    music1.SetVolume(0.9f); // the cross-fade starts the outgoing channel at 0.5 whatever it was

    controller->PlayMusic2();
    EXPECT_EQ(mixer.PlayingClip(music2.Id()), mainMenu);
    EXPECT_FLOAT_EQ(music1.Volume(), 0.5f);
    EXPECT_FLOAT_EQ(music2.Volume(), 0.0f);
    auto toMenu = Run(kFadeFrames + 2);
    // At frame 45 both fades are halfway: channel 1 is at 0.25 on its way from 0.5 to silence,
    // channel 2 at 0.2 on its way to 0.4.
    EXPECT_NEAR(toMenu[44].music1, 0.5f * (1.0f - 45 / 90.0f), 1e-4f);
    EXPECT_NEAR(toMenu[44].music2, 0.4f * 45 / 90.0f, 1e-4f);
    // The stop matters for the way back too, because PlayMusic1 does nothing while channel 1 is
    // playing.
    EXPECT_FALSE(music1.IsPlaying()) << "the cross-fade ends by stopping channel 1";
    EXPECT_TRUE(music2.IsPlaying());
    // The fade stops about one frame short, which is 0.4 / 90 or roughly 0.0044; the tolerance of
    // 0.005 just covers that.
    EXPECT_NEAR(music2.Volume(), 0.4f, 0.4f / 80.0f);

    // Back to the level music: channel 1 comes in from silence, channel 2 goes from 0.4.
    controller->PlayMusic1();
    EXPECT_FLOAT_EQ(music1.Volume(), 0.0f);
    // Channel 2 had ended slightly under 0.4, so the fade out restarts from the fixed level, not
    // from the volume it finds.
    EXPECT_FLOAT_EQ(music2.Volume(), 0.4f);
    auto toGame = Run(kFadeFrames + 2);
    // After 30 of 90 frames channel 1 has risen to about 0.333, and channel 2 has fallen by a
    // third to about 0.267.
    EXPECT_NEAR(toGame[29].music1, 30 / 90.0f, 1e-4f);
    EXPECT_NEAR(toGame[29].music2, 0.4f * (1.0f - 30 / 90.0f), 1e-4f);
    EXPECT_FALSE(music2.IsPlaying());
    EXPECT_EQ(mixer.PlayingClip(music1.Id()), gameMusic);
}

TEST_F(AudioControllerTest, MusicFadesStandStillWhileTimeIsStopped) {
    controller->PlayMusic1();
    Run(30);
    engine.GetTime().SetTimeScale(0.0f);
    Run(1); // writes for the time already counted, then counts nothing more
    // Each frame writes the volume first and adds its time afterwards. Thirty frames reach 30/90,
    // and the first stopped frame still writes 31/90, so the reference is taken after that frame.
    float before = music1.Volume();
    Run(60);
    EXPECT_FLOAT_EQ(music1.Volume(), before);
    engine.GetTime().SetTimeScale(1.0f);
    // The first frame writes 31/90 again and the second 32/90, so a single frame would not yet
    // show a rise.
    Run(2); // the first frame back writes the same value, then time counts again
    EXPECT_GT(music1.Volume(), before);
}

TEST_F(AudioControllerTest, Music1VolumeIsSetDirectlyOrFadedBetweenHalfAndFull) {
    AudioSetVolumeGameEvent channel;
    music1.SetVolume(0.2f);
    channel.Raise(0.3f);
    // The two flags were left out of Raise, so the volume is set at once without any fade.
    controller->SetMusic1Volume(&channel);
    EXPECT_FLOAT_EQ(music1.Volume(), 0.3f);

    // Rising: from 0.5 whatever the volume was; the raised volume is not used.
    channel.Raise(0.1f, true, true);
    controller->SetMusic1Volume(&channel);
    EXPECT_FLOAT_EQ(music1.Volume(), 0.5f);
    auto rising = Run(kFadeFrames + 2);
    // Halfway up from 0.5 to 1 the volume is 0.75; the raised 0.1 plays no part.
    EXPECT_NEAR(rising[44].music1, 0.5f + 0.5f * 45 / 90.0f, 1e-4f);
    EXPECT_NEAR(music1.Volume(), 1.0f, 0.5f / 80.0f);

    // Falling: from 1.0 toward 0.5.
    channel.Raise(0.9f, true, false);
    controller->SetMusic1Volume(&channel);
    EXPECT_FLOAT_EQ(music1.Volume(), 1.0f);
    auto falling = Run(kFadeFrames + 2);
    // Index 59 is frame 60, two thirds of the way down: 1 - 0.5 * 2/3, about 0.667.
    EXPECT_NEAR(falling[59].music1, 1.0f - 0.5f * 60 / 90.0f, 1e-4f);

    channel.Raise(0.25f);
    controller->SetMusic2Volume(&channel);
    EXPECT_FLOAT_EQ(music2.Volume(), 0.25f);
}

TEST_F(AudioControllerTest, SoundSwitchSilencesEveryChannelThroughTheMasterVolume) {
    EXPECT_FLOAT_EQ(mixer.MasterVolume(), 1.0f) << "sound is on by default";
    controller->PlayMusic1();
    Run(kFadeFrames + 1);
    AudioPlaySoundGameEvent clipChannel;
    clipChannel.Raise(std::make_shared<SoundClip>("upLong", 5.0f));
    // The carrier holds just the latest clip, so each handler is called before the next Raise
    // replaces it.
    controller->PlayLoopSound(&clipChannel);
    clipChannel.Raise(std::make_shared<SoundClip>("can", 0.4f));
    controller->PlaySound(&clipChannel);
    AudioSetVolumeGameEvent volume;
    volume.Raise(0.6f);
    controller->SetVolumeLoop(&volume);

    soundState.SwitchSoundState();
    // Switching the state and applying it are separate calls here; the mixer is checked only after
    // the controller has been handed the changed state.
    controller->UpdateSoundState(&soundState);

    EXPECT_FLOAT_EQ(mixer.MasterVolume(), 0.0f);
    for (AudioChannel* channel : {&sound, &music1, &music2, &loop})
        EXPECT_FLOAT_EQ(mixer.EffectiveVolume(channel->Id()), 0.0f) << channel->Name();
    EXPECT_FLOAT_EQ(loop.Volume(), 0.6f) << "the channels keep their own volumes";
    EXPECT_NEAR(music1.Volume(), 1.0f, 1.0f / 80.0f);

    soundState.SwitchSoundState();
    controller->UpdateSoundState(&soundState);
    // Nothing sets the loop's volume again: restoring the master is enough, because the channel
    // kept its 0.6 while muted.
    EXPECT_FLOAT_EQ(mixer.EffectiveVolume(loop.Id()), 0.6f);
}

// With two switches the master volume may drop to 0 only when both are off, since it would silence
// the other group as well. While just one is off, the master stays at 1 and that group's channels
// are muted individually.
TEST_F(AudioControllerTest, TheMusicAndTheSoundsAreSwitchedApartAndMusicFadesGoOnWhileMuted) {
    SoundState musicState;
    musicState.store = &engine.Store();
    controller->musicState = &musicState;
    controller->PlayMusic1();
    AudioPlaySoundGameEvent clipChannel;
    clipChannel.Raise(std::make_shared<SoundClip>("upLong", 5.0f));
    controller->PlayLoopSound(&clipChannel);
    // Ten frames leave the fade at about 10/90, so the music is muted in the middle of it.
    Run(10);

    musicState.SwitchSoundState(); // music off, sounds on
    controller->UpdateSoundState(&musicState);
    EXPECT_FLOAT_EQ(mixer.MasterVolume(), 1.0f);
    for (AudioChannel* channel : {&music1, &music2})
        EXPECT_FLOAT_EQ(mixer.EffectiveVolume(channel->Id()), 0.0f) << channel->Name();
    EXPECT_GT(mixer.EffectiveVolume(loop.Id()), 0.0f);
    EXPECT_GT(mixer.EffectiveVolume(sound.Id()), 0.0f);
    // Together with the first ten this makes 100 frames, enough for the 90-frame fade to finish
    // while muted.
    Run(kFadeFrames);
    EXPECT_NEAR(music1.Volume(), AudioController::kMusic1Volume, 1.0f / 80.0f) << "the fade went on, unheard";
    EXPECT_FLOAT_EQ(mixer.EffectiveVolume(music1.Id()), 0.0f);

    soundState.SwitchSoundState(); // both off
    controller->UpdateSoundState(&soundState);
    EXPECT_FLOAT_EQ(mixer.EffectiveVolume(loop.Id()), 0.0f);
    EXPECT_FLOAT_EQ(mixer.MasterVolume(), 0.0f);

    musicState.SwitchSoundState(); // music on, sounds off
    controller->UpdateSoundState(&musicState);
    // Leaving the both-off state has to raise the master again and still keep the sound channels
    // muted on their own.
    EXPECT_FLOAT_EQ(mixer.MasterVolume(), 1.0f);
    EXPECT_NEAR(mixer.EffectiveVolume(music1.Id()), AudioController::kMusic1Volume, 1.0f / 80.0f);
    EXPECT_FLOAT_EQ(mixer.EffectiveVolume(sound.Id()), 0.0f);
    EXPECT_FLOAT_EQ(mixer.EffectiveVolume(loop.Id()), 0.0f);
}

// Builds its own engine because the fixture's controller already exists before a test body could
// store a setting.
TEST(AudioControllerStartTest, TakesTheSavedSoundSettingWhenCreated) {
    NullMixer mixer;
    Engine engine;
    engine.UseMixer(mixer);
    SoundState state;
    state.storeKey = "SoundState";
    state.store = &engine.Store();
    // A stored 0 means off. It has to be written before RestoreFromStore, which reads it into the
    // state.
    engine.Store().SetInt("SoundState", 0);
    state.RestoreFromStore();
    // Configured before it wakes, as the scene assembly does.
    SceneObject& object = engine.CreateObject("Audio");
    object.SetActive(false);
    object.AddComponent<AudioController>().soundState = &state;
    EXPECT_FLOAT_EQ(mixer.MasterVolume(), 1.0f);
    // Activation alone applies the setting, with no frame stepped, so a muted game makes no sound
    // even in its first frame.
    object.SetActive(true);
    EXPECT_FLOAT_EQ(mixer.MasterVolume(), 0.0f);
}

TEST_F(AudioControllerTest, LoopSoundRestartsWithTheNewClipAndOneShotsOverlap) {
    AudioPlaySoundGameEvent channel;
    auto down = std::make_shared<SoundClip>("downLong", 5.0f);
    auto up = std::make_shared<SoundClip>("upLong", 5.0f);
    channel.Raise(down);
    controller->PlayLoopSound(&channel);
    // Lets the first loop play for a few frames, so the second call has to replace a running clip.
    Run(5);
    channel.Raise(up);
    controller->PlayLoopSound(&channel);
    EXPECT_EQ(mixer.PlayingClip(loop.Id()), up);
    EXPECT_EQ(loop.Clip(), up);
    controller->StopLoop();
    EXPECT_FALSE(loop.IsPlaying());

    auto can = std::make_shared<SoundClip>("can", 0.4f);
    channel.Raise(can);
    controller->PlaySound(&channel);
    // Two calls in a row count as two one-shots, where the loop channel would have restarted with
    // the newer clip.
    controller->PlaySound(&channel);
    EXPECT_EQ(mixer.OneShotCount(sound.Id()), 2);
}

} // namespace
} // namespace reelbay
