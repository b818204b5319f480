#include "game/audio/SoundSynth.h"

#include "engine/audio/Loudness.h"
#include "engine/audio/Spectrum.h"
#include "engine/base/DataFolder.h"
#include "game/audio/SoundBank.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace reelbay {
namespace {

// A piece of a sound file, parsed, as the synthesiser is given it.
struct Parsed {
    Parsed(const char* text, std::string file)
        : json(nlohmann::json::parse(text)), field(json, std::move(file)) {}
    nlohmann::json json;
    JsonField field;
};

int Peak(const SoundClip& clip) {
    // Stays 0 for a clip without samples. Samples are widened to int because the magnitude of
    // -32768 does not fit in int16_t.
    int peak = 0;
    for (int16_t s : clip.Samples())
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

TEST(SoundSynthTest, EffectsLastTheirDeclaredLengthAndAreHeardWithoutClipping) {
    SoundSynth synth;
    std::string error;
    ASSERT_TRUE(synth.AddRecipes(Parsed(R"({"pop": {"layers": [
        {"wave": "sine", "freq": 600, "freqEnd": 400, "length": 0.1, "decay": 30, "volume": 0.6},
        {"wave": "noise", "cutoff": 2000, "start": 0.05, "length": 0.1, "volume": 2.0, "repeat": 2, "every": 0.1}]}})",
                                        "recipes.json")
                                     .field,
                                 &error))
        << error;
    EXPECT_TRUE(synth.HasRecipe("pop"));
    SoundClipPtr clip = synth.Render(SoundClip("pop", 0.3f));
    ASSERT_TRUE(clip && clip->HasSamples());
    EXPECT_EQ(clip->SampleRate(), 44100);
    EXPECT_EQ(clip->ChannelCount(), 2);
    EXPECT_NEAR(clip->LengthSeconds(), 0.3f, 0.001f);
    EXPECT_GT(Peak(*clip), 3000) << "it is heard";
    EXPECT_LE(Peak(*clip), 32000) << "loud layers are softened, never wrapped round";
}

TEST(SoundSynthTest, AClipWithoutARecipeIsASoftToneOfItsOwn) {
    SoundSynth synth;
    SoundClipPtr a = synth.Render(SoundClip("fish_wave", 0.4f));
    SoundClipPtr again = synth.Render(SoundClip("fish_wave", 0.4f));
    ASSERT_TRUE(a);
    EXPECT_GT(Peak(*a), 2000) << "never silence";
    EXPECT_LT(Peak(*a), 20000) << "soft";
    EXPECT_EQ(a->Samples(), again->Samples()) << "the same name always sounds the same";
    // Names pick among many tones, so a handful of clips do not all sound alike.
    std::vector<std::vector<int16_t>> tones;
    for (const char* name : {"octopus_ink", "turtle_bump", "whale_song", "shark_bite", "cutter_snap"}) {
        auto samples = synth.Render(SoundClip(name, 0.4f))->Samples();
        // Keeps a tone only if no earlier name gave the same samples, so the size of the list is
        // the number of different tones. Two of the five names may share one.
        if (std::find(tones.begin(), tones.end(), samples) == tones.end())
            tones.push_back(samples);
    }
    EXPECT_GE(tones.size(), 3u);
    EXPECT_GT(Peak(*synth.Render(SoundClip("some_loop", 3.0f))), 1000);
}

TEST(SoundSynthTest, TunesLastWholeBarsAndLoopWithoutAClick) {
    SoundSynth synth;
    std::string error;
    ASSERT_TRUE(synth.AddTunes(Parsed(R"([{"name": "song", "length": 4, "tune":
        {"bpm": 120, "bars": 2, "chords": ["C", "G7"], "melody": "E5:1 G5:1.5 r:0.5 C6:4"}}])",
                                      "music.json")
                                   .field,
                               &error))
        << error;
    SoundClipPtr song = synth.Render(SoundClip("song", 99.0f));
    ASSERT_TRUE(song);
    EXPECT_NEAR(song->LengthSeconds(), 4.0f, 0.001f) << "2 bars of 4 beats at 120 bpm";
    // The last note rings over the end into the start, so the seam is no bigger a step than
    // the steps inside the tune.
    const auto& s = song->Samples();
    int seam = std::abs(s[0] - s[s.size() - 2]);
    int largest = 0;
    for (size_t i = 2; i < s.size(); i += 2)
        largest = std::max(largest, std::abs(s[i] - s[i - 2]));
    EXPECT_LE(seam, largest);
    EXPECT_GT(Peak(*song), 3000);
}

