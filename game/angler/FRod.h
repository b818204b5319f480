#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "game/angler/FRodStates.h"

namespace reelbay {

// The fishing rod: turns a tap into a throw, lowers the hook on its rope and reels it in.
// Its process-wide state is shared with the bear and with every creature that can touch
// the hook.
class FRod : public Component {
public:
    static inline float angle = 0.0f;
    static inline Vec2 anchorPosition{};
    static inline Vec2 hookPosition{};
    static inline Vec2 throwBonePosition{};
    static inline Vec3 tapPosition{};
    static inline bool hasFish = false;
    static inline int fishType = 0;
    static inline bool isHook = true;
    static inline Vec3 uiStarPosition{};
    static inline FRodStates rodState = FRodStates::Waiting;

    static void ResetStatics();
};

} // namespace reelbay
