/*
 * Three-component float vector used for positions, directions and Euler angles. Operators work by
 * value, and length, distance and equality all rest on sqrLength. Normalising a vector that is too
 * short yields zero() instead of dividing, and the quaternion code tests for that result before it
 * builds a rotation.
 */
#pragma once
#include <cmath>

namespace plat {

// y up, z forward, x right (left-handed), 32-bit floats.
struct Vec3 {
    float x{}, y{}, z{};

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    static constexpr Vec3 zero() { return {0, 0, 0}; }
    static constexpr Vec3 one() { return {1, 1, 1}; }
    static constexpr Vec3 up() { return {0, 1, 0}; }
    static constexpr Vec3 down() { return {0, -1, 0}; }
    static constexpr Vec3 forward() { return {0, 0, 1}; }
    static constexpr Vec3 back() { return {0, 0, -1}; }
    static constexpr Vec3 right() { return {1, 0, 0}; }
    static constexpr Vec3 left() { return {-1, 0, 0}; }

    float length() const { return std::sqrt(sqrLength()); }
    constexpr float sqrLength() const { return x * x + y * y + z * z; }
    // Zero for vectors shorter than 1e-5.
    Vec3 normalized() const;

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    // Unchecked division; normalized() tests the length before it gets here.
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    constexpr Vec3& operator*=(float s) { return *this = *this * s; }

    // For unit vectors this is the cosine of the angle between them, negative beyond 90 degrees.
    static constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Argument order sets the sign: cross(right(), up()) is forward(), and swapping the two gives
    // back().
    static constexpr Vec3 cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vec3 scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
    // Unsigned angle in degrees between two directions.
    static float angle(Vec3 a, Vec3 b);
};

// Forwards to the member operator, so both operand orders give the same result.
constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }
// Equal when less than 0.00001 apart.
inline bool operator==(Vec3 a, Vec3 b) { return (a - b).sqrLength() < 1e-10f; }

}  // namespace plat
