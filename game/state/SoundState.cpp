/*
 * Flips one sound flag in memory and carries it to and from the store; the flag starts out true,
 * so a toggle before RestoreFromStore ignores the saved choice.
 */
#include "game/state/SoundState.h"

#include "engine/base/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/events/GameEvent.h"

namespace reelbay {

void SoundState::SwitchSoundState() {
    isSoundActive = !isSoundActive;
    if (soundStateUpdateEvent)
        soundStateUpdateEvent->Raise();
    if (saveWhenStateChanged)
        SaveToStore();
}

void SoundState::SaveToStore() {
    store->SetInt(storeKey, isSoundActive ? 1 : 0);
    Log::Info("SoundState DataAsset with name: {} save IsSoundActive {} to KeyValueStore", AssetName(),
              isSoundActive);
}

void SoundState::RestoreFromStore() {
    // Nothing is written back here, so the fallback key is consulted on each restore until
    // SaveToStore has written storeKey.
    const int32_t fallback = !fallbackStoreKey.empty() && store->HasKey(fallbackStoreKey)
                                 ? store->GetInt(fallbackStoreKey, 0)
                                 : (defaultValueWhenNoSaveFound ? 1 : 0);
    isSoundActive = store->GetInt(storeKey, fallback) == 1;
    Log::Info("SoundState DataAsset with name: {} restore IsSoundActive {} from KeyValueStore", AssetName(),
              isSoundActive);
}

} // namespace reelbay
