#pragma once

#include "engine/base/CalendarDay.h"
#include "engine/core/DataAsset.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace reelbay {

class KeyValueStore;
class PlayerCoins;

// One gift of coins a calendar day, on a streak: each day in a row pays the next step of
// `coinsByStreakDay` (the last step repeats), and a missed day steps back one, never to the
// start. The day of the last gift and its step are kept in the store; a clock set back before
// that day pays nothing until the day after it comes round again.
class DailyGift : public DataAsset {
public:
    static constexpr const char* kLastDayKey = "DailyGiftLastDay";
    static constexpr const char* kStreakDayKey = "DailyGiftStreakDay";

    // Designer-set.
    std::vector<int32_t> coinsByStreakDay{20, 30, 40, 50, 60, 80, 120};
    KeyValueStore* store = nullptr;
    PlayerCoins* playerCoins = nullptr;
    // The player's date; the command line can fix it for tests.
    std::function<CalendarDay()> today = &CalendarDay::Today;

    // Today's gift is still to collect.
    bool IsReady() const;
    // The step (1 to the number of steps) today's gift pays, or would have paid.
    int StreakDay() const;
    // The coins of that step.
    int32_t Coins() const;
    // Pays today's gift and records the day; 0 (and nothing changes) when it is not ready.
    int32_t Collect();

private:
    // The step of the last gift, read from the store (0: no gift yet), clamped to the steps.
    int LastStreakDay() const;

    mutable bool badStepReported = false; // a broken stored step is named once, not per look
};

} // namespace reelbay
