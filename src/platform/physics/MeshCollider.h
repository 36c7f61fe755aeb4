#pragma once
#include <vector>

#include "platform/physics/Collider.h"

namespace plat {

// The convex hull of a set of mesh points (local units). After the points
// change (a dented mesh), refresh() rebuilds the hull before the next step.
class MeshCollider final : public Collider {
public:
    std::vector<Vec3> points;

    // Points of a box of the given full extents, centred at `center`.
    void setBox(Vec3 size, Vec3 center = {});

    ColliderShape shape() const override {
        ColliderShape s;
        s.kind = points.empty() ? ColliderShape::Kind::None : ColliderShape::Kind::ConvexHull;
        s.points = &points;
        return s;
    }
    std::string typeName() const override { return "MeshCollider"; }
};

}  // namespace plat
