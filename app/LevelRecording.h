#pragma once

#include "engine/audio/Loudness.h"
#include "engine/audio/SoundClip.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace reelbay {

// A level played headless by the autoplay bot with its sound mixed into memory, as the sound
// card would hear it: the way to listen to the mix and to measure how loud it is.
struct LevelRecordingOptions {
    std::filesystem::path dataRoot;
    int level = 1;
    uint64_t seed = 1;
    // Seconds of game time at most (the recording starts with the tap on the level's star).
    double seconds = 60.0;
    // Once the result panel is up, this much more, then stop.
    double afterResultSeconds = 3.0;
    // Start the level with only this many seconds left (to hear the last seconds and a loss).
    std::optional<float> timeLeft;
    // Leave the bot out: the level plays with nobody at the rod.
    bool idle = false;
    // What makes a clip's samples; unset, the synthesiser from the data's sounds. Recordings
    // that share one (with a cache) make the long music loops once.
    std::function<SoundClipPtr(const SoundClip&)> render;
};

struct LevelRecording {
    std::vector<int16_t> samples; // interleaved stereo, 44.1 kHz
    int sampleRate = 0;
    int channelCount = 0;
    std::string result; // "Win", "Lose", or "" when the time ran out first
    double seconds = 0.0;
    // The clips started during the recording, in order (one-shots and the channels' own).
    std::vector<std::string> clipsPlayed;

    LoudnessReport Loudness() const { return MeasureLoudness(samples, channelCount, sampleRate); }
    bool WriteWav(const std::filesystem::path& path, std::string& error) const;
};

// False with one line in `error` when the game cannot be built from the data.
bool RecordLevel(const LevelRecordingOptions& options, LevelRecording& recording, std::string& error);

} // namespace reelbay
