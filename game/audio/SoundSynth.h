#pragma once

#include "engine/audio/ClipRendering.h"
#include "engine/audio/SoundClip.h"
#include "engine/base/JsonField.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reelbay {

// The game's own little synthesiser: every clip is rendered from a recipe in data/sounds, so
// the game ships no recorded audio. Two kinds of recipe:
//
// Effects ("recipes" of recipes.json, by clip name): a sum of layers, each a voice with an
// envelope.
//   { "volume": 0.8,
//     "layers": [ { "wave": "sine",      // sine, triangle, square, saw, noise
//                   "start": 0.0, "length": 0.3,              // seconds inside the clip
//                   "freq": 660, "freqEnd": 440,              // Hz; glides from freq to freqEnd
//                   "attack": 0.01, "release": 0.1,           // linear ramps in and out
//                   "decay": 6,                               // exponential fall per second
//                   "volume": 0.5,
//                   "vibrato": 5, "vibratoDepth": 0.02,       // Hz, fraction of the pitch
//                   "tremolo": 0, "tremoloDepth": 0,          // Hz, 0..1
//                   "cutoff": 2000,                           // one-pole low-pass, Hz (noise)
//                   "repeat": 1, "every": 0.1 } ] }           // copies, seconds apart
//
// Either kind may give "loudness": the clip's integrated loudness in LUFS at full volume
// (a clip shorter than 400 ms is measured as one 400 ms block). The render is then scaled to
// read that, whatever its layers add up to, so the mix is balanced in one unit; "volume" still
// sets the layers' balance within the clip.
//
// Tunes (a clip's "tune" in music.json): a chord progression with a melody, rendered as an
// exact number of bars whose ringing notes wrap round to the start, so the loop is seamless.
//   { "bpm": 92, "beatsPerBar": 4, "bars": 16,
//     "chords": ["C", "Am", "F", "G7"],           // one per bar, cycled
//     "melody": "E5:1 G5:1 A5:2 r:1 ...",         // note:beats, "r" a rest; cycled
//     "swing": 0.0 }
//
// A clip nobody wrote a recipe for still sounds: a soft tone picked from its name.
class SoundSynth {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    // Reads the effect recipes of recipes.json and the tunes of every other file of the
    // folder (clip lists with "tune" entries). A missing folder or file is no error; bad data
    // returns false with one line naming the file, the clip and the value.
    bool LoadFolder(const std::filesystem::path& folder, std::string* error = nullptr);
    // `recipes` maps clip names to effect recipes; `clipList` holds "clips" entries with "tune".
    bool AddRecipes(const JsonField& recipes, std::string* error);
    bool AddTunes(const JsonField& clipList, std::string* error);

    bool HasRecipe(std::string_view name) const;

    // Samples for the clip (interleaved stereo at kSampleRate). Effects last the clip's
    // declared length; tunes last their bars. Thread-safe: rendering only reads the recipes.
    SoundClipPtr Render(const SoundClip& clip) const;
    // The same samples made a small piece at a time (a long tune takes some thousand pieces),
    // for a thread that also draws the frames. The rendering keeps what it needs of the recipe.
    std::unique_ptr<ClipRendering> Begin(const SoundClip& clip) const;

    enum class Wave { Sine, Triangle, Square, Saw, Noise };
    struct Layer {
        Wave wave = Wave::Sine;
        float start = 0, length = 0.2f;
        float freq = 440, freqEnd = 440;
        float attack = 0.005f, release = 0.05f, decay = 0;
        float volume = 0.5f;
        float vibrato = 0, vibratoDepth = 0, tremolo = 0, tremoloDepth = 0;
        float cutoff = 0;
        int repeat = 1;
        float every = 0;
    };
    struct Effect {
        float volume = 0.8f;
        std::optional<float> loudness;
        std::vector<Layer> layers;
    };
    struct Note {
        int midi = -1; // -1 is a rest
        float beats = 1;
    };
    struct Tune {
        float bpm = 90;
        int beatsPerBar = 4;
        int bars = 16;
        std::vector<std::vector<int>> chords; // midi notes of each chord, root first
        std::vector<Note> melody;
        float swing = 0;
        std::optional<float> loudness;
    };

    // The soft stand-in for a clip without a recipe.
    static Effect FallbackFor(const SoundClip& clip);

private:
    std::map<std::string, Effect, std::less<>> effects;
    std::map<std::string, Tune, std::less<>> tunes;
};

} // namespace reelbay
