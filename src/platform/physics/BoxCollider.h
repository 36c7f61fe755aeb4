/*
 * Describes a box to the physics world in local units; after center or size is changed directly,
 * refresh() must be called for a rebuild.
 */
#pragma once
#include "platform/physics/Collider.h"

namespace plat {

class BoxCollider final : public Collider {
public:
    Vec3 center{};
    Vec3 size{1, 1, 1};  // full extents, local units

    ColliderShape shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Box;
        s.center = center;
        s.size = size;
        return s;
    }
    std::string typeName() const override { return "BoxCollider"; }
};

}  // namespace plat
