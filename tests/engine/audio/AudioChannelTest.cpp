/*
 * Drives AudioChannel against a NullMixer, which keeps a record of events, and checks the two
 * agree. A test acts through the channel, moves time with Advance, then reads the mixer's state
 * (playing clip, one-shot count, effective volume) and its event list. Time is whatever the test
 * has advanced, so clip ends can be placed to the frame. Tests that count events clear the record
 * once their setup is done.
 */
#include "engine/audio/AudioChannel.h"

#include "engine/audio/NullMixer.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>

namespace reelbay {
namespace {

using Kind = NullMixer::EventKind;

// Makes a clip from a name and a length, without samples. The mixer can time its end from that,
// and the name is what events report.
SoundClipPtr Clip(const std::string& name, float seconds) {
    return std::make_shared<SoundClip>(name, seconds);
}

class AudioChannelTest : public ::testing::Test {
protected:
    // The quiet setting lives outside the fixture, so TearDown has to undo it or it would carry
    // over into later tests.
    void SetUp() override { Log::SetConsoleQuiet(true); }
    void TearDown() override { Log::SetConsoleQuiet(false); }

    // Steps the mixer like the game does: whole frames of 1/60 s.
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i)
            mixer.Advance(1.0 / 60.0);
    }

    // A fixture member outlives the channels local to a test body, which matters because a channel
    // still closes itself in the mixer when destroyed.
    NullMixer mixer;
    // In frames of 1/60 s the clips last 1800, 30 and 15. The music outlasts the runs made with
    // it, so it does not end by itself.
    SoundClipPtr music = Clip("map-music", 30.0f);
    SoundClipPtr splash = Clip("splash", 0.5f);
    SoundClipPtr reel = Clip("reel", 0.25f);
};

TEST_F(AudioChannelTest, PlayStopAndLoopAreRecorded) {
    AudioChannel channel(mixer, "soundLoop");
    EXPECT_EQ(mixer.ChannelName(channel.Id()), "soundLoop");
    channel.SetClip(reel);
    channel.SetLoop(true);
    channel.SetVolume(0.8f);
    // Drops what the setup recorded, so that the count of two below is Play and Stop alone. It
    // also shows that the loop's rounds leave no events.
    mixer.ClearEvents();

    channel.Play();
    RunFrames(60); // four times the clip's length: a loop keeps going
    EXPECT_TRUE(channel.IsPlaying());
    EXPECT_EQ(mixer.PlayingClip(channel.Id()), reel);
    channel.Stop();
    EXPECT_FALSE(channel.IsPlaying());

    // ASSERT rather than EXPECT: the indexing that follows would read past the end of a shorter
    // list.
    ASSERT_EQ(mixer.Events().size(), 2u);
    const auto& play = mixer.Events()[0];
    EXPECT_EQ(play.kind, Kind::Play);
    EXPECT_EQ(play.channel, channel.Id());
    EXPECT_EQ(play.clip, "reel");
    EXPECT_FLOAT_EQ(play.volume, 0.8f);
    EXPECT_TRUE(play.loop);
    EXPECT_DOUBLE_EQ(play.time, 0.0);
    const auto& stop = mixer.Events()[1];
    EXPECT_EQ(stop.kind, Kind::Stop);
    EXPECT_EQ(stop.clip, "reel");
    // Sixty additions of 1/60 may miss 1.0 by a rounding error, hence the tolerance. Play came
    // before any step, so its time can be compared with 0 directly.
    EXPECT_NEAR(stop.time, 1.0, 1e-9);
}

TEST_F(AudioChannelTest, NonLoopingClipEndsAfterItsLength) {
    AudioChannel channel(mixer);
    channel.SetClip(splash); // 0.5 s = 30 frames
    channel.Play();
    // 29 frames are 0.483 s and 31 are 0.517 s. Stepping over frame 30 keeps rounding in the
    // summed time from deciding the result.
    RunFrames(29);
    EXPECT_TRUE(channel.IsPlaying());
    RunFrames(2);
    EXPECT_FALSE(channel.IsPlaying());
    EXPECT_EQ(mixer.PlayingClip(channel.Id()), nullptr);
    ASSERT_EQ(mixer.Events().back().kind, Kind::End);
    EXPECT_NEAR(mixer.Events().back().time, 0.5, 1e-6) << "the end is timed within the frame";

    // Playing again starts from the beginning.
    channel.Play();
    // 20 frames are 0.333 s, inside the clip's 0.5 s. Had the position stayed at the old end, the
    // clip would be over by now.
    RunFrames(20);
    EXPECT_TRUE(channel.IsPlaying());
}

