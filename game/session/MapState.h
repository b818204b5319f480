#pragma once

#include "engine/core/Engine.h"
#include "engine/math/Vec3.h"

#include <vector>

namespace reelbay {

// The level map's requests and star positions: the session raises the requests, the map bear
// and the stars act on them. One per running game, in its engine's context.
struct MapState {
    // Request: the map bear walks to the newly reached star, then starts that level.
    bool isMoving = false;
    // Request: move the map bear to the star of maxLevel.
    bool updateBear = false;
    // Request to recolour the stars on the next frame.
    bool isLevelUpdated = false;
    // World positions of the stars, index = level - 1; rebuilt on every recolouring.
    std::vector<Vec3> starPositions;
};

// The map of the game running on `engine`.
inline MapState& MapOf(const Engine& engine) {
    return engine.Context().Get<MapState>();
}

} // namespace reelbay
