/*
 * Pays coins for watched ads up to a daily limit, with the last paid day and its count kept in the
 * store. AdsLeftToday weighs today against that day, and PayForAd asks it first, so a refused ad
 * writes nothing.
 */
#include "game/shop/RewardedAdCoins.h"

#include "engine/base/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/state/PlayerCoins.h"

#include <algorithm>
#include <utility>

namespace reelbay {

int RewardedAdCoins::StoredCount() const {
    const int stored = store->GetInt(kCountKey, 0);
    // With three ads a day a stored 7 is taken as 3, which keeps AdsLeftToday from going negative.
    const int count = std::clamp(stored, 0, adsPerDay);
    if (count != stored && !std::exchange(badCountReported, true))
        Log::Warn("RewardedAdCoins: {} is {}, not 0 to {} ads; taken as {}", kCountKey, stored, adsPerDay,
                  count);
    return count;
}

int RewardedAdCoins::AdsLeftToday() const {
    if (!store->HasKey(kDayKey))
        return adsPerDay;
    const int64_t day = today().Days(), last = store->GetInt(kDayKey);
    if (day > last)
        return adsPerDay;
    if (day < last) // the clock went back: that day's count is not known any more
        return 0;
    return adsPerDay - StoredCount();
}

int32_t RewardedAdCoins::PayForAd() {
    if (AdsLeftToday() <= 0)
        return 0;
    const int day = today().Days();
    const bool sameDay = store->HasKey(kDayKey) && store->GetInt(kDayKey) == day;
    // The first paid ad of a later day restarts the count at 1.
    const int count = (sameDay ? StoredCount() : 0) + 1;
    store->SetInt(kDayKey, day);
    store->SetInt(kCountKey, count);
    playerCoins->Increase(coinsPerAd);
    Log::Info("RewardedAdCoins: ad {} of {} on {} pays {} coins", count, adsPerDay, today().ToString(),
              coinsPerAd);
    return coinsPerAd;
}

} // namespace reelbay
