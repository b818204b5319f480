#pragma once

#include "engine/core/Collider.h"
#include "engine/math/Vec2.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace reelbay {

// The trigger contacts of the live colliders. Each step finds the overlapping pairs and
// reports the pairs that were not overlapping (or not both live) at the previous step.
class Physics {
public:
    // Called by colliders as they become live / stop being live.
    void Add(Collider& collider);
    void Remove(Collider& collider);

    // Pairs (first, second) whose contact began since the last step, in a deterministic
    // order (by the colliders' creation order).
    std::vector<std::pair<Collider*, Collider*>> Step();

    // The live collider under a world point: the one nearest the camera (smallest z),
    // the most recently created among equals. Null when none.
    Collider* ColliderAt(Vec2 world) const;

    size_t LiveCount() const { return live.size(); }

private:
    struct Entry {
        Collider* collider;
        Collider::WorldShape shape;
    };
    std::vector<Collider*> live;    // sorted by creation index
    std::vector<uint64_t> touching; // sorted pair keys of the last step
    // Scratch space of Step, kept to avoid allocating every frame.
    std::vector<Entry> entries;
    std::vector<uint64_t> now;
};

} // namespace reelbay
