#include "game/audio/SoundSynth.h"

#include "engine/audio/Loudness.h"
#include "engine/base/Files.h"
#include "engine/base/JsonField.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <numbers>
#include <sstream>

namespace reelbay {

namespace {

using json = nlohmann::json;
constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// An optional number of the recipe, from min to max.
float Number(const JsonField& object, std::string_view key, float fallback, float min, float max) {
    auto field = object.Optional(key);
    return field ? field->Between(min, max) : fallback;
}

// An optional count of the recipe, from min to max.
int Count(const JsonField& object, std::string_view key, int fallback, int min, int max) {
    auto field = object.Optional(key);
    return field ? field->Whole(min, max,
                                "a whole number from " + std::to_string(min) + " to " + std::to_string(max))
                 : fallback;
}

SoundSynth::Wave WaveFromName(const JsonField& object) {
    auto field = object.Optional("wave");
    if (!field)
        return SoundSynth::Wave::Sine;
    const std::string name = field->IsString() ? field->String() : "";
    if (name == "sine")
        return SoundSynth::Wave::Sine;
    if (name == "triangle")
        return SoundSynth::Wave::Triangle;
    if (name == "square")
        return SoundSynth::Wave::Square;
    if (name == "saw")
        return SoundSynth::Wave::Saw;
    if (name == "noise")
        return SoundSynth::Wave::Noise;
    field->Expected("sine, triangle, square, saw or noise");
}

// "C#5" -> 73; nullopt-like -2 for something that is no note.
int MidiFromName(std::string_view note) {
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7}; // A..G
    if (note.empty() || note[0] < 'A' || note[0] > 'G')
        return -2;
    int value = kSemitone[note[0] - 'A'];
    size_t i = 1;
    if (i < note.size() && (note[i] == '#' || note[i] == 'b'))
        value += note[i++] == '#' ? 1 : -1;
    // Exactly one octave digit, 0 to 8, must remain. The lowest result is 11 (\"Cb0\"), so a real
    // note never collides with -2 here or with the -1 that AddTunes uses for a rest.
    if (i + 1 != note.size() || note[i] < '0' || note[i] > '8')
        return -2;
    return value + 12 * (note[i] - '0' + 1);
}

// "Am", "F", "G7", "Bb" -> notes of the chord around octave 3/4, root first.
std::vector<int> ChordFromName(const std::string& name) {
    // The root takes two characters when the second is an accidental, and the rest is the quality.
    // \"Am\" splits into \"A\" and \"m\": A3 is 57, so the notes are 57, 60 and 64. An empty name
    // fails in MidiFromName and gives an empty list, which callers read as \"not a chord\".
    std::string root = name.substr(0, name.size() > 1 && (name[1] == '#' || name[1] == 'b') ? 2 : 1);
    std::string quality = name.substr(root.size());
    int midi = MidiFromName(root + "3");
    if (midi < 0 ||
        (quality != "" && quality != "m" && quality != "7" && quality != "m7" && quality != "maj7"))
        return {};
    bool minor = quality == "m" || quality == "m7";
    std::vector<int> notes{midi, midi + (minor ? 3 : 4), midi + 7};
    if (quality == "7" || quality == "m7")
        notes.push_back(midi + 10);
    if (quality == "maj7")
        notes.push_back(midi + 11);
    return notes;
}

// Equal temperament around A4: 69 gives 440 Hz, and 57, an octave lower, gives 220 Hz.
float MidiToHz(float midi) {
    return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f);
}

