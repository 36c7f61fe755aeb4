#pragma once
// Exact yes/no overlap of the simple trigger shapes (boxes and spheres), so
// trigger pairs need no contact manifold from the full narrow phase.

#include <btBulletCollisionCommon.h>

namespace plat {

struct TriggerOverlap {
    // Whether there is an exact test for these two shapes.
    static bool handles(const btCollisionShape& a, const btCollisionShape& b) noexcept;
    // True when the two shapes at these poses overlap with some depth (touching
    // faces do not count). Only for shapes handles() accepts.
    static bool overlap(const btCollisionShape& a, const btTransform& ta, const btCollisionShape& b,
                        const btTransform& tb) noexcept;
};

}  // namespace plat
