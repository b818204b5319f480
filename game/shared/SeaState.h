#pragma once

#include "engine/core/Engine.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

#include <deque>
#include <vector>

namespace reelbay {

class SceneObject;

// What the sea's spawners and creatures share. One per running game, in its engine's context.
struct SeaState {
    // Spawn points not yet taken; every level appends its ten, nothing ever clears them.
    std::vector<Vec3> Positions;
    // Fish waiting to be released on each side.
    std::deque<SceneObject*> rightQueue;
    std::deque<SceneObject*> leftQueue;
    // Published every frame by the shark, whale or turtle that holds the hook.
    Vec3 fishPosition{};
    Vec3 fishRotation{};
    // World position of the menu rod's tip.
    Vec2 anchorPosition{};
};

// The sea of the game running on `engine`.
inline SeaState& SeaOf(const Engine& engine) {
    return engine.Context().Get<SeaState>();
}

} // namespace reelbay