// A small, fast, deterministic noise source (each render starts from the same seed).
struct Noise {
    uint32_t state = 0x9E3779B9u;
    float Next() {
        // These xor-shifts never turn a non-zero state into zero. A zero seed would stay zero and
        // give a constant -1, so the seed must not be 0.
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

// Expects a phase from 0 up to 1, counted in cycles rather than radians; the caller does the
// wrapping. Noise ignores the phase and advances the generator by one step per sample.
float Oscillator(SoundSynth::Wave wave, float phase, Noise& noise) {
    switch (wave) {
    case SoundSynth::Wave::Sine:
        return std::sin(kTau * phase);
    case SoundSynth::Wave::Triangle:
        // Starts at its peak: phase 0 gives 1, phase 0.5 gives -1, and it climbs back to 1 as the
        // cycle ends.
        return 4.0f * std::fabs(phase - 0.5f) - 1.0f;
    case SoundSynth::Wave::Square:
        return phase < 0.5f ? 0.6f : -0.6f; // softened: a full square is harsh
    case SoundSynth::Wave::Saw:
        return 2.0f * phase - 1.0f;
    case SoundSynth::Wave::Noise:
        return noise.Next();
    }
    return 0.0f;
}

// Soft saturation keeps sums of layers from clipping harshly.
int16_t ToSample(float v) {
    // tanh stays within -1 to 1, so the product fits an int16_t however many layers were summed.
    // An input of 1.0 becomes 24371, while small values pass almost in proportion.
    float s = std::tanh(v);
    return static_cast<int16_t>(std::lround(s * 32000.0f));
}

// The most frames a piece of a rendering works on: about 90 ms of sound, a fraction of a
// millisecond of work on a phone.
constexpr size_t kPieceFrames = 4096;

// One copy of an effect's layer, added into a mono buffer a piece at a time.
class LayerVoice {
public:
    LayerVoice(const SoundSynth::Layer& recipe, float effectGain, int copy)
        : layer(recipe), gain(effectGain),
          first(static_cast<size_t>(std::max(0.0f, (recipe.start + static_cast<float>(copy) * recipe.every) *
                                                       SoundSynth::kSampleRate))),
          count(static_cast<size_t>(recipe.length * SoundSynth::kSampleRate)),
          alpha(recipe.cutoff > 0 ? 1.0f - std::exp(-kTau * recipe.cutoff / SoundSynth::kSampleRate) : 1.0f) {
    }

    // Adds up to `frames` more; true once the layer is all in.
    bool Add(std::vector<float>& out, size_t frames) {
        const float rate = SoundSynth::kSampleRate;
        const size_t end = first < out.size() ? std::min(count, out.size() - first) : 0;
        for (const size_t stop = std::min(end, next + frames); next < stop; ++next) {
            float t = static_cast<float>(next) / rate;
            float u = t / layer.length;
            float freq = layer.freq * std::pow(layer.freqEnd / layer.freq, u);
            if (layer.vibrato > 0)
                freq *= 1.0f + layer.vibratoDepth * std::sin(kTau * layer.vibrato * t);
            phase += freq / rate;
            phase -= std::floor(phase);
            float v = Oscillator(layer.wave, phase, noise);
            low += alpha * (v - low);
            float env = 1.0f;
            if (layer.attack > 0 && t < layer.attack)
                env = t / layer.attack;
            float left = layer.length - t;
            if (layer.release > 0 && left < layer.release)
                env *= left / layer.release;
            if (layer.decay > 0)
                env *= std::exp(-layer.decay * t);
            if (layer.tremolo > 0)
                env *= 1.0f - layer.tremoloDepth * 0.5f * (1.0f + std::sin(kTau * layer.tremolo * t));
            out[first + next] += low * env * layer.volume * gain;
        }
        return next >= end;
    }

private:
    SoundSynth::Layer layer;
    float gain;
    size_t first, count;
    float alpha; // of the one-pole low-pass
    Noise noise;
    float phase = 0.0f, low = 0.0f;
    size_t next = 0;
};

// Instruments of a tune.
enum class Instrument { Mallet, Pad, Bass, Shaker };

// A note of a tune, added into the loop a piece at a time, its tail wrapping to the start.
class NoteVoice {
public:
    NoteVoice(float startSeconds, float heldSeconds, float midi, float volume, float pan, Instrument voice)
        : seconds(heldSeconds), instrument(voice),
          first(static_cast<size_t>(startSeconds * SoundSynth::kSampleRate)), freq(MidiToHz(midi)),
          gainLeft(volume * (1.0f - pan) * 0.5f * 2.0f), gainRight(volume * (1.0f + pan) * 0.5f * 2.0f) {
        const float ring = voice == Instrument::Mallet ? heldSeconds + 0.6f
                           : voice == Instrument::Pad  ? heldSeconds + 0.3f
                                                       : heldSeconds + 0.1f;
        count = static_cast<size_t>(ring * SoundSynth::kSampleRate);
    }

    // Adds up to `frames` more; true once the note is all in.
    bool Add(std::vector<float>& left, std::vector<float>& right, size_t frames) {
        const float rate = SoundSynth::kSampleRate;
        const size_t size = left.size();
        for (const size_t stop = std::min(count, next + frames); next < stop; ++next) {
            float t = static_cast<float>(next) / rate;
            float v = 0.0f;
            switch (instrument) {
            case Instrument::Mallet: { // a sine with a touch of octave, fast attack, ringing decay
                float env = std::min(1.0f, t / 0.004f) * std::exp(-3.2f * t);
                v = env * (std::sin(kTau * freq * t) +
                           0.25f * std::sin(kTau * 2.0f * freq * t) * std::exp(-8.0f * t));
                break;
            }
            case Instrument::Pad: { // two slightly detuned triangles, slow swell
                float env = std::min(1.0f, t / 0.25f);
                if (t > seconds)
                    env *= std::max(0.0f, 1.0f - (t - seconds) / 0.3f);
                float p1 = freq * t, p2 = freq * 1.004f * t;
                p1 -= std::floor(p1);
                p2 -= std::floor(p2);
                v = env * 0.5f *
                    ((4.0f * std::fabs(p1 - 0.5f) - 1.0f) + (4.0f * std::fabs(p2 - 0.5f) - 1.0f));
                break;
            }
            case Instrument::Bass: { // a round sine that thumps softly
                float env = std::min(1.0f, t / 0.01f) * std::exp(-2.5f * t);
                if (t > seconds)
                    env *= std::max(0.0f, 1.0f - (t - seconds) / 0.1f);
                v = env * std::sin(kTau * freq * t);
                break;
            }
            case Instrument::Shaker: { // a filtered noise tick
                low += 0.35f * (noise.Next() - low);
                v = low * std::exp(-40.0f * t);
                break;
            }
            }
            size_t at = (first + next) % size;
            left[at] += v * gainLeft;
            right[at] += v * gainRight;
        }
        return next >= count;
    }

private:
    float seconds;
    Instrument instrument;
    size_t first, count = 0;
    float freq, gainLeft, gainRight;
    Noise noise;
    float low = 0.0f; // the shaker's filter
    size_t next = 0;
};

// A clip's render as a queue of small jobs: the voices, then the loudness passes, then the
// 16-bit samples. Each job does at most one piece a call and says when it is done.
class SynthRendering final : public ClipRendering {
public:
    SynthRendering(std::string clipName, size_t frames, std::optional<float> targetLufs)
        : name(std::move(clipName)), lufs(targetLufs) {
        // The silent render is laid out a piece at a time too: a tune's is megabytes.
        left.reserve(frames);
        right.reserve(frames);
        jobs.push_back([this, frames] {
            return NextStretch(frames, kLayoutFrames, [this](size_t, size_t stop) {
                left.resize(stop, 0.0f);
                right.resize(stop, 0.0f);
            });
        });
    }
    // The jobs hold on to this rendering.
    SynthRendering(const SynthRendering&) = delete;
    SynthRendering& operator=(const SynthRendering&) = delete;

    void AddLayer(const SoundSynth::Layer& layer, float effectGain) {
        for (int copy = 0; copy < layer.repeat; ++copy)
            jobs.push_back([this, voice = LayerVoice(layer, effectGain, copy)]() mutable {
                return voice.Add(left, kPieceFrames);
            });
    }
    void AddNote(float startSeconds, float seconds, float midi, float volume, float pan,
                 Instrument instrument) {
        jobs.push_back(
            [this, voice = NoteVoice(startSeconds, seconds, midi, volume, pan, instrument)]() mutable {
                return voice.Add(left, right, kPieceFrames);
            });
    }
    // After the voices: a mono render (effects) is copied to the right, then the clip is
    // scaled to its loudness and made into samples.
    void Finish(bool mono) {
        if (mono)
            jobs.push_back([this] {
                right = left;
                return true;
            });
        // The softening near full scale takes a little off a loud clip, so a second look makes
        // up for it.
        for (int pass = 0; lufs && pass < 2; ++pass) {
            jobs.push_back([this] { return Measure(); });
            jobs.push_back([this] { return Scale(); });
        }
        jobs.push_back([this] { return MakeSamples(); });
    }

    bool Step() override {
        if (done < jobs.size() && jobs[done]())
            ++done;
        return done == jobs.size();
    }
    SoundClipPtr Result() const override { return result; }

private:
    // The loudness of the render as it will sound once made into samples, softened as ToSample
    // does; a clip shorter than one 400 ms loudness block counts as one block with silence after.
    bool Measure() {
        if (cursor == 0)
            meter = LoudnessMeter(SoundSynth::kChannels, SoundSynth::kSampleRate);
        const size_t frames = std::max(left.size(), static_cast<size_t>(0.4 * SoundSynth::kSampleRate));
        const bool measured = NextStretch(frames, kPieceFrames, [this](size_t first, size_t stop) {
            heard.assign(2 * kPieceFrames, 0.0f);
            for (size_t i = first; i < std::min(stop, left.size()); ++i) {
                heard[2 * (i - first)] = static_cast<float>(ToSample(left[i])) / 32768.0f;
                heard[2 * (i - first) + 1] = static_cast<float>(ToSample(right[i])) / 32768.0f;
            }
            meter.Add(heard.data(), stop - first);
        });
        if (measured) {
            const double lufsNow = meter.IntegratedLufs();
            gain =
                std::isfinite(lufsNow) ? static_cast<float>(std::pow(10.0, (*lufs - lufsNow) / 20.0)) : 1.0f;
        }
        return measured;
    }
    bool Scale() {
        return NextStretch(left.size(), kPieceFrames, [this](size_t first, size_t stop) {
            for (size_t i = first; i < stop; ++i) {
                left[i] *= gain;
                right[i] *= gain;
            }
        });
    }
    bool MakeSamples() {
        if (cursor == 0)
            samples.reserve(left.size() * 2);
        if (!NextStretch(left.size(), kPieceFrames, [this](size_t first, size_t stop) {
                for (size_t i = first; i < stop; ++i) {
                    samples.push_back(ToSample(left[i]));
                    samples.push_back(ToSample(right[i]));
                }
            }))
            return false;
        result = std::make_shared<SoundClip>(name, std::move(samples), SoundSynth::kSampleRate,
                                             SoundSynth::kChannels);
        return true;
    }
    // Works on frames [cursor, cursor + stretch) of `frames`; true, with the cursor back at the
    // start for the next job, once the last stretch is done.
    template <typename Work>
    bool NextStretch(size_t frames, size_t stretch, Work work) {
        const size_t stop = std::min(frames, cursor + stretch);
        work(cursor, stop);
        cursor = stop;
        if (cursor < frames)
            return false;
        cursor = 0;
        return true;
    }

    // Laying out zeros is cheap next to the rest: more of them a piece.
    static constexpr size_t kLayoutFrames = 16 * kPieceFrames;

    std::string name;
    std::vector<float> left, right;
    std::optional<float> lufs;
    std::vector<std::function<bool()>> jobs;
    size_t done = 0;
    size_t cursor = 0; // the next frame of the job at work on the whole render
    LoudnessMeter meter{SoundSynth::kChannels, SoundSynth::kSampleRate};
    std::vector<float> heard; // a piece of the render as its samples will sound
    float gain = 1.0f;
    std::vector<int16_t> samples;
    SoundClipPtr result;
};

// A tune: an exact number of bars of chords, bass, shaker and the melody cycled over them.
std::unique_ptr<ClipRendering> BeginTune(const std::string& name, const SoundSynth::Tune& tune) {
    const float beat = 60.0f / tune.bpm;
    const int beats = tune.bars * tune.beatsPerBar;
    auto frames =
        static_cast<size_t>(std::lround(static_cast<float>(beats) * beat * SoundSynth::kSampleRate));
    auto rendering = std::make_unique<SynthRendering>(name, frames, tune.loudness);
    for (int bar = 0; bar < tune.bars; ++bar) {
        const auto& chord = tune.chords[static_cast<size_t>(bar) % tune.chords.size()];
        float barStart = static_cast<float>(bar * tune.beatsPerBar) * beat;
        for (size_t n = 0; n < chord.size(); ++n)
            rendering->AddNote(barStart, static_cast<float>(tune.beatsPerBar) * beat,
                               static_cast<float>(chord[n] + 12), 0.055f, n % 2 ? 0.35f : -0.35f,
                               Instrument::Pad);
        for (int b = 0; b < tune.beatsPerBar; ++b) {
            float at = barStart + static_cast<float>(b) * beat;
            if (b % 2 == 0)
                rendering->AddNote(at, beat * 0.9f, static_cast<float>(chord[0] - 12 + (b == 2 ? 7 : 0)),
                                   0.22f, 0.0f, Instrument::Bass);
            rendering->AddNote(at + beat * (0.5f + tune.swing), 0.05f, 0, 0.05f, 0.2f, Instrument::Shaker);
        }
    }
    float at = 0.0f;
    const float end = static_cast<float>(beats) * beat;
    for (size_t i = 0; at < end - 1e-4f; i = (i + 1) % tune.melody.size()) {
        const auto& note = tune.melody[i];
        float length = note.beats * beat;
        if (note.midi >= 0)
            rendering->AddNote(at, length, static_cast<float>(note.midi), 0.16f, 0.15f, Instrument::Mallet);
        at += length;
    }
    rendering->Finish(false);
    return rendering;
}

} // namespace

bool SoundSynth::LoadFolder(const std::filesystem::path& folder, std::string* error) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
        return true;
    std::vector<std::filesystem::path> files;
    if (!ListFiles(folder, ".json", files, error))
        return false;
    try {
        for (const auto& file : files) {
            const json doc = JsonField::Parse(JsonField::ReadFile(file), file.string());
            const JsonField root(doc, file.string());
            if (!root.Json().is_object())
                continue; // the sound bank reports it
            if (auto recipes = root.Optional("recipes"); recipes && !AddRecipes(*recipes, error))
                return false;
            if (auto clips = root.Optional("clips"); clips && !AddTunes(*clips, error))
                return false;
        }
        return true;
    } catch (const JsonReadError& e) {
        if (error)
            *error = e.what();
        return false;
    }
}

