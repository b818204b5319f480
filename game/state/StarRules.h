#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reelbay {

// How many stars a won level earns: one for the win, two and three for the share of its time
// limit still left at the win. Designer data in data/levels/levels.json: a level of the
// "levels" list may give its own two shares (the list's other members are the level rules'):
//
//   "levels": [
//     { "level": 10, "stars": [0.2, 0.35] },  // two stars from 20 % left, three from 35 %
//     ... ]
//
// A level without its own shares asks for 30 % and 50 %, a boss (every tenth level) for 20 %
// and 35 %. Loading fails with one line naming the file, the field and the value, and leaves
// the rules as they were.
class StarRules {
public:
    static constexpr int kMostStars = 3;

    struct Thresholds {
        float twoStars = 0.3f;
        float threeStars = 0.5f;
    };

    bool LoadFromFile(const std::filesystem::path& path, int highestLevel, std::string* error = nullptr);
    // `source` names the file in messages; levels named must lie in 1..highestLevel.
    bool LoadFromJson(std::string_view text, std::string_view source, int highestLevel,
                      std::string* error = nullptr);

    Thresholds For(int level) const;
    // 1 to 3 for a win of `level` with `timeLeftShare` (0..1) of its limit left.
    int StarsFor(int level, float timeLeftShare) const;

private:
    static constexpr int kBossEvery = 10;

    std::vector<std::optional<Thresholds>> own; // index = level
};

} // namespace reelbay
