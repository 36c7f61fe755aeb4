/*
 * Keeps the bodies, colliders and joints of one simulation and runs its step. Registering a
 * component gives it at most a native record; sync makes the Bullet object at the start of the
 * next step, and until then the velocity accessors use values stored on the component. Removal
 * takes the Bullet objects out before the records they point to are freed. Within a step,
 * structure comes in first, then poses and forces, then Bullet runs and results are read back;
 * triggers are dispatched afterwards.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/physics/HingeJoint.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/world/World.h"

namespace plat {
using namespace phys;

// --- the simulation ---

PhysicsWorld::Impl::Impl(World& w) : world(w) {
    dynamics.setGravity({0, -9.81f, 0});
    // With this off, Bullet refreshes the bounds of active objects only, so syncPoses updates the
    // bounds of what it moves itself.
    dynamics.setForceUpdateAllAabbs(false);
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    installPairAlgorithms();
}

PhysicsWorld::Impl::~Impl() {
    for (auto* j : joints)
        if (j) dropJoint(*j);
    for (auto* b : bodies)
        if (b) dropBody(*b);
    for (auto* c : colliders)
        if (c) dropColliderObject(*c->native_);
}

// --- bookkeeping ---

void PhysicsWorld::Impl::removeObjectFromWorld(btCollisionObject* co) {
    if (!co || co->getBroadphaseHandle() == nullptr) return;
    if (auto* rb = btRigidBody::upcast(co))
        dynamics.removeRigidBody(rb);
    else
        dynamics.removeCollisionObject(co);
}

void PhysicsWorld::Impl::dropColliderObject(ColliderNative& n) {
    if (n.object) {
        removeObjectFromWorld(n.object.get());
        n.object.reset();
    }
}

// Takes the Bullet body out but keeps its BodyNative, so buildBody can make it again. The
// velocities are saved on the component for that rebuild. A second call returns early and leaves
// the saved values alone.
void PhysicsWorld::Impl::dropBody(RigidBody& rb) {
    auto* bn = rb.native_;
    if (!bn || !bn->body) return;
    // Joints on it go first; they are made again when both bodies are back.
    for (auto* j : joints)
        if (j && j->native_ && (j->native_->a == bn || j->native_->b == bn)) dropJointNative(*j);
    if (bn->vehicle) {
        dynamics.removeAction(bn->vehicle.get());
        // The vehicle holds a pointer to the raycaster, so it is freed first.
        bn->vehicle.reset();
        bn->raycaster.reset();
    }
    // A kinematic body's velocity is only its last move; it starts dynamic at rest.
    bool kin = bn->body->isKinematicObject();
    rb.velocity_ = kin ? Vec3{} : vec(bn->body->getLinearVelocity());
    rb.angularVelocity_ = kin ? Vec3{} : vec(bn->body->getAngularVelocity());
    dynamics.removeRigidBody(bn->body.get());
    bn->body.reset();
    bn->ownShape.reset();
}

void PhysicsWorld::Impl::dropJointNative(HingeJoint& j) {
    if (!j.native_) return;
    dynamics.removeConstraint(j.native_->hinge.get());
    delete j.native_;
    // A null native_ is what makes sync build the joint again.
    j.native_ = nullptr;
}

void PhysicsWorld::Impl::dropJoint(HingeJoint& j) {
    if (!j.native_) return;
    // Goes through the joint's own world_, so callers must clear that pointer after this call, not
    // before.
    if (j.world_) j.world_->impl_->dynamics.removeConstraint(j.native_->hinge.get());
    delete j.native_;
    j.native_ = nullptr;
}

void PhysicsWorld::Impl::dropPairs(ColliderNative* n) {
    std::erase_if(previous, [n](const Pair& p) { return p.a == n || p.b == n; });
}

// --- the step ---

void PhysicsWorld::Impl::step(float dt) {
    // sync must come first: the later calls work on the bodies it has built, so a force given to a
    // body made since the last step still acts.
    sync();
    syncPoses();
    applyPendingForces();
    driveWheels(dt);
    // Zero sub-steps makes Bullet take one step of exactly dt, with no leftover time carried over.
    dynamics.stepSimulation(dt, 0, dt);
    writeBackPoses();
    readWheels(dt);
}

// --- PhysicsWorld ---

PhysicsWorld::PhysicsWorld(World& world) : impl_(std::make_unique<Impl>(world)) {}

// Components may outlive the world, so they are left with null native_ and world_ pointers. Bodies
// go before colliders because a body's shape may be, or contain, a collider's shape.
PhysicsWorld::~PhysicsWorld() {
    for (auto* j : impl_->joints)
        if (j) {
            Impl::dropJoint(*j);
            j->world_ = nullptr;
        }
    impl_->joints.clear();
    for (auto* b : impl_->bodies)
        if (b) {
            impl_->dropBody(*b);
            delete b->native_;
            b->native_ = nullptr;
            b->world_ = nullptr;
        }
    impl_->bodies.clear();
    for (auto* c : impl_->colliders)
        if (c) {
            impl_->dropColliderObject(*c->native_);
            delete c->native_;
            c->native_ = nullptr;
            c->world_ = nullptr;
        }
    impl_->colliders.clear();
}

PhysicsWorld& PhysicsWorld::of(World& world) {
    if (auto* p = world.subsystem<PhysicsWorld>()) return *p;
    return world.addSubsystem(std::make_unique<PhysicsWorld>(world));
}

PhysicsWorld* PhysicsWorld::current() {
    World* w = World::currentOrNull();
    return w ? &of(*w) : nullptr;
}

void PhysicsWorld::physicsStep(float dt) { impl_->step(dt); }
void PhysicsWorld::afterPhysicsStep(float) { impl_->dispatchTriggers(); }

Vec3 PhysicsWorld::gravity() const { return vec(impl_->dynamics.getGravity()); }
void PhysicsWorld::setGravity(Vec3 g) {
    impl_->dynamics.setGravity(bt(g));
    for (auto* b : impl_->bodies)
        if (b && b->native_->body && !b->gravity_) b->native_->body->setGravity({0, 0, 0});
}

int PhysicsWorld::bodyCount() const {
    int n = 0;
    for (auto* b : impl_->bodies)
        if (b && b->native_->body) ++n;
    return n;
}
// Bodies count too, while a body's solid colliders do not: a body with three boxes and one trigger
// gives 2.
int PhysicsWorld::colliderObjectCount() const { return impl_->dynamics.getNumCollisionObjects(); }
int PhysicsWorld::triggerPairCount() const { return static_cast<int>(impl_->previous.size()); }

// --- registration ---

void PhysicsWorld::add(RigidBody& b) {
    b.world_ = this;
    b.native_ = new detail::BodyNative;
    b.native_->rb = &b;
    impl_->bodies.push_back(&b);
    // Makes the next sync look up the bodies of its colliders again, since some may now belong to
    // this one.
    impl_->structureChanged = true;
}

void PhysicsWorld::remove(RigidBody& b) {
    if (!b.native_) return;
    impl_->dropBody(b);
    for (auto* c : impl_->colliders)
        if (c && c->native_->body == b.native_) {
            // The record is about to be deleted; the dirty flag has the next sync rebuild the
            // collider without this body.
            c->native_->body = nullptr;
            c->dirty_ = true;
        }
    std::replace(impl_->bodies.begin(), impl_->bodies.end(), &b, static_cast<RigidBody*>(nullptr));
    std::erase(impl_->bodies, nullptr);
    delete b.native_;
    b.native_ = nullptr;
    b.world_ = nullptr;
    impl_->structureChanged = true;
}

void PhysicsWorld::add(Collider& c) {
    c.world_ = this;
    c.native_ = new detail::ColliderNative;
    c.native_->collider = &c;
    // structureChanged is not needed here: sync looks for a collider's body when it first adopts
    // it.
    impl_->colliders.push_back(&c);
}

void PhysicsWorld::remove(Collider& c) {
    if (!c.native_) return;
    auto* n = c.native_;
    if (n->member && n->body) n->body->membersChanged = true;
    if (n->kind == ColliderShape::Kind::Wheel && n->body) n->body->membersChanged = true;
    impl_->dropColliderObject(*n);
    impl_->dropPairs(n);
    // A body still using this shape is rebuilt before the next step; until then keep the shape alive.
    n->collider = nullptr;
    impl_->graveyard.emplace_back(n);
    // Must happen before buildBody below, since gatherParts picks the body's parts from this list.
    std::erase(impl_->colliders, &c);
    c.native_ = nullptr;
    c.world_ = nullptr;
    if (n->member && n->body && n->body->body) {
        // The body's shape refers to this collider's shape: rebuild now, before it is freed.
        n->body->members.erase(std::remove(n->body->members.begin(), n->body->members.end(), n),
                               n->body->members.end());
        impl_->buildBody(*n->body->rb);
    }
}

void PhysicsWorld::add(HingeJoint& j) {
    j.world_ = this;
    impl_->joints.push_back(&j);
}

void PhysicsWorld::remove(HingeJoint& j) {
    impl_->dropJointNative(j);
    std::erase(impl_->joints, &j);
    j.world_ = nullptr;
}

// --- body state ---

Vec3 PhysicsWorld::velocityOf(const RigidBody& b) const {
    auto* body = b.native_ ? b.native_->body.get() : nullptr;
    return body ? vec(body->getLinearVelocity()) : b.velocity_;
}

void PhysicsWorld::setVelocityOf(RigidBody& b, Vec3 v) {
    // Kept on the component too, so buildBody can start a body made later with it.
    b.velocity_ = v;
    if (auto* body = b.native_ ? b.native_->body.get() : nullptr) {
        body->setLinearVelocity(bt(v));
        // A zero velocity does not wake a sleeping body.
        if (v.sqrLength() > 0) body->activate(true);
    }
}

Vec3 PhysicsWorld::angularVelocityOf(const RigidBody& b) const {
    auto* body = b.native_ ? b.native_->body.get() : nullptr;
    return body ? vec(body->getAngularVelocity()) : b.angularVelocity_;
}

void PhysicsWorld::setAngularVelocityOf(RigidBody& b, Vec3 w) {
    b.angularVelocity_ = w;
    if (auto* body = b.native_ ? b.native_->body.get() : nullptr) {
        body->setAngularVelocity(bt(w));
        if (w.sqrLength() > 0) body->activate(true);
    }
}

void PhysicsWorld::impulse(RigidBody& b, Vec3 linear, Vec3 angular) {
    if (b.kinematic_) return;
    if (auto* body = b.native_ ? b.native_->body.get() : nullptr) {
        body->activate(true);
        body->applyCentralImpulse(bt(linear));
        body->applyTorqueImpulse(bt(angular));
    } else {
        // Without a body the impulse becomes a stored velocity: 10 on a mass of 2 adds 5. The
        // floor matches the one in buildBody and avoids dividing by zero.
        b.velocity_ += linear / std::max(b.mass_, 1e-4f);
    }
}

void PhysicsWorld::teleport(RigidBody& b) {
    auto* body = b.native_ ? b.native_->body.get() : nullptr;
    if (!body) return;
    body->setWorldTransform(poseOf(b.transform()));
    body->setInterpolationWorldTransform(body->getWorldTransform());
    // Recorded as already written, so syncPoses does not take this as another move.
    b.native_->writtenPos = b.transform().position();
    b.native_->writtenRot = b.transform().rotation();
    body->activate(true);
}

bool PhysicsWorld::sleeping(const RigidBody& b) const {
    auto* body = b.native_ ? b.native_->body.get() : nullptr;
    return body && !body->isActive();
}

void PhysicsWorld::wake(RigidBody& b) {
    if (auto* body = b.native_ ? b.native_->body.get() : nullptr) body->activate(true);
}

}  // namespace plat
