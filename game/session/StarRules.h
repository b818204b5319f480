#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace reelbay {

// How many stars a won level earns: one for the win, two and three for the share of its time
// limit still left at the win. Designer data, the optional "stars" member of
// data/levels/levels.json:
//
//   "stars": {
//     "twoStars": 0.3,                    // share of the time limit left for two stars, 0..1
//     "threeStars": 0.5,                  // and for three, at least twoStars
//     "levels": [                         // levels with their own values; a later entry wins
//       { "levels": [10, 20, 30, 40, 50], "twoStars": 0.2, "threeStars": 0.35 },
//       { "firstLevel": 41, "lastLevel": 49, "twoStars": 0.25, "threeStars": 0.45 } ] }
//
// Without the member, or a value left out, the values are those of a new game: 30 % and 50 %;
// without "levels", the bosses (every tenth level) are looser, 20 % and 35 %. Loading fails with one line
// naming the file, the field and the value, and leaves the rules as they were.
class StarRules {
public:
    static constexpr int kMostStars = 3;

    struct Thresholds {
        float twoStars = 0.3f;
        float threeStars = 0.5f;
    };

    StarRules();

    bool LoadFromFile(const std::filesystem::path& path, int highestLevel, std::string* error = nullptr);
    // `source` names the file in messages; levels named must lie in 1..highestLevel.
    bool LoadFromJson(std::string_view text, std::string_view source, int highestLevel,
                      std::string* error = nullptr);

    Thresholds For(int level) const;
    // 1 to 3 for a win of `level` with `timeLeftShare` (0..1) of its limit left.
    int StarsFor(int level, float timeLeftShare) const;

private:
    struct Entry {
        std::vector<int> levels; // empty: every level from first to last
        int firstLevel = 0;
        int lastLevel = 0;
        Thresholds thresholds;
        bool Covers(int level) const;
    };

    // Every tenth level, up to the most levels a catalogue may have.
    static std::vector<Entry> BossEntries();
    static constexpr int kMostLevels = 1000;

    Thresholds defaults;
    std::vector<Entry> entries;
};

} // namespace reelbay
