/*
 * Derives the tile's offset from the total elapsed time instead of adding up steps, so uneven
 * frames cause no drift.
 */
#include "game/sealife/Scrolling.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace reelbay {

void Scrolling::Start() {
    startPosition = Object().LocalPosition();
}

void Scrolling::Update() {
    float d = 0.0f;
    // A width of 0 or less leaves the tile at its start.
    if (tileSizeX > 0.0f) {
        const float value = GetTime().TimeSinceStart() * scrollSpeed;
        // With a width of 2 and a value of 5.5, this gives 1.5.
        d = std::clamp(value - tileSizeX * std::floor(value / tileSizeX), 0.0f, tileSizeX);
    }
    const float direction = static_cast<float>(static_cast<int>(moveDirection));
    Object().SetLocalPosition({startPosition.x + d * direction, startPosition.y, startPosition.z});
}

} // namespace reelbay
