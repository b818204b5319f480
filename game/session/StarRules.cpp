/*
 * Rates a won level from the share of its time left, using the level's own thresholds copied from
 * the catalogue, the looser boss pair or the defaults.
 */
#include "game/session/StarRules.h"

#include "game/session/LevelCatalogue.h"

namespace reelbay {

void StarRules::ReadFrom(const LevelCatalogue& levels) {
    own.assign(static_cast<size_t>(levels.HighestLevel()) + 1, std::nullopt);
    for (int level = 1; level <= levels.HighestLevel(); ++level) {
        const LevelCatalogue::Level played = levels.LevelOf(level);
        // A share of zero or less leaves the slot empty, so For falls through to the boss or
        // default pair.
        if (played.twoStarsShare > 0.0f)
            own[static_cast<size_t>(level)] = Thresholds{played.twoStarsShare, played.threeStarsShare};
    }
}

StarRules::Thresholds StarRules::For(int level) const {
    if (level >= 0 && static_cast<size_t>(level) < own.size() && own[static_cast<size_t>(level)])
        return *own[static_cast<size_t>(level)];
    if (level > 0 && level % kBossEvery == 0)
        return {0.2f, 0.35f};
    return {};
}

int StarRules::StarsFor(int level, float timeLeftShare) const {
    const Thresholds t = For(level);
    // Both bounds are inclusive: 0.4 left earns two stars by default, three on a boss level.
    return timeLeftShare >= t.threeStars ? 3 : timeLeftShare >= t.twoStars ? 2 : 1;
}

} // namespace reelbay
