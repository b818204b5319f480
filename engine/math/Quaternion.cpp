/*
 * Builds, combines and reads back unit rotations, with Euler angles in degrees at the interface
 * and half-angle sines and cosines inside. Euler and EulerAngles are a pair tied to the product
 * order qy * qx * qz, so a change of order in one needs the same change in the other. EulerAngles
 * passes its results through NormalizeDegrees, and Nlerp relies on Normalized to return to unit
 * length.
 */
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace reelbay {

float NormalizeDegrees(float degrees) {
    if (degrees >= 0.0f && degrees < 360.0f)
        return degrees;
    // fmod keeps the sign of its input: 725 gives 5, but -90 stays -90 and needs the added turn to
    // become 270.
    float r = std::fmod(degrees, 360.0f);
    if (r < 0.0f)
        r += 360.0f;
    if (r >= 360.0f) // fmod of a tiny negative value can round up to 360
        r = 0.0f;
    return r;
}

Quaternion Quaternion::AngleAxis(float degrees, const Vec3& axis) {
    Vec3 n = axis.Normalized();
    float half = degrees * kDeg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(const Vec3& degrees) {
    // qy * qx * qz written out.
    float hx = degrees.x * kDeg2Rad * 0.5f, hy = degrees.y * kDeg2Rad * 0.5f,
          hz = degrees.z * kDeg2Rad * 0.5f;
    float sx = std::sin(hx), cx = std::cos(hx);
    float sy = std::sin(hy), cy = std::cos(hy);
    float sz = std::sin(hz), cz = std::cos(hz);
    return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
            cy * cx * cz + sy * sx * sz};
}

// In a * b, b turns the vector first and a second, which is why qy * qx * qz applies z first.
Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Quaternion Quaternion::Normalized() const {
    float len = std::sqrt(x * x + y * y + z * z + w * w);
    // A length near zero has no direction to keep, and dividing by it would give infinities or
    // NaN.
    if (len < 1e-12f)
        return Identity();
    return {x / len, y / len, z / len, w / len};
}

Vec3 Quaternion::EulerAngles() const {
    // Inverse of q = qy * qx * qz (rotation matrix R = Ry * Rx * Rz).
    float sinX = 2.0f * (w * x - y * z);
    // Rounding can push the sine just past 1, where asin returns NaN.
    sinX = std::clamp(sinX, -1.0f, 1.0f);
    float ax = std::asin(sinX);
    float ay, az;
    if (std::fabs(sinX) < 0.9999f) {
        ay = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
        az = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    } else {
        // Gimbal lock: put the whole turn about the vertical into y.
        ay = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
        az = 0.0f;
    }
    return {NormalizeDegrees(ax * kRad2Deg), NormalizeDegrees(ay * kRad2Deg),
            NormalizeDegrees(az * kRad2Deg)};
}

Quaternion Quaternion::Nlerp(const Quaternion& a, const Quaternion& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation, so b is negated when the dot product is negative to take the
    // shorter arc.
    float sign = dot < 0.0f ? -1.0f : 1.0f;
    Quaternion r{a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t, a.z + (sign * b.z - a.z) * t,
                 a.w + (sign * b.w - a.w) * t};
    return r.Normalized();
}

} // namespace reelbay
