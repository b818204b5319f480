#pragma once

#include "engine/audio/SoundClip.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace reelbay {

// Every sound of the game by name, from the clip lists in data/sounds/*.json:
//
//   { "clips": [ { "name": "can", "length": 0.4, "description": "a tin can rattles",
//                  "recipe": { ... } }, ... ] }
//
// `length` is in seconds, at most kLongestClipSeconds (the music loops run about half a minute;
// a clip far longer would only cost memory once rendered); `description` says what the clip should sound
// like; `recipe`, when present, is what the synthesiser makes the samples from. A clip without samples still
// has its length, which is all the null mixer needs.
class SoundBank {
public:
    static constexpr float kLongestClipSeconds = 300.0f;

    // Loads every .json file of the folder, in name order. On bad data returns false with one
    // line naming the file, the clip and the value; the bank keeps what it had.
    bool LoadFolder(const std::filesystem::path& folder, std::string* error = nullptr);
    bool LoadJson(std::string_view text, const std::string& source, std::string* error = nullptr);

    // Null, with one log line per name, for a clip nobody declared.
    SoundClipPtr Get(std::string_view name) const;
    bool Has(std::string_view name) const { return clips.find(name) != clips.end(); }
    size_t Count() const { return clips.size(); }
    const std::map<std::string, SoundClipPtr, std::less<>>& Clips() const { return clips; }

    // Swaps a clip for one with samples (the synthesiser does this).
    void Replace(SoundClipPtr clip);

private:
    std::map<std::string, SoundClipPtr, std::less<>> clips;
    // Names asked for without a clip; each is logged once.
    mutable std::set<std::string, std::less<>> reportedMissing;
};

} // namespace reelbay
