#pragma once
#include "platform/physics/Collider.h"

namespace plat {

class CapsuleCollider final : public Collider {
public:
    Vec3 center{};
    float radius = 0.5f;
    float height = 2.f;  // end to end, including both caps
    int axis = 1;        // 0 x, 1 y, 2 z

    ColliderShape shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Capsule;
        s.center = center;
        s.radius = radius;
        s.height = height;
        s.axis = axis;
        return s;
    }
    std::string typeName() const override { return "CapsuleCollider"; }
};

}  // namespace plat
