/*
 * Holds the best stars of each level in memory and writes a level's key only when a win beats it.
 * RestoreFromStore has to run before RecordWin, because it is what gives the list its size.
 */
#include "game/state/LevelStars.h"

#include "engine/base/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/state/StarRules.h"

#include <algorithm>
#include <numeric>

namespace reelbay {

std::string LevelStars::StoreKey(int level) {
    return kStoreKeyPrefix + std::to_string(level);
}

void LevelStars::RestoreFromStore() {
    // The extra slot 0 lets a level be its own index; it stays 0, so Total can sum the whole list.
    best.assign(static_cast<size_t>(std::max(0, levelCount)) + 1, 0);
    for (int level = 1; level <= levelCount; ++level) {
        const std::string key = StoreKey(level);
        store->SetMergeRule(key, KeyValueStore::KeepLarger);
        const int stored = store->GetInt(key, 0);
        const int stars = std::clamp(stored, 0, StarRules::kMostStars);
        if (stars != stored)
            Log::Warn("LevelStars: {} holds {}, not 0 to {} stars; using {}", key, stored,
                      StarRules::kMostStars, stars);
        best[static_cast<size_t>(level)] = stars;
    }
    ++revision;
}

int LevelStars::RecordWin(int level, float timeLeftShare) {
    if (level < 1 || level > levelCount)
        return 0;
    const int stars = rules->StarsFor(level, std::clamp(timeLeftShare, 0.0f, 1.0f));
    int& kept = best[static_cast<size_t>(level)];
    // Filled before kept changes, as it needs the old best: 3 stars on a level that had 1 give a
    // previousBest of 1.
    lastWin = {level, stars, kept, level == levelCount && kept == 0};
    if (stars > kept) {
        kept = stars;
        store->SetInt(StoreKey(level), stars);
    }
    ++revision;
    return stars;
}

int LevelStars::Best(int level) const {
    return level >= 1 && static_cast<size_t>(level) < best.size() ? best[static_cast<size_t>(level)] : 0;
}

int LevelStars::Total() const {
    return std::accumulate(best.begin(), best.end(), 0);
}

int LevelStars::MostStars() const {
    return StarRules::kMostStars * levelCount;
}

} // namespace reelbay
