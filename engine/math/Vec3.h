/*
 * The 3D counterpart of Vec2, used for positions, scales, axes and Euler angles. Most operations
 * work component by component; Cross is the one that mixes axes, and the quaternion code builds
 * its rotation on it.
 */
#pragma once

#include "engine/math/Vec2.h"

#include <cmath>

namespace reelbay {

// A 3D vector of 32-bit floats. The scene is drawn by projecting onto the xy plane.
struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    // With z left out, a pair of numbers makes a point on the plane z = 0.
    constexpr Vec3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // Explicit, so a Vec2 does not turn into a Vec3 unnoticed.
    constexpr explicit Vec3(Vec2 v, float z_ = 0.0f) : x(v.x), y(v.y), z(z_) {}

    constexpr Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(const Vec3& o) { return *this = *this + o; }
    constexpr Vec3& operator-=(const Vec3& o) { return *this = *this - o; }
    constexpr bool operator==(const Vec3&) const = default;

    constexpr Vec2 xy() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float Dot(const Vec3& o) const { return x * o.x + y * o.y + z * o.z; }
    // The order of operands matters: (1,0,0) cross (0,1,0) is (0,0,1), and swapping them flips the
    // sign.
    constexpr Vec3 Cross(const Vec3& o) const {
        return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x};
    }
    // Component-wise product.
    constexpr Vec3 Scaled(const Vec3& o) const { return {x * o.x, y * o.y, z * o.z}; }
    // Near-zero input yields the zero vector, not a unit one.
    Vec3 Normalized() const {
        float len = Length();
        return len > 1e-12f ? *this / len : Vec3{};
    }

    static float Distance(const Vec3& a, const Vec3& b) { return (a - b).Length(); }
    // Unlike the scalar Lerp in MathUtil.h, t is not clamped: 1.5 lands half the distance beyond
    // b.
    static constexpr Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }
};

constexpr Vec3 operator*(float s, const Vec3& v) {
    return v * s;
}

} // namespace reelbay
