#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

namespace reelbay {

// Slides a tile sideways by one tile width and jumps it back, endlessly; seamless for art
// that repeats every tileSizeX.
class Scrolling : public Component {
public:
    enum class Direction : int { Right = 1, Left = -1 };

    Direction moveDirection = Direction::Right;
    float scrollSpeed = 1.0f; // world units per second of scaled time
    float tileSizeX = 1.0f;   // world units
    Vec3 startPosition;

protected:
    void Start() override;
    void Update() override;
};

} // namespace reelbay
