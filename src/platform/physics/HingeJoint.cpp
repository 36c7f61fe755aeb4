/*
 * Adds the joint to the current physics world, if any, on construction and removes it on detach or
 * destruction.
 */
#include "platform/physics/HingeJoint.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace plat {

HingeJoint::HingeJoint() {
    if (auto* w = PhysicsWorld::current()) w->add(*this);
}

HingeJoint::~HingeJoint() {
    if (world_) world_->remove(*this);
}

void HingeJoint::onDetach() {
    if (world_) world_->remove(*this);
}

}  // namespace plat
