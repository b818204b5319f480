#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace reelbay {

class StarRules;

// The level rules as designer data (data/levels/levels.json):
//
//   { "highestLevel": 50,                     // levels are 1 to this
//     "bands": [                              // by first level, ascending; the first is level 1
//       { "firstLevel": 1,                    // the band runs up to the next band's first level
//         "fishesMax": 7,                     // fish to land for the win, >= 1
//         "maxGameTime": 140,                 // the level's time limit in seconds, > 0
//         "goldForLevel": 10 },               // coins the win pays, >= 0
//       ... ],
//     "levels": [                             // optional: levels one by one, ascending, each once
//       { "level": 10,                        // 1 to highestLevel
//         "kind": "boss",                     // optional: "boss", "peak", "relief" or "normal"
//         "background": "Back_Reef_Boss",     // optional: the background (and so the fish pool)
//                                             //   it plays, by its name in backgrounds.json
//         "fishesMax": 8, "maxGameTime": 160, "goldForLevel": 40,   // optional: override the band
//         "stars": [0.2, 0.4] },              // optional: the share of the time limit left that
//                                             //   earns two and three stars, 0 < two <= three < 1
//       ... ] }
//
// A level without an entry, and every field an entry leaves out, plays by its band; a level
// without a background plays the level's place in the background list (levels 1 to 25) or a
// random one after that. Bosses are drawn larger on the map.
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

    enum class Kind { Normal, Peak, Boss, Relief };

    // A level as it plays: its band with the level's own entry laid over it.
    struct Level {
        int number = 1;
        Kind kind = Kind::Normal;
        int fishesMax = 1;
        float maxGameTime = 1;
        int goldForLevel = 0;
        std::string background; // empty: by the level's place (see above)
        // The share of the time limit left for two and three stars; 0 when the data gives none.
        float twoStarsShare = 0;
        float threeStarsShare = 0;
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
    // Level `level` as it plays (levels outside 1..HighestLevel play by their band alone).
    // Only after a successful load.
    Level LevelOf(int level) const;
    // Hands each level's own star shares to the star rules.
    void GiveStarShares(StarRules& rules) const;
    // Every level's background name, for checking them against the backgrounds.
    std::vector<std::pair<int, std::string>> NamedBackgrounds() const;

private:
    struct Entry {
        int level = 1;
        Kind kind = Kind::Normal;
        int fishesMax = 0; // 0: the band's
        float maxGameTime = 0;
        int goldForLevel = -1;
        std::string background;
        float twoStarsShare = 0, threeStarsShare = 0;
    };

    int highestLevel = 0;
    std::vector<Band> bands;
    std::vector<Entry> entries; // by level, ascending
};

} // namespace reelbay
