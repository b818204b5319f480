#pragma once

#include "engine/core/DataAsset.h"

#include <string>

namespace reelbay {

class GameEvent;
class KeyValueStore;

// A sound setting on or off (the music, or the sounds), kept as the integer 1 or 0 under its
// store key.
class SoundState : public DataAsset {
public:
    // Designer-set.
    bool defaultValueWhenNoSaveFound = true;
    std::string storeKey;
    // Where an older save kept the one sound switch: read when `storeKey` is absent, so the
    // player's old choice carries over. Empty: none.
    std::string fallbackStoreKey;
    bool saveWhenStateChanged = true;
    GameEvent* soundStateUpdateEvent = nullptr;
    KeyValueStore* store = nullptr;

    bool IsSoundActive() const { return isSoundActive; }
    // Toggles, raises the update event, then writes the key when configured to: a listener
    // that reads the store during the raise still sees the old value.
    void SwitchSoundState();
    void SaveToStore();
    // On exactly when the stored integer is 1; absent gives the fallback key's value, else
    // defaultValueWhenNoSaveFound.
    void RestoreFromStore();

private:
    bool isSoundActive = true;
};

} // namespace reelbay
