#pragma once

#include "engine/core/Collider.h"

#include <cstdint>

namespace reelbay {

// Which colliders meet which. Every contact the rules act on is the hook touching something in
// the sea (a fish, a creature, the crab); swimmers never care about each other, and what is
// only tapped (the sea's decorations, the map) meets nothing. Declaring that keeps the physics
// step from testing pairs that nobody handles.
struct ContactCategories {
    static constexpr uint32_t kHook = 1u << 1;
    static constexpr uint32_t kSwimmer = 1u << 2;

    static void MakeHook(Collider& collider) { Set(collider, kHook, kSwimmer); }
    static void MakeSwimmer(Collider& collider) { Set(collider, kSwimmer, kHook); }
    static void MakeTapOnly(Collider& collider) { Set(collider, collider.category, 0); }

private:
    static void Set(Collider& collider, uint32_t category, uint32_t mask) {
        collider.category = category;
        collider.mask = mask;
    }
};

} // namespace reelbay
