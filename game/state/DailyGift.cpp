/*
 * Works out from two stored numbers, the day of the last gift and the step it paid, whether a gift
 * is due and how much it gives. The answers are computed anew from the store and the date on each
 * call, so Collect changes them just by writing both keys.
 */
#include "game/state/DailyGift.h"

#include "engine/base/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/state/PlayerCoins.h"

#include <algorithm>
#include <utility>

namespace reelbay {

int DailyGift::LastStreakDay() const {
    if (!store->HasKey(kStreakDayKey))
        return 0;
    const int steps = static_cast<int>(coinsByStreakDay.size());
    const int stored = store->GetInt(kStreakDayKey, 0);
    if (stored < 1 || stored > steps) {
        if (!std::exchange(badStepReported, true))
            Log::Warn("DailyGift: {} is {}, not a step from 1 to {}; taken as {}", kStreakDayKey, stored,
                      steps, std::clamp(stored, 1, steps));
        return std::clamp(stored, 1, steps);
    }
    return stored;
}

bool DailyGift::IsReady() const {
    return !store->HasKey(kLastDayKey) || today().Days() > store->GetInt(kLastDayKey);
}

int DailyGift::StreakDay() const {
    const int last = LastStreakDay();
    if (last == 0 || !store->HasKey(kLastDayKey))
        return 1;
    const int64_t gap = int64_t{today().Days()} - store->GetInt(kLastDayKey);
    if (gap <= 0) // collected today, or the clock went back: the step already paid
        return last;
    const int steps = static_cast<int>(coinsByStreakDay.size());
    // From step 4, a gap of 1 day pays step 5, while a gap of 2 or of 10 pays step 3: the length
    // of the break does not matter.
    return gap == 1 ? std::min(last + 1, steps) : std::max(last - 1, 1);
}

int32_t DailyGift::Coins() const {
    return coinsByStreakDay[static_cast<size_t>(StreakDay() - 1)];
}

int32_t DailyGift::Collect() {
    if (!IsReady())
        return 0;
    // Taken before the last day is overwritten; afterwards the gap would be 0 and the old step
    // would come back.
    const int day = StreakDay();
    const int32_t coins = coinsByStreakDay[static_cast<size_t>(day - 1)];
    store->SetInt(kLastDayKey, today().Days());
    store->SetInt(kStreakDayKey, day);
    playerCoins->Increase(coins);
    Log::Info("DailyGift: day {} of the streak pays {} coins on {}", day, coins, today().ToString());
    return coins;
}

} // namespace reelbay