bool SoundSynth::AddRecipes(const JsonField& recipes, std::string* error) {
    try {
        std::map<std::string, Effect, std::less<>> added;
        for (const auto& [name, recipe] : recipes.Members()) {
            Effect effect;
            effect.volume = Number(recipe, "volume", 0.8f, 0, 2);
            if (recipe.Has("loudness"))
                effect.loudness = Number(recipe, "loudness", 0, -60, 0);
            for (const JsonField& l : recipe.Member("layers").Elements(1, "a non-empty list of layers")) {
                Layer layer;
                layer.wave = WaveFromName(l);
                layer.start = Number(l, "start", 0, 0, 600);
                layer.length = Number(l, "length", 0.2f, 0.001f, 600);
                layer.freq = Number(l, "freq", 440, 1, 20000);
                layer.freqEnd = Number(l, "freqEnd", layer.freq, 1, 20000);
                layer.attack = Number(l, "attack", 0.005f, 0, 60);
                layer.release = Number(l, "release", 0.05f, 0, 60);
                layer.decay = Number(l, "decay", 0, 0, 200);
                layer.volume = Number(l, "volume", 0.5f, 0, 2);
                layer.vibrato = Number(l, "vibrato", 0, 0, 100);
                layer.vibratoDepth = Number(l, "vibratoDepth", 0, 0, 1);
                layer.tremolo = Number(l, "tremolo", 0, 0, 100);
                layer.tremoloDepth = Number(l, "tremoloDepth", 0, 0, 1);
                layer.cutoff = Number(l, "cutoff", 0, 0, 20000);
                layer.repeat = Count(l, "repeat", 1, 1, 64);
                layer.every = Number(l, "every", 0, 0, 60);
                effect.layers.push_back(layer);
            }
            added[name] = std::move(effect);
        }
        for (auto& [name, effect] : added)
            effects[name] = std::move(effect);
        return true;
    } catch (const JsonReadError& e) {
        if (error)
            *error = e.what();
        return false;
    }
}

