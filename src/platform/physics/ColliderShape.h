#pragma once
#include <cstdint>
#include <vector>

#include "platform/math/Vec3.h"

namespace plat {

// What a collider looks like to the simulation, in the collider object's own
// axes (before its scale). Plain data; the physics world turns it into a shape.
struct ColliderShape {
    enum class Kind { None, Box, Sphere, Capsule, ConvexHull, HeightField, Wheel };
    Kind kind = Kind::None;
    Vec3 center{};
    Vec3 size{1, 1, 1};                         // box, full extents
    float radius = 0.5f;                        // sphere, capsule, wheel
    float height = 2.f;                         // capsule, end to end
    int axis = 1;                               // capsule: 0 x, 1 y, 2 z
    const std::vector<Vec3>* points = nullptr;  // convex hull
    // Height field: resolution x resolution normalised heights, [z][x] row-major,
    // spanning size (x, y, z) from the collider's origin. Read live.
    const float* heights = nullptr;
    int resolution = 0;
};

}  // namespace plat
