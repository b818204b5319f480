#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"

#include <array>
#include <cstdint>

namespace reelbay {

// A trigger collider. Contacts are only between enabled colliders on active objects; a
// collider switched on while it already overlaps another produces a new contact at the next
// physics step. Shapes follow the object's transform (position, z rotation, mirroring, scale).
class Collider : public Component {
public:
    Vec2 offset;
    // What this collider is and what it meets, as bit sets: two colliders meet only when each
    // one's category shares a bit with the other's mask. By default a collider is in the first
    // category and meets every one; a mask of 0 meets nothing (it can still be tapped). A
    // change takes effect at the next physics step.
    uint32_t category = 1;
    uint32_t mask = ~0u;

    // Is the world point (x, y) inside the shape?
    virtual bool ContainsPoint(Vec2 world) const = 0;

    // The shape in world space, as the physics step sees it.
    struct WorldShape {
        bool circle = false;
        Vec2 center;
        float radius = 0;
        std::array<Vec2, 4> corners{}; // boxes only, in order around the box
        Vec2 min, max;                 // bounding box
    };
    virtual WorldShape ComputeWorldShape() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider : public Collider {
public:
    Vec2 size{1, 1};
    bool ContainsPoint(Vec2 world) const override;
    WorldShape ComputeWorldShape() const override;
};

class CircleCollider : public Collider {
public:
    float radius = 0.5f;
    bool ContainsPoint(Vec2 world) const override;
    WorldShape ComputeWorldShape() const override;
};

// Overlap of two world shapes (touching counts).
bool ShapesOverlap(const Collider::WorldShape& a, const Collider::WorldShape& b);
bool ShapeContains(const Collider::WorldShape& s, Vec2 p);

} // namespace reelbay