bool SoundSynth::AddTunes(const JsonField& clipList, std::string* error) {
    try {
        if (!clipList.IsArray())
            return true; // the sound bank reports a malformed list
        std::map<std::string, Tune, std::less<>> added;
        for (const JsonField& clip : clipList.Elements()) {
            if (!clip.Has("tune") || !clip.Has("name") || !clip.Member("name").IsString())
                continue;
            const std::string name = clip.Member("name").String();
            const JsonField t = clip.Member("tune");
            if (!t.Json().is_object())
                t.Expected("an object");
            Tune tune;
            tune.bpm = Number(t, "bpm", 90, 30, 240);
            tune.beatsPerBar = Count(t, "beatsPerBar", 4, 2, 8);
            tune.bars = Count(t, "bars", 16, 1, 256);
            tune.swing = Number(t, "swing", 0, 0, 0.4f);
            if (t.Has("loudness"))
                tune.loudness = Number(t, "loudness", 0, -60, 0);
            for (const JsonField& c : t.Member("chords").Elements(1, "a non-empty list of chord names")) {
                auto chord = c.IsString() ? ChordFromName(c.String()) : std::vector<int>{};
                if (chord.empty())
                    c.Expected("a chord (C, Am, G7, Bbmaj7...)");
                tune.chords.push_back(chord);
            }
            const JsonField melody = t.Member("melody");
            if (!melody.IsString())
                melody.Expected("a string of note:beats");
            std::istringstream words(melody.String());
            std::string word;
            while (words >> word) {
                auto colon = word.find(':');
                Note note;
                std::string pitch = word.substr(0, colon);
                note.midi = pitch == "r" ? -1 : MidiFromName(pitch);
                char* endp = nullptr;
                std::string beats = colon == std::string::npos ? "1" : word.substr(colon + 1);
                note.beats = std::strtof(beats.c_str(), &endp);
                if (note.midi == -2 || *endp != '\0' || !(note.beats > 0.0f) || note.beats > 64.0f)
                    melody.Fail("\"" + word + "\" is not note:beats (E5:1, r:0.5)");
                tune.melody.push_back(note);
            }
            if (tune.melody.empty())
                melody.Fail("no notes");
            added[name] = std::move(tune);
        }
        for (auto& [name, tune] : added)
            tunes[name] = std::move(tune);
        return true;
    } catch (const JsonReadError& e) {
        if (error)
            *error = e.what();
        return false;
    }
}