TEST_F(AudioChannelTest, PlayReplacesTheClipFromItsBeginning) {
    AudioChannel loop(mixer);
    loop.SetLoop(false);
    loop.SetClip(splash);
    loop.Play();
    RunFrames(20);
    // SetClip changes what the next Play takes, not what sounds now.
    loop.SetClip(music);
    EXPECT_EQ(mixer.PlayingClip(loop.Id()), splash) << "a new clip waits for Play";
    loop.Play();
    // 20 + 20 frames are 0.667 s, past the splash's 0.5 s, so a position or length left from the
    // old clip would show here.
    RunFrames(20); // past the end the old clip would have had
    EXPECT_EQ(mixer.PlayingClip(loop.Id()), music);
}

TEST_F(AudioChannelTest, OneShotsOverlapWithoutStoppingTheChannelsClip) {
    AudioChannel channel(mixer, "sound");
    channel.SetClip(music);
    channel.SetVolume(0.5f);
    channel.Play();
    mixer.ClearEvents();

    channel.PlayOneShot(splash, 0.5f);
    channel.PlayOneShot(reel);
    EXPECT_EQ(mixer.OneShotCount(channel.Id()), 2);
    EXPECT_EQ(channel.Clip(), music) << "a one-shot does not become the channel's clip";
    ASSERT_EQ(mixer.Events().size(), 2u);
    EXPECT_EQ(mixer.Events()[0].kind, Kind::OneShot);
    EXPECT_EQ(mixer.Events()[0].clip, "splash");
    // A one-shot's volume is its own scale times the channel's: 0.5 × 0.5 = 0.25. The reel gives
    // no scale and comes out at the channel's 0.5.
    EXPECT_FLOAT_EQ(mixer.Events()[0].volume, 0.25f);
    EXPECT_FLOAT_EQ(mixer.Events()[1].volume, 0.5f);

    RunFrames(16); // the 0.25 s one-shot is over, the 0.5 s one still sounds
    EXPECT_EQ(mixer.OneShotCount(channel.Id()), 1);
    // 31 frames in all, 0.517 s, now past the splash too.
    RunFrames(15);
    EXPECT_EQ(mixer.OneShotCount(channel.Id()), 0);
    EXPECT_TRUE(channel.IsPlaying());
    EXPECT_EQ(mixer.PlayingClip(channel.Id()), music);

    // A one-shot on a channel that plays nothing of its own does not make it "playing".
    AudioChannel effects(mixer);
    effects.PlayOneShot(splash);
    EXPECT_FALSE(effects.IsPlaying());
    // Stop takes the one-shots with it.
    channel.PlayOneShot(splash);
    channel.Stop();
    EXPECT_EQ(mixer.OneShotCount(channel.Id()), 0);
}

TEST_F(AudioChannelTest, VolumeChangesReachTheMixerWhilePlaying) {
    AudioChannel music1(mixer, "music1");
    music1.SetClip(music);
    music1.SetVolume(0.0f);
    music1.Play();
    // A fade writes the volume every frame; each write must be heard at once.
    for (int frame = 0; frame <= 10; ++frame) {
        music1.SetVolume(static_cast<float>(frame) / 10.0f);
        // Checked before the frame is run, so the write has to arrive with SetVolume itself and
        // not at the next Advance.
        EXPECT_FLOAT_EQ(mixer.EffectiveVolume(music1.Id()), static_cast<float>(frame) / 10.0f);
        RunFrames(1);
    }
    EXPECT_EQ(mixer.Events().back().kind, Kind::Volume);
    EXPECT_EQ(mixer.Events().back().clip, "map-music");
}

TEST_F(AudioChannelTest, VolumeIsClampedToZeroToOne) {
    struct Case {
        float asked;
        float kept;
    };
    AudioChannel channel(mixer);
    // NaN needs its own case: comparisons with it are false, so a plain clamp would let it
    // through. It has to become 0.
    for (Case c : {Case{-0.5f, 0.0f}, Case{1.5f, 1.0f}, Case{0.3f, 0.3f}, Case{std::nanf(""), 0.0f}}) {
        channel.SetVolume(c.asked);
        EXPECT_FLOAT_EQ(channel.Volume(), c.kept) << c.asked;
        // The channel and the mixer both answer for the volume, and the two must hold the same
        // clamped value.
        EXPECT_FLOAT_EQ(mixer.Volume(channel.Id()), c.kept) << c.asked;
    }
}

TEST_F(AudioChannelTest, MasterVolumeScalesEveryChannelWithoutChangingTheirVolumes) {
    AudioChannel music2(mixer, "music2");
    AudioChannel loop(mixer, "soundLoop");
    music2.SetVolume(0.4f);
    loop.SetVolume(1.0f);
    EXPECT_FLOAT_EQ(mixer.MasterVolume(), 1.0f);

    mixer.SetMasterVolume(0.0f); // sound switched off
    EXPECT_FLOAT_EQ(mixer.EffectiveVolume(music2.Id()), 0.0f);
    EXPECT_FLOAT_EQ(mixer.EffectiveVolume(loop.Id()), 0.0f);
    EXPECT_FLOAT_EQ(music2.Volume(), 0.4f);

    mixer.SetMasterVolume(0.5f);
    // Effective volume is master times channel: 0.5 × 0.4 = 0.2. The channel's own 0.4 survived
    // the master's 0, so switching sound back on needs no restoring.
    EXPECT_FLOAT_EQ(mixer.EffectiveVolume(music2.Id()), 0.2f);
    EXPECT_FLOAT_EQ(mixer.EffectiveVolume(loop.Id()), 0.5f);
    // The master volume is clamped as well: 3 becomes 1.
    mixer.SetMasterVolume(3.0f);
    EXPECT_FLOAT_EQ(mixer.MasterVolume(), 1.0f);
}

