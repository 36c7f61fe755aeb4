#pragma once
#include <cstdint>

namespace plat {
struct Vec3;

// Seeded, platform-independent generator (the standard distributions differ
// between libraries, which would break replay determinism).
namespace Random {
void seed(std::uint64_t s);
float value();                              // [0, 1)
float range(float minIncl, float maxIncl);  // inclusive
int range(int minIncl, int maxExcl);        // half-open; returns minIncl when the range is empty
Vec3 onUnitSphere();
std::uint64_t next();
}  // namespace Random
}  // namespace plat
