#pragma once

#include "engine/core/DataAsset.h"

#include <cstdint>
#include <string>

namespace reelbay {

class GameEvent;
class KeyValueStore;

// The coin balance, never below 0, kept under its own store key.
class PlayerCoins : public DataAsset {
public:
    // Designer-set.
    std::string playerCoinsStoreKey;
    bool saveWhenCoinsChanged = true;
    GameEvent* playerCoinsUpdateEvent = nullptr;
    KeyValueStore* store = nullptr;

    int32_t Coins() const { return coins; }
    // Adds a signed amount (negative to spend), clamped to [0, int32 max]; writes the key when
    // configured to, then raises the update event unless the amount is 0.
    void Increase(int32_t amount);
    void SaveToStore();
    // The integer at the key, 0 when absent. A negative stored value reads back as 0.
    void RestoreFromStore();

private:
    int32_t coins = 0;
};

} // namespace reelbay
