/*
 * Setters store values on the body and mark it for a rebuild, while velocity, pose and sleep calls
 * go straight to the physics world when there is one. Without a world, velocities are kept in the
 * body's own fields, so reads and writes still agree. Continuous forces and torques add up in
 * pending sums; impulses and velocity changes act at once.
 */
#include "platform/physics/RigidBody.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/world/Transform.h"
#include "platform/world/World.h"

namespace plat {

RigidBody::RigidBody() {
    if (auto* w = PhysicsWorld::current()) w->add(*this);
}

RigidBody::~RigidBody() {
    if (world_) world_->remove(*this);
}

void RigidBody::onDetach() {
    if (world_) world_->remove(*this);
}

void RigidBody::setMass(float kg) {
    // An unchanged value returns early, so setting the same mass every frame doesn't force a
    // rebuild.
    if (kg == mass_) return;
    mass_ = kg;
    dirty_ = true;
}

void RigidBody::setKinematic(bool on) {
    if (on == kinematic_) return;
    kinematic_ = on;
    dirty_ = true;
}

void RigidBody::setGravity(bool on) {
    if (on == gravity_) return;
    gravity_ = on;
    dirty_ = true;
}

void RigidBody::setSleepAllowed(bool on) {
    if (on == sleepAllowed_) return;
    sleepAllowed_ = on;
    dirty_ = true;
}

void RigidBody::setConstraints(std::uint32_t c) {
    if (c == constraints_) return;
    constraints_ = c;
    dirty_ = true;
}

void RigidBody::setDrag(float perSecond) {
    drag_ = perSecond;
    dirty_ = true;
}

void RigidBody::setAngularDrag(float perSecond) {
    angularDrag_ = perSecond;
    dirty_ = true;
}

Vec3 RigidBody::velocity() const { return world_ ? world_->velocityOf(*this) : velocity_; }
void RigidBody::setVelocity(Vec3 v) {
    if (world_)
        world_->setVelocityOf(*this, v);
    else
        velocity_ = v;
}
Vec3 RigidBody::angularVelocity() const { return world_ ? world_->angularVelocityOf(*this) : angularVelocity_; }
void RigidBody::setAngularVelocity(Vec3 w) {
    if (world_)
        world_->setAngularVelocityOf(*this, w);
    else
        angularVelocity_ = w;
}

Vec3 RigidBody::position() const { return transform().position(); }
void RigidBody::setPosition(Vec3 p) {
    transform().setPosition(p);
    // The Transform must be written first: teleport is handed only the body, not the new pose.
    if (world_) world_->teleport(*this);
}
Quat RigidBody::rotation() const { return transform().rotation(); }
void RigidBody::setRotation(Quat q) {
    transform().setRotation(q);
    if (world_) world_->teleport(*this);
}

void RigidBody::addForce(Vec3 f, ForceMode mode) {
    // Kinematic bodies follow their Transform, so pushes are dropped, not saved for a later switch
    // to dynamic.
    if (kinematic_) return;
    switch (mode) {
        case ForceMode::Force: pendingForce_ += f; break;
        // Mass is multiplied in now: 3 m/s² on a 2 kg body adds 6 N. A later setMass doesn't
        // rescale what is already pending.
        case ForceMode::Acceleration: pendingForce_ += f * mass_; break;
        case ForceMode::Impulse:
            if (world_) world_->impulse(*this, f, {});
            break;
        case ForceMode::VelocityChange: setVelocity(velocity() + f); break;
    }
}

// The turn to world axes uses the rotation at the time of the call; rotating the body afterwards
// doesn't redirect a pending force.
void RigidBody::addRelativeForce(Vec3 f, ForceMode mode) { addForce(transform().rotation() * f, mode); }

void RigidBody::addTorque(Vec3 t, ForceMode mode) {
    if (kinematic_) return;
    switch (mode) {
        case ForceMode::Force:
        case ForceMode::Acceleration: pendingTorque_ += t; break;
        case ForceMode::Impulse:
            if (world_) world_->impulse(*this, {}, t);
            break;
        case ForceMode::VelocityChange: setAngularVelocity(angularVelocity() + t); break;
    }
}

void RigidBody::addRelativeTorque(Vec3 t, ForceMode mode) { addTorque(transform().rotation() * t, mode); }

// A body with no world reports awake.
bool RigidBody::isSleeping() const { return world_ && world_->sleeping(*this); }
void RigidBody::wakeUp() {
    if (world_) world_->wake(*this);
}

}  // namespace plat
