/*
 * Keeps a coin balance within bounds as signed amounts are added, and copies it to and from an
 * integer key in the store.
 */
#include "game/state/PlayerCoins.h"

#include "engine/base/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/events/GameEvent.h"

#include <algorithm>
#include <limits>

namespace reelbay {

void PlayerCoins::Increase(int32_t amount) {
    // Sum in 64 bits: a huge credit must saturate, not wrap into a negative balance.
    const int64_t sum = int64_t{coins} + amount;
    // Overspending empties the balance: 5 coins and an amount of -8 sum to -3, which becomes 0.
    coins = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
    if (saveWhenCoinsChanged)
        SaveToStore();
    // Raised after any save, so a listener that reads the store then finds the new balance.
    if (amount != 0 && playerCoinsUpdateEvent)
        playerCoinsUpdateEvent->Raise();
}

void PlayerCoins::SaveToStore() {
    store->SetInt(playerCoinsStoreKey, coins);
    Log::Info("PlayerCoins DataAsset with name: {} save {} coins to KeyValueStore", AssetName(), coins);
}

void PlayerCoins::RestoreFromStore() {
    coins = std::max(0, store->GetInt(playerCoinsStoreKey, 0));
    Log::Info("PlayerCoins DataAsset with name: {} restore {} coins from KeyValueStore", AssetName(), coins);
}

} // namespace reelbay