// False means that Render will use FallbackFor for this name.
bool SoundSynth::HasRecipe(std::string_view name) const {
    return effects.find(name) != effects.end() || tunes.find(name) != tunes.end();
}

SoundSynth::Effect SoundSynth::FallbackFor(const SoundClip& clip) {
    // A pitch from the name (FNV-1a), on a pentatonic scale so any two sound well together.
    uint32_t hash = 2166136261u;
    for (char ch : clip.Name())
        hash = (hash ^ static_cast<uint8_t>(ch)) * 16777619u;
    static constexpr int kScale[] = {0, 2, 4, 7, 9};
    // One part of the hash picks the scale step and another the octave, so notes run from 72 to
    // 93. A hash of 13 gives step 3 and no octave: 72 + 7 = 79.
    int midi = 72 + kScale[hash % 5] + 12 * static_cast<int>((hash / 5) % 2);
    float freq = MidiToHz(static_cast<float>(midi));
    float length = std::max(0.05f, clip.LengthSeconds());
    Effect effect;
    effect.volume = 0.5f;
    Layer layer;
    layer.freq = freq;
    layer.length = length;
    if (length > 1.0f) {
        // Long clips (loops) become a quiet, wavering hum.
        layer.freq = freq / 4.0f;
        layer.freqEnd = layer.freq;
        layer.attack = 0.05f;
        layer.release = 0.05f;
        layer.volume = 0.25f;
        layer.tremolo = 3.0f;
        layer.tremoloDepth = 0.5f;
    } else {
        static constexpr float kGlide[] = {0.8f, 1.25f, 1.5f, 0.67f};
        // Takes higher bits than the pitch does, so names that share a note can still differ in
        // glide and wave.
        layer.freqEnd = freq * kGlide[(hash >> 8) % 4];
        layer.wave = (hash >> 12) % 3 == 0 ? Wave::Triangle : Wave::Sine;
        layer.attack = 0.01f;
        layer.release = length * 0.5f;
        // Scaled by the length so that any short clip has decayed to e^-4, about 2%, by its end.
        layer.decay = 4.0f / length;
        layer.volume = 0.5f;
    }
    effect.layers.push_back(layer);
    return effect;
}

std::unique_ptr<ClipRendering> SoundSynth::Begin(const SoundClip& clip) const {
    if (auto tune = tunes.find(clip.Name()); tune != tunes.end())
        return BeginTune(clip.Name(), tune->second);
    auto found = effects.find(clip.Name());
    const Effect effect = found != effects.end() ? found->second : FallbackFor(clip);
    auto frames = static_cast<size_t>(std::max(0.01f, clip.LengthSeconds()) * kSampleRate);
    auto rendering = std::make_unique<SynthRendering>(clip.Name(), frames, effect.loudness);
    for (const Layer& layer : effect.layers)
        rendering->AddLayer(layer, effect.volume);
    rendering->Finish(true);
    return rendering;
}

SoundClipPtr SoundSynth::Render(const SoundClip& clip) const {
    auto rendering = Begin(clip);
    while (!rendering->Step()) {
    }
    return rendering->Result();
}

} // namespace reelbay
