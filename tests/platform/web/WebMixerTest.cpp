// The browser's mixer against a stand-in of the page's Web Audio side: what it asks the page
// to play, at which volumes, and when.
#include "platform/web/WebMixer.h"

#include "platform/web/WebPage.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

// What the page was asked, one line a call, and which channels the page says still sound.
std::vector<std::string> calls;
// Indexing a map creates a missing entry as false, so a channel that was never started reads as
// silent.
std::map<int, bool> sounding;

std::string Volume(float v) {
    // The added half rounds to the nearest whole percent: a product that lands just under 70 still
    // prints as 70, where a bare cast would cut it to 69.
    return std::to_string(static_cast<int>(v * 100.0f + 0.5f));
}

} // namespace

extern "C" {
// Only the shape of the samples is noted, as frames x channels @ rate; the pointer itself is
// ignored.
void reelbay_js_audio_clip(const char* name, const int16_t*, int frames, int channels, int rate) {
    calls.push_back("clip " + std::string(name) + " " + std::to_string(frames) + "x" +
                    std::to_string(channels) + "@" + std::to_string(rate));
}
// Marks the channel as sounding, so that the page's answer about it stays yes until a stop or
// until the test clears the flag.
void reelbay_js_audio_play(int channel, const char* name, float volume, int loop) {
    calls.push_back("play " + std::to_string(channel) + " " + name + " " + Volume(volume) +
                    (loop ? " loop" : ""));
    sounding[channel] = true;
}
// Leaves the sounding flag alone: a one-shot does not make its channel count as playing on the
// page's side.
void reelbay_js_audio_one_shot(int channel, const char* name, float volume) {
    calls.push_back("shot " + std::to_string(channel) + " " + name + " " + Volume(volume));
}
void reelbay_js_audio_stop(int channel) {
    calls.push_back("stop " + std::to_string(channel));
    sounding[channel] = false;
}
void reelbay_js_audio_close(int channel) {
    calls.push_back("close " + std::to_string(channel));
}
void reelbay_js_audio_volume(int channel, float volume) {
    calls.push_back("volume " + std::to_string(channel) + " " + Volume(volume));
}
void reelbay_js_audio_master(float volume) {
    calls.push_back("master " + Volume(volume));
}
// Not written to the call list, so a test may ask IsPlaying at any point without upsetting the
// exact lists it compares.
int reelbay_js_audio_playing(int channel) {
    return sounding[channel] ? 1 : 0;
}
void reelbay_js_audio_pause(int paused) {
    calls.push_back(paused ? "pause" : "resume");
}
}

namespace reelbay {
namespace {

// The synthesiser's stand-in: a clip takes one piece per whole second of it (at least one) and
// comes out as 441 silent stereo frames.
class CountedRendering final : public ClipRendering {
public:
    // The cast drops the fraction and max lifts the result to one: 30 s gives 30 pieces, 0.5 s
    // gives 0 and so 1. The counter is held by reference and must outlive the rendering.
    CountedRendering(const SoundClip& clip, int& piecesMade)
        : name(clip.Name()), left(std::max(1, static_cast<int>(clip.LengthSeconds()))), pieces(piecesMade) {}
    // True comes back from the very call that makes the last piece, so a one-piece clip is done
    // after one step. Further calls count nothing.
    bool Step() override {
        if (left > 0) {
            --left;
            ++pieces;
        }
        return left == 0;
    }
    // Two interleaved channels of 441 frames make 882 samples, which the page's side notes as
    // 441x2@44100 whatever length the clip was asked for.
    SoundClipPtr Result() const override {
        return std::make_shared<SoundClip>(name, std::vector<int16_t>(2 * 441, 0), 44100, 2);
    }

private:
    std::string name;
    int left;
    int& pieces;
};

// The counters that the mixer's two callbacks touch are declared after the mixer and get their
// values only once its constructor has returned, so the callbacks must not run during
// construction.
class WebMixerTest : public ::testing::Test {
protected:
    // Both records are file-wide and outlive a fixture, so each test has to start by emptying
    // them.
    void SetUp() override {
        calls.clear();
        sounding.clear();
    }

