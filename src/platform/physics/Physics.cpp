/*
 * Forwards queries and gravity to the current PhysicsWorld. With no world, a ray hits nothing, an
 * overlap is empty, gravity reads -9.81 on y and setting it does nothing.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"

namespace plat::Physics {

bool raycast(Vec3 origin, Vec3 direction, RaycastHit* hit, float maxDistance, LayerMask mask, bool hitTriggers) {
    auto* w = PhysicsWorld::current();
    // Without a world, hit is not written.
    return w && w->raycast(origin, direction, hit, maxDistance, mask, hitTriggers);
}

std::vector<Collider*> overlapSphere(Vec3 centre, float radius, LayerMask mask, bool hitTriggers) {
    auto* w = PhysicsWorld::current();
    return w ? w->overlapSphere(centre, radius, mask, hitTriggers) : std::vector<Collider*>{};
}

Vec3 gravity() {
    auto* w = PhysicsWorld::current();
    return w ? w->gravity() : Vec3{0, -9.81f, 0};
}

void setGravity(Vec3 g) {
    if (auto* w = PhysicsWorld::current()) w->setGravity(g);
}

}  // namespace plat::Physics
