#pragma once

#include "engine/core/DataAsset.h"
#include "engine/math/Rgba.h"

#include <string>

namespace reelbay {

class KeyValueStore;

// One level's completion flag, kept as the integer 1 or 0 under its store key. Nothing in the
// game reads it directly; it is there for wiring in configured callback lists.
class LevelInfo : public DataAsset {
public:
    // Designer-set.
    bool defaultValueWhenNoSaveFound = false;
    std::string storeKey;
    bool saveWhenStateChanged = true;
    Rgba lockedColor;
    Rgba unlockedColor;
    KeyValueStore* store = nullptr;

    bool IsLevelCompleted() const { return isLevelCompleted; }
    // Stores the value; writes the key when configured to.
    void SetIsLevelCompleted(bool value);
    Rgba LockedColor() const { return lockedColor; }
    Rgba UnlockedColor() const { return unlockedColor; }

    void SaveToStore();
    // Completed exactly when the stored integer is 1; absent gives defaultValueWhenNoSaveFound.
    void RestoreFromStore();

private:
    bool isLevelCompleted = false;
};

} // namespace reelbay