    // A clip's rendering begun counts as rendered; each reading of the clock is a millisecond on.
    WebMixer mixer{[this](const SoundClip& clip) {
                       ++rendered;
                       return std::make_unique<CountedRendering>(clip, pieces);
                   },
                   [this] { return clockMs++; }};
    int rendered = 0;
    int pieces = 0;
    double clockMs = 0;
    static constexpr double kWhole = 1000; // a budget that makes any clip here in one Pump
    SoundClipPtr music = std::make_shared<SoundClip>("music1", 30.0f);
    SoundClipPtr splash = std::make_shared<SoundClip>("splash", 0.5f);
};

TEST_F(WebMixerTest, APlayWaitsForItsClipAndStartsAtTheVolumeItHasByThen) {
    ChannelId channel = mixer.OpenChannel("music1");
    mixer.Play(channel, music, 0.0f, true);
    EXPECT_TRUE(mixer.IsPlaying(channel)) << "a play waiting for its samples counts as playing";
    // The play was asked for at 0 and must start at 40, which shows that the volume is read when
    // the clip is ready and not when Play is called.
    mixer.SetVolume(channel, 0.4f); // a cross-fade goes on while the clip is being made
    mixer.Pump(kWhole);
    EXPECT_EQ(rendered, 1);
    // The clip has to reach the page before the play that names it. The stop and the volume need
    // no samples and go out ahead of both.
    EXPECT_EQ(calls, (std::vector<std::string>{"stop 1", "volume 1 40", "clip music1 441x2@44100",
                                               "play 1 music1 40 loop"}));

    calls.clear();
    mixer.Play(channel, music, 0.7f, true);
    mixer.Pump(kWhole);
    EXPECT_EQ(rendered, 1) << "a clip is made once";
    EXPECT_EQ(calls, (std::vector<std::string>{"play 1 music1 70 loop"}));
}

// A looped play and a one-shot are both waiting for samples when Stop comes, and it must drop the
// two of them.
TEST_F(WebMixerTest, StoppingBeforeTheClipIsReadyStartsNothingLater) {
    ChannelId channel = mixer.OpenChannel("loop");
    mixer.Play(channel, music, 1.0f, true);
    mixer.PlayOneShot(channel, splash, 1.0f);
    mixer.Stop(channel);
    EXPECT_FALSE(mixer.IsPlaying(channel));
    calls.clear();
    mixer.Pump(kWhole);
    mixer.Pump(kWhole);
    // The clips may still be made and handed to the page, so only lines that begin with play or
    // shot are refused; rfind from position 0 matches at the start alone.
    for (const std::string& call : calls)
        EXPECT_EQ(call.rfind("play", 0), std::string::npos) << call;
    for (const std::string& call : calls)
        EXPECT_EQ(call.rfind("shot", 0), std::string::npos) << call;
}

TEST_F(WebMixerTest, AOneShotKeepsTheChannelsVolumeAtItsStartAndTheMasterStaysApart) {
    ChannelId channel = mixer.OpenChannel("effects");
    mixer.Play(channel, splash, 0.5f, false);
    mixer.Pump(kWhole); // the splash is made now
    mixer.SetMasterVolume(0.0f);
    calls.clear();
    mixer.PlayOneShot(channel, splash, 0.6f);
    mixer.SetVolume(channel, 1.0f);
    // The shot's 30 is the channel's 0.5 times its own 0.6. The master at 0 is not multiplied in,
    // and the later channel volume goes out as a separate call.
    EXPECT_EQ(calls, (std::vector<std::string>{"shot 1 splash 30", "volume 1 100"}));
    EXPECT_EQ(mixer.MasterVolume(), 0.0f);
}

TEST_F(WebMixerTest, AClipThatIsNotLoopedEndsWhenThePageSaysSo) {
    ChannelId channel = mixer.OpenChannel("effects");
    mixer.Play(channel, splash, 1.0f, false);
    mixer.Pump(kWhole);
    EXPECT_TRUE(mixer.IsPlaying(channel));
    sounding[channel] = false; // the buffer source ended
    EXPECT_FALSE(mixer.IsPlaying(channel));

    ChannelId looped = mixer.OpenChannel("music");
    mixer.Play(looped, splash, 1.0f, true);
    // For a loop the page's flag is not what decides: it is cleared here and the channel must
    // still count as playing.
    sounding[looped] = false;
    EXPECT_TRUE(mixer.IsPlaying(looped)) << "a loop plays until it is stopped";
    EXPECT_FALSE(mixer.IsPlaying(99)) << "an id the mixer never handed out";
}

TEST_F(WebMixerTest, ALongClipIsMadeOverSeveralFramesWithinEachOnesBudgetAndAShortOneGoesFirst) {
    ChannelId music1 = mixer.OpenChannel("music1");
    ChannelId effects = mixer.OpenChannel("effects");
    mixer.Play(music1, music, 1.0f, true);
    calls.clear();
    mixer.Pump(5.0);
    EXPECT_EQ(pieces, 5) << "five milliseconds: five pieces of the music";
    EXPECT_TRUE(calls.empty());

    mixer.PlayOneShot(effects, splash, 1.0f); // a tap while the music is being made
    mixer.Pump(5.0);
    // Guards the two indexed reads below and the calls.back() in the loop further down.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], "clip splash 441x2@44100") << "the short clip went first";
    EXPECT_EQ(calls[1], "shot 2 splash 100");
    // This frame's five pieces are one for the splash and four for the music, so the music stands
    // at 5 + 4 = 9.
    EXPECT_EQ(pieces, 10) << "then the music went on: 9 of its 30 pieces are made";

    // Starts at 2 for the two pumps already done. The 21 pieces left take five more (5, 5, 5, 5,
    // 1), which makes 7; the limit of 100 only keeps a failing run from looping forever.
    int frames = 2;
    while (calls.back() != "play 1 music1 100 loop" && frames < 100) {
        mixer.Pump(5.0);
        ++frames;
    }
    EXPECT_EQ(frames, 7) << "the music's other 21 pieces, 5 a frame";
    EXPECT_EQ(pieces, 31);
    EXPECT_EQ(rendered, 2) << "the music's rendering was kept while the splash was made";
    mixer.Pump(5.0);
    EXPECT_EQ(pieces, 31) << "nothing more to make";
}

} // namespace
} // namespace reelbay
