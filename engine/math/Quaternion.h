#pragma once

#include "engine/math/Vec3.h"

namespace reelbay {

constexpr float kPi = 3.14159265358979f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

// Wraps an angle in degrees into [0, 360).
float NormalizeDegrees(float degrees);

// A unit rotation. Euler angles are degrees applied z first, then x, then y
// (so a creature turned 180 degrees about y faces the other way whatever its z tilt).
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static constexpr Quaternion Identity() { return {}; }
    static Quaternion Euler(const Vec3& degrees);
    static Quaternion Euler(float xDeg, float yDeg, float zDeg) { return Euler(Vec3{xDeg, yDeg, zDeg}); }
    static Quaternion AngleAxis(float degrees, const Vec3& axis);
    // Normalised linear interpolation along the shorter arc; t is clamped to [0, 1].
    static Quaternion Nlerp(const Quaternion& a, const Quaternion& b, float t);

    // Euler angles in degrees, each in [0, 360).
    Vec3 EulerAngles() const;
    Quaternion Normalized() const;
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    // Inline: transforms and colliders call it for every point they move.
    Vec3 Rotate(const Vec3& v) const {
        Vec3 u{x, y, z};
        Vec3 t = u.Cross(v) * 2.0f;
        return v + t * w + u.Cross(t);
    }

    Quaternion operator*(const Quaternion& o) const;
    Vec3 operator*(const Vec3& v) const { return Rotate(v); }
    constexpr bool operator==(const Quaternion&) const = default;
};

} // namespace reelbay
