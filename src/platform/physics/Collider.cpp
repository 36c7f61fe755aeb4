/*
 * Registers a collider with the current physics world on construction and removes it on detach or
 * destruction. Shape and trigger changes only set dirty_, leaving the rebuild to the world.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/world/SceneObject.h"

namespace plat {

Collider::Collider() {
    if (auto* w = PhysicsWorld::current()) w->add(*this);
}

Collider::~Collider() {
    if (world_) world_->remove(*this);
}

void Collider::onDetach() {
    if (world_) world_->remove(*this);
}

void Collider::setTrigger(bool on) {
    // Writing the same value again asks for no rebuild.
    if (on == trigger_) return;
    trigger_ = on;
    dirty_ = true;
}

RigidBody* Collider::attachedBody() const {
    auto* o = objectOrNull();
    return o ? o->getInParent<RigidBody>() : nullptr;
}

void Collider::refresh() { dirty_ = true; }

}  // namespace plat
