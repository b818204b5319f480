#pragma once

#include "engine/core/DataAsset.h"

#include <string>

namespace reelbay {

class GameEvent;
class KeyValueStore;

// Sound on or off, kept as the integer 1 or 0 under its store key.
class SoundState : public DataAsset {
public:
    // Designer-set.
    bool defaultValueWhenNoSaveFound = true;
    std::string storeKey;
    bool saveWhenStateChanged = true;
    GameEvent* soundStateUpdateEvent = nullptr;
    KeyValueStore* store = nullptr;

    bool IsSoundActive() const { return isSoundActive; }
    // Toggles, raises the update event, then writes the key when configured to: a listener
    // that reads the store during the raise still sees the old value.
    void SwitchSoundState();
    void SaveToStore();
    // On exactly when the stored integer is 1; absent gives defaultValueWhenNoSaveFound.
    void RestoreFromStore();

private:
    bool isSoundActive = true;
};

} // namespace reelbay