TEST(SoundSynthTest, BadRecipesNameTheFileTheClipAndTheValue) {
    struct Case {
        const char* recipes;
        const char* message;
    } cases[] = {
        {R"({"a": {"layers": []}})", "r.json: a.layers: expected a non-empty list of layers, got []"},
        {R"({"a": {"layers": [{"wave": "organ"}]}})",
         "r.json: a.layers[0].wave: expected sine, triangle, square, saw or noise, got \"organ\""},
        {R"({"a": {"layers": [{"freq": -5}]}})",
         "r.json: a.layers[0].freq: expected a number from 1 to 20000, got -5"},
        {R"({"a": {"loudness": 3, "layers": [{}]}})",
         "r.json: a.loudness: expected a number from -60 to 0, got 3"},
        // Numbers are checked as the file has them, before they become floats or counts.
        {R"({"a": {"layers": [{"length": 1e39}]}})",
         "r.json: a.layers[0].length: expected a number from 0.001 to 600, got 1e+39"},
        {R"({"a": {"layers": [{"repeat": 2.5}]}})",
         "r.json: a.layers[0].repeat: expected a whole number from 1 to 64, got 2.5"},
    };
    for (const auto& c : cases) {
        SoundSynth synth;
        std::string error;
        EXPECT_FALSE(synth.AddRecipes(Parsed(c.recipes, "r.json").field, &error));
        EXPECT_EQ(error, c.message);
    }
    SoundSynth synth;
    std::string error;
    EXPECT_FALSE(synth.AddTunes(
        Parsed(R"([{"name": "t", "tune": {"chords": ["C"], "melody": "H5:1"}}])", "m.json").field, &error));
    EXPECT_EQ(error, "m.json: [0].tune.melody: \"H5:1\" is not note:beats (E5:1, r:0.5)");
    EXPECT_FALSE(synth.AddTunes(
        Parsed(R"([{"name": "t", "tune": {"chords": ["Cx"], "melody": "C5:1"}}])", "m.json").field, &error));
    EXPECT_EQ(error, "m.json: [0].tune.chords[0]: expected a chord (C, Am, G7, Bbmaj7...), got \"Cx\"");
}

// Takes the left channel as floats from -1 to just under 1, for times from fromSeconds up to but
// not including toSeconds. At 44100 Hz a range of 0 to 0.1 keeps frames 0 to 4409. The default end
// of 1e9 means the whole clip.
std::vector<float> Left(const SoundClip& clip, double fromSeconds = 0, double toSeconds = 1e9) {
    std::vector<float> left;
    const auto& s = clip.Samples();
    for (size_t i = 0; i < s.size(); i += 2) {
        double t = static_cast<double>(i / 2) / clip.SampleRate();
        if (t >= fromSeconds && t < toSeconds)
            left.push_back(static_cast<float>(s[i]) / 32768.0f);
    }
    return left;
}

double LoudnessOf(const SoundClip& clip) {
    std::vector<float> stereo;
    for (int16_t s : clip.Samples())
        stereo.push_back(static_cast<float>(s) / 32768.0f);
    // Integrated loudness is measured in blocks of 400 ms, so a shorter clip is filled up with
    // silence to one block. At 44100 Hz that is 2 x 0.4 x 44100 = 35280 values; a 0.3 s clip has
    // about 26460. The max keeps longer clips uncut.
    stereo.resize(std::max(stereo.size(), static_cast<size_t>(2 * 0.4 * clip.SampleRate())), 0.0f);
    return IntegratedLoudnessLufs(stereo, 2, clip.SampleRate());
}

TEST(SoundSynthTest, AClipWithALoudnessReadsItWhateverItsLayersAddUpTo) {
    SoundSynth synth;
    std::string error;
    ASSERT_TRUE(synth.AddRecipes(Parsed(R"({
        "soft": {"loudness": -20, "layers": [{"freq": 660, "length": 0.3, "volume": 0.05}]},
        "blip": {"loudness": -20, "layers": [{"freq": 660, "length": 0.1, "volume": 1.5}]}})",
                                        "recipes.json")
                                     .field,
                                 &error))
        << error;
    // The short one is measured as one 400 ms block, as a player hears it among the rest.
    for (const char* name : {"soft", "blip"})
        EXPECT_NEAR(LoudnessOf(*synth.Render(SoundClip(name, 0.3f))), -20.0, 0.3) << name;
}

