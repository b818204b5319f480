/*
 * Turns the time share left at a win into stars, a level's own thresholds going before the boss
 * and ordinary ones.
 */
#include "game/state/StarRules.h"

namespace reelbay {

void StarRules::SetOwn(int level, Thresholds thresholds) {
    if (level < 0)
        return;
    if (static_cast<size_t>(level) >= own.size())
        own.resize(static_cast<size_t>(level) + 1);
    own[static_cast<size_t>(level)] = thresholds;
}

StarRules::Thresholds StarRules::For(int level) const {
    if (level >= 0 && static_cast<size_t>(level) < own.size() && own[static_cast<size_t>(level)])
        return *own[static_cast<size_t>(level)];
    // Level 0 also divides evenly by ten, so the first test keeps it on the ordinary shares.
    if (level > 0 && level % kBossEvery == 0)
        return {0.2f, 0.35f};
    return {};
}

int StarRules::StarsFor(int level, float timeLeftShare) const {
    const Thresholds t = For(level);
    return timeLeftShare >= t.threeStars ? 3 : timeLeftShare >= t.twoStars ? 2 : 1;
}

} // namespace reelbay
