/*
 * Holds an RGBA colour as four floats: the default is opaque black, equality is exact per
 * component, and the constructors store values as given without clamping them to 0..1.
 */
#pragma once
#include <cstdint>
#include <string_view>

namespace plat {

struct Color {
    float r{}, g{}, b{}, a{1};

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    // "#RRGGBB" or "#RRGGBBAA"; false on anything else.
    static bool fromHex(std::string_view hex, Color& out);
    bool operator==(const Color&) const = default;
};

}  // namespace plat
