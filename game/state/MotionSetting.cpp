/*
 * Keeps the switch in the store and hands it to the tweens after each toggle and restore; with no
 * tweens set, the flag is still kept.
 */
#include "game/state/MotionSetting.h"

#include "engine/base/Log.h"
#include "engine/effects/Tweens.h"
#include "engine/store/KeyValueStore.h"

namespace reelbay {

void MotionSetting::SwitchReducedMotion() {
    reduced = !reduced;
    store->SetInt(storeKey, reduced ? 1 : 0);
    Log::Info("MotionSetting: reduced motion {}", reduced ? "on" : "off");
    Apply();
}

void MotionSetting::RestoreFromStore() {
    reduced = store->GetInt(storeKey, 0) == 1;
    Apply();
}

void MotionSetting::Apply() {
    if (tweens)
        tweens->SetGentle(reduced);
}

} // namespace reelbay
