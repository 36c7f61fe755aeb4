#pragma once
#include "platform/math/Vec3.h"

namespace plat {

class Collider;
class RigidBody;

struct RaycastHit {
    Vec3 point{};
    Vec3 normal{};
    float distance = 0.f;  // metres from the ray's origin
    Collider* collider = nullptr;
    RigidBody* body = nullptr;  // the collider's body, if any
};

}  // namespace plat
