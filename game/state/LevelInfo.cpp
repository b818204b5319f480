/*
 * Moves one completion flag between memory and an integer key in the store, logging each save and
 * restore.
 */
#include "game/state/LevelInfo.h"

#include "engine/base/Log.h"
#include "engine/store/KeyValueStore.h"

namespace reelbay {

void LevelInfo::SetIsLevelCompleted(bool value) {
    isLevelCompleted = value;
    if (saveWhenStateChanged)
        SaveToStore();
}

void LevelInfo::SaveToStore() {
    store->SetInt(storeKey, isLevelCompleted ? 1 : 0);
    Log::Info("LevelInfo DataAsset with name: {} save IsLevelCompleted {} to KeyValueStore", AssetName(),
              isLevelCompleted);
}

void LevelInfo::RestoreFromStore() {
    // The default is turned into 1 or 0 so that it passes through the same comparison as a stored
    // value.
    isLevelCompleted = store->GetInt(storeKey, defaultValueWhenNoSaveFound ? 1 : 0) == 1;
    Log::Info("LevelInfo DataAsset with name: {} restore IsLevelCompleted {} from KeyValueStore", AssetName(),
              isLevelCompleted);
}

} // namespace reelbay
