#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace reelbay {

// The level rules as designer data (data/levels/levels.json):
//
//   { "highestLevel": 50,                     // levels are 1 to this
//     "bands": [                              // by first level, ascending; the first is level 1
//       { "firstLevel": 1,                    // the band runs up to the next band's first level
//         "fishesMax": 7,                     // fish to land for the win, >= 1
//         "maxGameTime": 140,                 // the level's time limit in seconds, > 0
//         "goldForLevel": 10 },               // coins the win pays, >= 0
//       ... ] }
//
// Loading fails with one line naming the file, the field and the value, e.g.
//   levels.json: bands[2].firstLevel: expected a level above the previous band's 10 and up to 50, got 10
// and leaves the catalogue as it was.
class LevelCatalogue {
public:
    // A catalogue of more levels would not fit the map; the check keeps a typo from asking for it.
    static constexpr int kMaxLevels = 1000;

    struct Band {
        int firstLevel = 1;
        int fishesMax = 1;
        float maxGameTime = 1;
        int goldForLevel = 0;
    };

    bool LoadFromFile(const std::filesystem::path& path, std::string* error = nullptr);
    // `source` names the file in messages.
    bool LoadFromJson(std::string_view text, std::string_view source, std::string* error = nullptr);

    // 0 until a load succeeds.
    int HighestLevel() const { return highestLevel; }
    const std::vector<Band>& Bands() const { return bands; }
    // The band `level` plays by: the last band starting at or below it (the first band for
    // anything below level 1). Only after a successful load.
    const Band& BandOf(int level) const;

private:
    int highestLevel = 0;
    std::vector<Band> bands;
};

} // namespace reelbay
