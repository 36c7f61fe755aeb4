#pragma once
#include "platform/physics/Collider.h"

namespace plat {

class SphereCollider final : public Collider {
public:
    Vec3 center{};
    float radius = 0.5f;  // local units; scaled by the largest axis of the object's scale

    ColliderShape shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Sphere;
        s.center = center;
        s.radius = radius;
        return s;
    }
    std::string typeName() const override { return "SphereCollider"; }
};

}  // namespace plat
