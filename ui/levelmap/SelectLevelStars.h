#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

#include <vector>

namespace reelbay {

class SceneObject;

// The level stars of the map, one per level. Stars the player has reached are opaque, the
// others half transparent; the star positions are published for the map bear.
class SelectLevelStars : public Component {
public:
    // Designer-set: one star per level, in level order (index 0 = level 1).
    std::vector<SceneObject*> stars;

    // Request to recolour the stars on the next frame.
    static inline bool isLevelUpdated = false;
    // World positions of the stars, index = level - 1; rebuilt on every recolouring.
    static inline std::vector<Vec3> starPositions;

    static void ResetStatics() {
        isLevelUpdated = false;
        starPositions.clear();
    }

    void setStarsState();

protected:
    void Start() override;
    void Update() override;
};

} // namespace reelbay
