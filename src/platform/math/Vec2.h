/*
 * Two-component float vector whose operators work by value. Its equality is a distance tolerance,
 * not an exact match, so a == b and b == c do not guarantee a == c.
 */
#pragma once
#include <cmath>

namespace plat {

struct Vec2 {
    float x{}, y{};

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    static constexpr Vec2 zero() { return {0, 0}; }
    static constexpr Vec2 one() { return {1, 1}; }

    float length() const { return std::sqrt(x * x + y * y); }
    // Avoids the square root; equality below compares this with 1e-10, the square of its distance
    // limit.
    constexpr float sqrLength() const { return x * x + y * y; }
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // Division is unchecked, so callers must rule out zero.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
};

// Equal when less than 0.00001 apart.
inline bool operator==(Vec2 a, Vec2 b) { return (a - b).sqrLength() < 1e-10f; }

}  // namespace plat
