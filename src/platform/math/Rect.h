/*
 * Axis-aligned rectangle whose contains test includes the low edges but not the high ones; zero
 * width or height contains nothing.
 */
#pragma once
#include "platform/math/Vec2.h"

namespace plat {

struct Rect {
    float x{}, y{}, width{}, height{};
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool operator==(const Rect&) const = default;
};

}  // namespace plat
