#pragma once

#include "engine/core/Component.h"

namespace reelbay {

// The small bear standing at the highest unlocked level of the map.
class SelectLevelBear : public Component {
public:
    // Request: walk to the newly reached star, then start that level.
    static inline bool isMoving = false;
    // Request: move the map bear to the star of maxLevel.
    static inline bool updateBear = false;

    static void ResetStatics() {
        isMoving = false;
        updateBear = false;
    }
};

} // namespace reelbay
