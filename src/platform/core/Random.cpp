/*
 * Draws every number from one process-wide 64-bit state that next() advances, so the order of
 * calls decides each result.
 */
#include "platform/core/Random.h"

#include <cmath>

#include "platform/core/ProcessStatic.h"
#include "platform/math/Vec3.h"

namespace plat::Random {
namespace {
ProcessStatic<std::uint64_t> state_{0x9E3779B97F4A7C15ull};
}

void seed(std::uint64_t s) { *state_ = s * 0x9E3779B97F4A7C15ull + 1; }

// splitmix64
std::uint64_t next() {
    std::uint64_t z = (*state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24.
float value() { return static_cast<float>(next() >> 40) / static_cast<float>(1u << 24); }

float range(float lo, float hi) {
    // Dividing by 2^24 - 1 instead lets t reach 1, which makes hi attainable.
    float t = static_cast<float>(next() >> 40) / static_cast<float>((1u << 24) - 1);
    return lo + (hi - lo) * t;
}

int range(int lo, int hi) {
    if (hi <= lo) return lo;
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
    return static_cast<int>(lo + static_cast<std::int64_t>(next() % span));
}

Vec3 onUnitSphere() {
    float z = range(-1.f, 1.f);
    float a = range(0.f, 6.2831853f);
    // Rounding could leave a tiny negative value, whose root is NaN.
    float r = std::sqrt(std::max(0.f, 1.f - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}
}  // namespace plat::Random