// What each of the level's own sounds should be, checked without listening: how long, how
// loud at full volume, and where its energy lies.
TEST(SoundSynthTest, TheLevelsCueSoundsAreShortOrRingAndSitWhereTheyShould) {
    SoundSynth synth;
    SoundBank bank;
    std::string error;
    ASSERT_TRUE(synth.LoadFolder(DataFolder() / "sounds", &error)) << error;
    ASSERT_TRUE(bank.LoadFolder(DataFolder() / "sounds", &error)) << error;
    auto render = [&](const char* name) {
        // Without this check a missing recipe could go unnoticed, because Render would answer with
        // the fallback tone.
        EXPECT_TRUE(synth.HasRecipe(name)) << name;
        return synth.Render(*bank.Get(name));
    };
    // The tap: a short bright plip, under the effects' loudness so a stream of throws stays light.
    SoundClipPtr tap = render("sfx_tap_water");
    EXPECT_LT(tap->LengthSeconds(), 0.25f);
    EXPECT_GT(SummariseSpectrum(Left(*tap), tap->SampleRate()).centroidHz, 600);
    EXPECT_NEAR(LoudnessOf(*tap), -20, 1.0);
    // The tick: shorter still, dry, in the woodblock's range.
    SoundClipPtr tick = render("sfx_time_tick");
    EXPECT_LT(tick->LengthSeconds(), 0.15f);
    const SpectrumSummary tickSpectrum = SummariseSpectrum(Left(*tick), tick->SampleRate());
    EXPECT_GT(tickSpectrum.peakHz, 700);
    EXPECT_LT(tickSpectrum.peakHz, 2000);
    // The win rises to a ringing C6; the loss falls from G4 to a long E4 going flat.
    SoundClipPtr win = render("sfx_win_sting");
    EXPECT_GE(win->LengthSeconds(), 1.2f);
    // The opening 0.1 s is measured alone, around C5 at 523 Hz. From 0.5 s on the peak must be an
    // octave higher, at 1046 Hz.
    EXPECT_NEAR(SummariseSpectrum(Left(*win, 0.0, 0.1), win->SampleRate()).peakHz, 523, 30);
    EXPECT_NEAR(SummariseSpectrum(Left(*win, 0.5), win->SampleRate()).peakHz, 1046, 30);
    SoundClipPtr lose = render("sfx_lose_sting");
    EXPECT_GE(lose->LengthSeconds(), 1.2f);
    EXPECT_NEAR(SummariseSpectrum(Left(*lose, 0.0, 0.3), lose->SampleRate()).peakHz, 392, 25);
    // A true E4 is about 330 Hz. Centring the range on 320 leaves room for the note to sag, down
    // to 295 Hz.
    EXPECT_NEAR(SummariseSpectrum(Left(*lose, 1.0), lose->SampleRate()).peakHz, 320, 25);
    // Both stand out over the level music (about -21 LUFS at its 0.4), the win a little more.
    EXPECT_GT(LoudnessOf(*win), LoudnessOf(*lose));
    // At least 3 LU above the music's -21, and the win is louder still by the line before.
    EXPECT_GT(LoudnessOf(*lose), -18.0);
}

// The game's own sound data: it loads, and both music loops are long enough to not tire.
TEST(SoundSynthTest, TheGamesRecipesLoadAndTheMusicLoopsLastHalfAMinute) {
    SoundSynth synth;
    SoundBank bank;
    std::string error;
    ASSERT_TRUE(synth.LoadFolder(DataFolder() / "sounds", &error)) << error;
    ASSERT_TRUE(bank.LoadFolder(DataFolder() / "sounds", &error)) << error;
    for (const char* name : {"mainMenu", "gameMusic"}) {
        // Stops the test here if the clip is missing, since Get would return null and the lines
        // below dereference it.
        ASSERT_TRUE(bank.Has(name)) << name;
        EXPECT_TRUE(synth.HasRecipe(name));
        SoundClipPtr music = synth.Render(*bank.Get(name));
        EXPECT_GE(music->LengthSeconds(), 30.0f) << name;
        // A tune's real length comes from its tempo and bars, so the length declared in the clip
        // list has to be kept in step with them.
        EXPECT_NEAR(music->LengthSeconds(), bank.Get(name)->LengthSeconds(), 0.01f) << name;
    }
}

} // namespace
} // namespace reelbay
