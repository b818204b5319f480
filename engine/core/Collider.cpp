/*
 * Computes box and circle shapes in world space and tests them against points and against each
 * other. A collider is registered with the engine's physics from OnEnable to OnDisable.
 * ContainsPoint computes a fresh WorldShape from the object's transform on each call, so it
 * follows the object's current position. ShapesOverlap compares bounding boxes first and then
 * chooses a test by the pair: centre distance for two circles, containment and edge distance for a
 * circle and a box, separating axes for two boxes.
 */
#include "engine/core/Collider.h"

#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>

namespace reelbay {

void Collider::OnEnable() {
    GetEngine().GetPhysics().Add(*this);
}
void Collider::OnDisable() {
    GetEngine().GetPhysics().Remove(*this);
}

namespace {
// Runs after the rest of the shape is filled in; ShapesOverlap rejects pairs on these bounds
// alone, so stale ones would lose contacts.
void FitBounds(Collider::WorldShape& s) {
    if (s.circle) {
        s.min = {s.center.x - s.radius, s.center.y - s.radius};
        s.max = {s.center.x + s.radius, s.center.y + s.radius};
        return;
    }
    s.min = s.max = s.corners[0];
    for (Vec2 c : s.corners) {
        s.min = {std::min(s.min.x, c.x), std::min(s.min.y, c.y)};
        s.max = {std::max(s.max.x, c.x), std::max(s.max.y, c.y)};
    }
}

// Projects a shape onto an axis.
void Project(const Collider::WorldShape& s, Vec2 axis, float& lo, float& hi) {
    if (s.circle) {
        float c = s.center.Dot(axis);
        // The axis is not normalised, so the radius is scaled by its length to match the dot
        // products.
        float r = s.radius * axis.Length();
        lo = c - r;
        hi = c + r;
        return;
    }
    lo = hi = s.corners[0].Dot(axis);
    for (Vec2 c : s.corners) {
        float d = c.Dot(axis);
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    }
}

bool SeparatedOn(const Collider::WorldShape& a, const Collider::WorldShape& b, Vec2 axis) {
    // A box with no width or height has an edge without direction, which cannot show a gap.
    if (axis.Dot(axis) < 1e-12f)
        return false;
    float aLo, aHi, bLo, bHi;
    Project(a, axis, aLo, aHi);
    Project(b, axis, bLo, bHi);
    // Strict comparisons, so shapes that only touch are not separated.
    return aHi < bLo || bHi < aLo;
}

Vec2 Perp(Vec2 v) {
    return {-v.y, v.x};
}

bool PolygonContains(const std::array<Vec2, 4>& poly, Vec2 p) {
    // Inside when p is on the same side of every edge (either winding).
    bool anyPositive = false, anyNegative = false;
    for (size_t i = 0; i < 4; ++i) {
        Vec2 a = poly[i], b = poly[(i + 1) % 4];
        // The sign tells on which side of the edge the point lies. Values within 1e-7 of zero
        // count for neither side, so a point on the outline is inside.
        float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        anyPositive |= cross > 1e-7f;
        anyNegative |= cross < -1e-7f;
    }
    return !(anyPositive && anyNegative);
}

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float len2 = ab.Dot(ab);
    // The clamp keeps the nearest point on the segment: for a = (0, 0), b = (4, 0) and p = (6, 3),
    // t is 24 / 16 = 1.5, cut to 1, so the distance is measured to b. A segment of zero length
    // uses a.
    float t = len2 > 0.0f ? std::clamp((p - a).Dot(ab) / len2, 0.0f, 1.0f) : 0.0f;
    return (p - (a + ab * t)).Length();
}
} // namespace

bool ShapeContains(const Collider::WorldShape& s, Vec2 p) {
    if (s.circle)
        return (p - s.center).Length() <= s.radius;
    return PolygonContains(s.corners, p);
}

bool ShapesOverlap(const Collider::WorldShape& a, const Collider::WorldShape& b) {
    if (a.max.x < b.min.x || b.max.x < a.min.x || a.max.y < b.min.y || b.max.y < a.min.y)
        return false;
    if (a.circle && b.circle)
        return (a.center - b.center).Length() <= a.radius + b.radius;
    if (a.circle != b.circle) {
        const auto& circle = a.circle ? a : b;
        const auto& box = a.circle ? b : a;
        // A centre deep inside a large box can be farther than the radius from every edge, so the
        // edge distances alone would miss it.
        if (PolygonContains(box.corners, circle.center))
            return true;
        for (size_t i = 0; i < 4; ++i)
            if (DistanceToSegment(circle.center, box.corners[i], box.corners[(i + 1) % 4]) <= circle.radius)
                return true;
        return false;
    }
    // Opposite edges of a box are parallel, so two neighbouring edges of each box give all the
    // axes needed. One axis with a gap proves the boxes apart.
    for (const auto* s : {&a, &b})
        for (size_t i = 0; i < 2; ++i)
            if (SeparatedOn(a, b, Perp(s->corners[i + 1] - s->corners[i])))
                return false;
    return true;
}

Collider::WorldShape BoxCollider::ComputeWorldShape() const {
    WorldShape s;
    const SceneObject& o = Object();
    Vec2 h = size * 0.5f;
    // Listed around the outline, because the tests treat neighbouring corners as edges. Mirroring
    // reverses the winding, which PolygonContains accepts.
    Vec2 local[4] = {{offset.x - h.x, offset.y - h.y},
                     {offset.x + h.x, offset.y - h.y},
                     {offset.x + h.x, offset.y + h.y},
                     {offset.x - h.x, offset.y + h.y}};
    for (size_t i = 0; i < 4; ++i)
        s.corners[i] = o.TransformPoint(Vec3(local[i])).xy();
    FitBounds(s);
    return s;
}

bool BoxCollider::ContainsPoint(Vec2 world) const {
    return ShapeContains(ComputeWorldShape(), world);
}

Collider::WorldShape CircleCollider::ComputeWorldShape() const {
    WorldShape s;
    s.circle = true;
    const SceneObject& o = Object();
    s.center = o.TransformPoint(Vec3(offset)).xy();
    Vec3 scale = o.LossyScale();
    // The shape stays a circle under uneven scale by taking the larger axis, with mirroring
    // ignored: radius 0.5 at scale (-3, 2) gives 1.5.
    s.radius = radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    FitBounds(s);
    return s;
}

bool CircleCollider::ContainsPoint(Vec2 world) const {
    return ShapeContains(ComputeWorldShape(), world);
}

} // namespace reelbay
