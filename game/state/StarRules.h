#pragma once

#include <optional>
#include <vector>

namespace reelbay {

// How many stars a won level earns: one for the win, two and three for the share of its time
// limit still left at the win. A level of data/levels/levels.json may give its own two shares
// (`"stars": [0.2, 0.35]`: two stars from 20 % left, three from 35 %), which the level
// catalogue reads and checks; a level without its own asks for 30 % and 50 %, a boss (every
// tenth level) for 20 % and 35 %.
class StarRules {
public:
    static constexpr int kMostStars = 3;

    struct Thresholds {
        float twoStars = 0.3f;
        float threeStars = 0.5f;
    };

    // A level's own shares (the level catalogue gives them, see LevelCatalogue::GiveStarShares).
    void SetOwn(int level, Thresholds thresholds);

    Thresholds For(int level) const;
    // 1 to 3 for a win of `level` with `timeLeftShare` (0..1) of its limit left.
    int StarsFor(int level, float timeLeftShare) const;

private:
    static constexpr int kBossEvery = 10;

    std::vector<std::optional<Thresholds>> own; // index = level
};

} // namespace reelbay
