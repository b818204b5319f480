#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

#include <vector>

namespace reelbay {

// The level stars of the map, one per level.
class SelectLevelStars : public Component {
public:
    // Request to recolour the stars on the next frame.
    static inline bool isLevelUpdated = false;
    // World positions of the stars, index = level - 1.
    static inline std::vector<Vec3> starPositions;

    static void ResetStatics() {
        isLevelUpdated = false;
        starPositions.clear();
    }
};

} // namespace reelbay
