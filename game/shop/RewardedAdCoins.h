#pragma once

#include "engine/base/CalendarDay.h"
#include "engine/core/DataAsset.h"

#include <cstdint>
#include <functional>

namespace reelbay {

class KeyValueStore;
class PlayerCoins;

// Coins for rewarded ads watched to the end, a few a calendar day (the daily gift's day). The
// day of the last paid ad and how many that day paid are kept in the store, so a restart
// does not start the day again; a clock set back before that day pays nothing until the day
// after it comes round.
class RewardedAdCoins : public DataAsset {
public:
    static constexpr const char* kDayKey = "RewardedAdDay";
    static constexpr const char* kCountKey = "RewardedAdCount";

    // Designer-set.
    int32_t coinsPerAd = 50;
    int adsPerDay = 3;
    KeyValueStore* store = nullptr;
    PlayerCoins* playerCoins = nullptr;
    std::function<CalendarDay()> today = &CalendarDay::Today;

    // Ads that would still pay today.
    int AdsLeftToday() const;
    // Pays one ad watched to the end and counts it; 0 (and nothing changes) when today's are
    // used up. Flushing is the caller's.
    int32_t PayForAd();

private:
    // What the store says was paid on its day, brought into 0..adsPerDay.
    int StoredCount() const;

    mutable bool badCountReported = false; // a broken stored count is named once, not per look
};

} // namespace reelbay