TEST_F(AudioChannelTest, PauseFreezesClipsUntilResume) {
    AudioChannel channel(mixer);
    channel.SetClip(splash);
    channel.Play();
    RunFrames(15);
    mixer.PauseAll();
    // Two seconds, four times the splash's length: if paused time counted, the clip would have
    // ended here.
    RunFrames(120); // the app sits in the background
    EXPECT_TRUE(mixer.IsPaused());
    EXPECT_TRUE(channel.IsPlaying()) << "a paused clip goes on at resume";
    mixer.ResumeAll();
    // 15 frames before the pause and 14 after make 29, one short of the end; two more pass it.
    RunFrames(14);
    EXPECT_TRUE(channel.IsPlaying());
    RunFrames(2);
    EXPECT_FALSE(channel.IsPlaying());
}

TEST_F(AudioChannelTest, PlayingWithoutAClipLogsOneLineAndDoesNothing) {
    AudioChannel channel(mixer, "music2");
    channel.SetClip(music);
    channel.Play();
    mixer.ClearEvents();

    // The unary plus turns each lambda into a plain function pointer. Without it the two would
    // have different types and could not share one braced list.
    for (auto attempt : {+[](AudioChannel& c) {
                             c.SetClip(nullptr);
                             c.Play();
                         },
                         +[](AudioChannel& c) { c.PlayOneShot(nullptr); }}) {
        // A fresh capture per attempt, so that each one has to log its own single line.
        Log::Capture log;
        attempt(channel);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains("music2"));
    }
    EXPECT_TRUE(mixer.Events().empty());
    EXPECT_EQ(mixer.PlayingClip(channel.Id()), music) << "what played goes on";
}

// Hours of headless play must not grow the record of what was played without bound.
TEST_F(AudioChannelTest, TheRecordKeepsTheNewestEventsOnly) {
    const auto channel = mixer.OpenChannel("effects");
    // One one-shot per round gives at least five times the cap, so old events have to be dropped
    // more than once.
    for (size_t i = 0; i < 5 * NullMixer::kMaxEvents; ++i) {
        mixer.PlayOneShot(channel, splash, 1.0f);
        mixer.Advance(1.0); // the splash ends
    }
    EXPECT_LE(mixer.Events().size(), NullMixer::kMaxEvents);
    // The lower bound leaves room for dropping old events in blocks, but a trim that emptied the
    // record would fail.
    EXPECT_GE(mixer.Events().size(), NullMixer::kMaxEvents / 2);
    mixer.PlayOneShot(channel, reel, 0.5f);
    EXPECT_EQ(mixer.Events().back().clip, "reel") << "the newest is always there";
}

TEST_F(AudioChannelTest, ChannelClosesWhenDestroyed) {
    // Kept outside the block because the channel is gone when the id is looked up again.
    ChannelId id;
    {
        AudioChannel channel(mixer);
        channel.SetClip(music);
        channel.Play();
        id = channel.Id();
    }
    // A closed id may still be asked about and answers that nothing plays.
    EXPECT_FALSE(mixer.IsPlaying(id));
    EXPECT_EQ(mixer.Events().back().kind, Kind::Close);
    AudioChannel next(mixer);
    EXPECT_NE(next.Id(), id) << "ids are not reused";
}

TEST(SoundClip, LengthFollowsTheSamples) {
    // Samples are interleaved: 44100 values over 2 channels are 22050 frames, which at 44100 a
    // second last 0.5 s.
    SoundClip stereo("chime", std::vector<int16_t>(2 * 22050, 0), 44100, 2);
    EXPECT_FLOAT_EQ(stereo.LengthSeconds(), 0.5f);
    EXPECT_TRUE(stereo.HasSamples());
    EXPECT_EQ(stereo.ChannelCount(), 2);
    EXPECT_FALSE(SoundClip("timed", 1.0f).HasSamples());

    // Three values do not divide into stereo frames, a rate of 0 would leave the length undefined,
    // and a length cannot be negative.
    EXPECT_THROW(SoundClip("odd", std::vector<int16_t>(3, 0), 44100, 2), std::invalid_argument);
    EXPECT_THROW(SoundClip("rate", std::vector<int16_t>(2, 0), 0, 1), std::invalid_argument);
    EXPECT_THROW(SoundClip("negative", -1.0f), std::invalid_argument);
}

} // namespace
} // namespace reelbay
