/*
 * Replaces the mesh points with a box's eight corners and asks for a new hull.
 */
#include "platform/physics/MeshCollider.h"

namespace plat {

void MeshCollider::setBox(Vec3 size, Vec3 center) {
    points.clear();
    const Vec3 h = size * 0.5f;
    // Bits 0, 1 and 2 of i pick the x, y and z side: 5 gives +x, -y, +z.
    for (int i = 0; i < 8; ++i)
        points.push_back(center + Vec3{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z});
    refresh();
}

}  // namespace plat
