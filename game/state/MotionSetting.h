#pragma once

#include "engine/core/DataAsset.h"

#include <string>

namespace reelbay {

class KeyValueStore;
class Tweens;

// Reduced motion on or off, kept as the integer 1 or 0 under its store key (absent: off). It
// is applied to the engine's tweens, which every shake, flash and springy tween goes through.
class MotionSetting : public DataAsset {
public:
    // Designer-set.
    std::string storeKey;
    KeyValueStore* store = nullptr;
    Tweens* tweens = nullptr;

    bool IsReduced() const { return reduced; }
    // Toggles, writes the key and applies it.
    void SwitchReducedMotion();
    // On exactly when the stored integer is 1; then applies it.
    void RestoreFromStore();

private:
    void Apply();

    bool reduced = false;
};

} // namespace reelbay
