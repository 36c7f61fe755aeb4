// Body sync: bringing bodies, colliders and joints into the simulation, and
// poses between the Transforms and the simulation each step.

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/HingeJoint.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/WheelCollider.h"

namespace plat {
using namespace phys;

namespace {

// Turns a decay rate into Bullet's damping, the share of velocity lost in one second. A rate of 1
// gives 1 - e^-1 = 0.632, so about 37% of the speed is left after a second. Rates of zero or below
// give none, which keeps the result from 0 to 1.
float dampingFor(float perSecond) { return perSecond <= 0.f ? 0.f : 1.f - std::exp(-perSecond); }

// Makes the shape centred on its own origin; centreOffset places it. Gives null for wheels, for no
// shape and for a height field without enough data.
std::unique_ptr<btCollisionShape> makeShape(const ColliderShape& s, Vec3 scale) {
    Vec3 a{std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    // Spheres and capsule radii cannot stretch unevenly, so the largest axis counts: radius 0.5 at
    // scale (1, 2, 3) becomes 1.5.
    float maxScale = std::max(a.x, std::max(a.y, a.z));
    switch (s.kind) {
        case ColliderShape::Kind::Box: return std::make_unique<btBoxShape>(bt(Vec3::scale(s.size, a) * 0.5f));
        case ColliderShape::Kind::Sphere: return std::make_unique<btSphereShape>(s.radius * maxScale);
        case ColliderShape::Kind::Capsule: {
            float r = s.radius * maxScale;
            float axisScale = s.axis == 0 ? a.x : (s.axis == 2 ? a.z : a.y);
            // Bullet's height leaves out the round ends while s.height includes them: height 2
            // with radius 0.5 leaves 1. A capsule shorter than its two ends becomes a sphere.
            float cyl = std::max(0.f, s.height * axisScale - 2.f * r);
            if (s.axis == 0) return std::make_unique<btCapsuleShapeX>(r, cyl);
            if (s.axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cyl);
            return std::make_unique<btCapsuleShape>(r, cyl);
        }
        case ColliderShape::Kind::ConvexHull: {
            auto hull = std::make_unique<btConvexHullShape>();
            // The false puts off the bounds until all points are in, so recalcLocalAabb must
            // follow.
            for (auto& p : *s.points) hull->addPoint(bt(Vec3::scale(p, a)), false);
            hull->recalcLocalAabb();
            return hull;
        }
        case ColliderShape::Kind::HeightField: {
            if (!s.heights || s.resolution < 2) return nullptr;
            // Bullet keeps the pointer to the heights rather than a copy, so the data must outlive
            // the shape. Heights are expected from 0 to 1, with y up.
            auto hf =
                std::make_unique<btHeightfieldTerrainShape>(s.resolution, s.resolution, s.heights, 0.f, 1.f, 1, false);
            // There is one cell fewer than there are samples: 65 samples over 128 units make cells
            // of 2.
            float n = static_cast<float>(s.resolution - 1);
            hf->setLocalScaling({s.size.x / n, s.size.y, s.size.z / n});
            return hf;
        }
        case ColliderShape::Kind::Wheel:
        case ColliderShape::Kind::None: break;
    }
    return nullptr;
}

// Offset of the shape's centre from its object's origin, after scale.
Vec3 centreOffset(const ColliderShape& s, Vec3 scale) {
    // Bullet centres the field on its box while the object's origin is at the corner: size (100,
    // 20, 100) gives (50, 10, 50). The object's scale plays no part, as in makeShape.
    if (s.kind == ColliderShape::Kind::HeightField) return s.size * 0.5f;
    return Vec3::scale(s.center, scale);
}

// Both w = 1 and w = -1 mean no rotation. The length is squared, so the limit is 1e-6 units.
bool isIdentity(const btTransform& t) {
    return t.getOrigin().length2() < 1e-12f && std::fabs(std::fabs(t.getRotation().w()) - 1.f) < 1e-7f;
}

bool samePose(Vec3 p, Quat q, Vec3 wasP, Quat wasQ) {
    return p.x == wasP.x && p.y == wasP.y && p.z == wasP.z && q.x == wasQ.x && q.y == wasQ.y && q.z == wasQ.z &&
           q.w == wasQ.w;
}

}  // namespace

// --- structure ---

RigidBody* PhysicsWorld::Impl::findBody(Collider& c) {
    auto* rb = c.attachedBody();
    return rb && rb->native_ && liveObject(rb) ? rb : nullptr;
}

// The order matters. Bodies that left go first so that colliders look for their body again,
// colliders come before the bodies built from their shapes, and joints come last as they need
// built bodies. Retired shapes are freed once the rebuilt bodies have stopped using them.
void PhysicsWorld::Impl::sync() {
    dropLeftBodies();
    for (auto* c : colliders)
        if (c) syncCollider(*c);
    rebuildChangedBodies();
    structureChanged = false;
    retired.clear();
    for (auto* j : joints)
        if (j && !j->native_) makeJoint(*j);
}

// Bodies that left (inactive object) go first.
void PhysicsWorld::Impl::dropLeftBodies() {
    for (auto* rb : bodies) {
        if (!rb) continue;
        bool want = liveObject(rb);
        if (!want && rb->native_->body) {
            dropBody(*rb);
            structureChanged = true;
        }
    }
}

// Where a collider belongs now, and its shape rebuilt if anything it is made from changed.
void PhysicsWorld::Impl::syncCollider(Collider& c) {
    auto& n = *c.native_;
    // The shape is asked for early only when it may have changed; otherwise the kind from the last
    // rebuild decides.
    bool fresh = c.dirty_ || !n.wanted;
    ColliderShape s;
    if (fresh) s = c.shape();
    bool want = liveCollider(&c) && (fresh ? s.kind : n.kind) != ColliderShape::Kind::None;
    if (!want) {
        if (n.wanted) releaseCollider(n);
        return;
    }
    auto* parent = c.transform().parent();
    if (structureChanged || parent != n.parent) attachCollider(c, n, parent);
    if (!n.wanted) adoptCollider(c, n, parent);
    Vec3 scale = c.transform().lossyScale();
    // A solid collider on a body takes the layer of the body's object; a trigger keeps its own.
    int layer = (n.body && !c.isTrigger()) ? n.body->rb->object().layer() : c.object().layer();
    std::uint64_t content = c.contentVersion();
    bool rebuild = c.dirty_ || n.trigger != c.isTrigger() || !(scale == n.scale) || layer != n.layer;
    if (content != n.content) {
        n.content = content;
        wakeAround(n);
    }
    if (!rebuild) return;
    if (!fresh) s = c.shape();
    rebuildCollider(c, n, s, scale, layer);
}

// A collider that is no longer wanted leaves the simulation (no leave calls).
void PhysicsWorld::Impl::releaseCollider(ColliderNative& n) {
    if (n.member && n.body) n.body->membersChanged = true;
    dropColliderObject(n);
    dropPairs(&n);
    n.wanted = false;
    n.member = false;
    n.body = nullptr;
    n.parent = nullptr;
    // A body may still use this shape until rebuildChangedBodies runs, so sync frees it later.
    if (n.shape) retired.push_back(std::move(n.shape));
}

// The body a collider moves with, found again when the tree may have changed.
void PhysicsWorld::Impl::attachCollider(Collider& c, ColliderNative& n, Transform* parent) {
    n.parent = parent;
    RigidBody* rb = findBody(c);
    BodyNative* bn = rb ? rb->native_ : nullptr;
    if (bn != n.body) {
        if (n.body) n.body->membersChanged = true;
        if (bn) bn->membersChanged = true;
        c.dirty_ = true;
    }
    n.body = bn;
}

// A collider wanted for the first time (or again).
void PhysicsWorld::Impl::adoptCollider(Collider& c, ColliderNative& n, Transform* parent) {
    n.wanted = true;
    n.serial = c.serial();  // given after construction
    n.parent = parent;
    RigidBody* rb = findBody(c);
    n.body = rb ? rb->native_ : nullptr;
    c.dirty_ = true;
}

void PhysicsWorld::Impl::rebuildCollider(Collider& c, ColliderNative& n, const ColliderShape& s, Vec3 scale,
                                         int layer) {
    c.dirty_ = false;
    // A solid collider turned into a trigger must also leave its body's shape, so the old state
    // counts too.
    bool wasMember = n.member;
    dropColliderObject(n);
    n.scale = scale;
    n.layer = layer;
    n.trigger = c.isTrigger();
    n.kind = s.kind;
    n.offset = centreOffset(s, scale);
    if (n.shape) retired.push_back(std::move(n.shape));
    n.shape = makeShape(s, scale);
    n.member = n.body && !n.trigger && s.kind != ColliderShape::Kind::Wheel;
    if (wasMember || n.member) {
        if (n.body) n.body->membersChanged = true;
    }
    // A wheel has no shape of its own; the rebuilt body gathers it for its vehicle.
    if (s.kind == ColliderShape::Kind::Wheel) {
        if (n.body) n.body->membersChanged = true;
        return;
    }
    if (!n.shape || n.member) return;
    addOwnObject(c, n);
}

// Own object: a static collider or a trigger.
void PhysicsWorld::Impl::addOwnObject(Collider& c, ColliderNative& n) {
    n.entry = Entry{};
    n.entry.isStatic = n.body == nullptr;
    n.entry.trigger = n.trigger;
    n.entry.body = n.body;
    n.entry.collider = &n;
    n.entry.layer = n.layer;
    auto co = std::make_unique<btCollisionObject>();
    co->setCollisionShape(n.shape.get());
    co->setUserPointer(&n.entry);
    int flags = co->getCollisionFlags();
    if (n.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    flags |= n.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    co->setCollisionFlags(flags);
    co->setFriction(0.6f);
    n.lastPose = colliderPose(c, n.offset);
    n.rootPoseValid = false;
    co->setWorldTransform(n.lastPose);
    // Bullet skips pairs where both objects are asleep, so a trigger on a body stays awake to be
    // tested against static colliders.
    co->setActivationState(n.body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    dynamics.addCollisionObject(co.get());
    n.object = std::move(co);
}

// Bodies: (re)build the ones whose parts changed.
void PhysicsWorld::Impl::rebuildChangedBodies() {
    for (auto* rb : bodies) {
        if (!rb || !liveObject(rb)) continue;
        auto& bn = *rb->native_;
        if (bn.body && !bn.membersChanged && !rb->dirty_) continue;
        buildBody(*rb);
    }
}

// --- bodies ---

void PhysicsWorld::Impl::buildBody(RigidBody& rb) {
    auto& bn = *rb.native_;
    Vec3 v = rb.velocity_, w = rb.angularVelocity_;
    if (bn.body) {
        // Saves the current velocities on the component, where they are read again, so a rebuild
        // does not stop a moving body.
        dropBody(rb);
        v = rb.velocity_;
        w = rb.angularVelocity_;
    }
    bn.membersChanged = false;
    rb.dirty_ = false;
    gatherParts(bn);
    btTransform bodyPose = poseOf(rb.transform());
    btTransform inv = bodyPose.inverse();
    for (auto* n : bn.members) n->localToBody = inv * colliderPose(*n->collider, n->offset);
    btCollisionShape* shape = bodyShape(bn);
    // Mass zero tells Bullet that forces do not move the body, so a dynamic body gets a small
    // floor instead.
    float mass = rb.kinematic_ ? 0.f : std::max(rb.mass_, 1e-4f);
    btVector3 inertia(0, 0, 0);
    if (!rb.kinematic_) {
        // An empty shape has no inertia to work out, so one is made from the mass: 10 gives 1 on
        // each axis.
        if (bn.members.empty())
            inertia = btVector3(1, 1, 1) * (0.1f * mass);
        else
            shape->calculateLocalInertia(mass, inertia);
    }
    btRigidBody::btRigidBodyConstructionInfo ci(mass, nullptr, shape, inertia);
    ci.m_startWorldTransform = bodyPose;
    ci.m_friction = 0.6f;
    ci.m_linearDamping = dampingFor(rb.drag_);
    ci.m_angularDamping = dampingFor(rb.angularDrag_);
    bn.body = std::make_unique<btRigidBody>(ci);
    auto* body = bn.body.get();
    bn.entry = Entry{};
    bn.entry.isBody = true;
    bn.entry.body = &bn;
    bn.entry.hasShape = !bn.members.empty();
    bn.entry.layer = rb.object().layer();
    body->setUserPointer(&bn.entry);
    if (rb.kinematic_) body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (rb.kinematic_ || !rb.sleepAllowed_) body->setActivationState(DISABLE_DEACTIVATION);
    // Set before addRigidBody, which would otherwise give the body the world's gravity.
    if (!rb.gravity_) body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    applyConstraints(rb);
    dynamics.addRigidBody(body);
    if (!rb.gravity_) body->setGravity({0, 0, 0});
    if (!rb.kinematic_) {
        body->setLinearVelocity(bt(v));
        body->setAngularVelocity(bt(w));
    }
    // The body starts at the Transform's pose, so syncPoses must not see a move.
    bn.writtenPos = rb.transform().position();
    bn.writtenRot = rb.transform().rotation();
    if (!bn.wheels.empty() && !rb.kinematic_) makeVehicle(rb);
}

// The body's solid colliders and wheels, in creation order.
void PhysicsWorld::Impl::gatherParts(BodyNative& bn) {
    bn.members.clear();
    bn.wheels.clear();
    for (auto* c : colliders) {
        if (!c) continue;
        auto& n = *c->native_;
        if (!n.wanted || n.body != &bn) continue;
        if (n.kind == ColliderShape::Kind::Wheel) {
            bn.wheels.push_back(static_cast<WheelCollider*>(c));
            continue;
        }
        if (n.member && n.shape) bn.members.push_back(&n);
    }
}

// One collider at the body's origin is the body's shape; none is an empty shape; more make a compound.
btCollisionShape* PhysicsWorld::Impl::bodyShape(BodyNative& bn) {
    bn.compound = false;
    // The shape stays owned by the collider, which is why replaced shapes are kept in retired
    // until the bodies are rebuilt.
    if (bn.members.size() == 1 && isIdentity(bn.members[0]->localToBody)) return bn.members[0]->shape.get();
    if (bn.members.empty()) {
        bn.ownShape = std::make_unique<btEmptyShape>();
        return bn.ownShape.get();
    }
    // More than 8 parts get a bounding tree; 8 or fewer are tested one by one.
    auto compound = std::make_unique<btCompoundShape>(bn.members.size() > 8);
    // Added in the order of members, since memberAt uses Bullet's child index as an index into
    // that list.
    for (auto* n : bn.members) compound->addChildShape(n->localToBody, n->shape.get());
    btCollisionShape* shape = compound.get();
    bn.ownShape = std::move(compound);
    bn.compound = true;
    return shape;
}

void PhysicsWorld::Impl::applyConstraints(RigidBody& rb) {
    auto* body = rb.native_->body.get();
    if (!body) return;
    auto c = rb.constraints_;
    // Bullet multiplies motion along each axis by its factor, so 0 freezes the axis and 1 leaves
    // it free.
    auto f = [c](std::uint32_t bit) { return (c & bit) ? 0.f : 1.f; };
    body->setLinearFactor(
        {f(RigidBody::FreezePositionX), f(RigidBody::FreezePositionY), f(RigidBody::FreezePositionZ)});
    body->setAngularFactor(
        {f(RigidBody::FreezeRotationX), f(RigidBody::FreezeRotationY), f(RigidBody::FreezeRotationZ)});
}

void PhysicsWorld::Impl::wakeAround(ColliderNative& n) {
    if (!n.object) return;
    // Drops the cached contacts while keeping the pairs, so the next step works them out from the
    // new data.
    broadphase.getOverlappingPairCache()->cleanProxyFromPairs(n.object->getBroadphaseHandle(), &dispatcher);
    btVector3 lo, hi;
    n.object->getCollisionShape()->getAabb(n.object->getWorldTransform(), lo, hi);
    // A sleeping body would not notice that the ground under it changed, so those with overlapping
    // bounds are woken.
    for (auto* rb : bodies) {
        if (!rb || !rb->native_->body) continue;
        btVector3 blo, bhi;
        rb->native_->body->getAabb(blo, bhi);
        if (TestAabbAgainstAabb2(lo, hi, blo, bhi)) rb->native_->body->activate(true);
    }
}

// --- joints ---

void PhysicsWorld::Impl::makeJoint(HingeJoint& j) {
    // Each early return leaves native_ null, so sync tries again in the next step.
    if (!liveObject(&j)) return;
    auto* rbA = j.object().get<RigidBody>();
    if (!rbA || !rbA->native_ || !rbA->native_->body) return;
    RigidBody* rbB = j.connectedBody.tryGet();
    if (j.connectedBody.raw() && !rbB) return;  // connected body gone: the joint waits
    if (rbB && (!rbB->native_ || !rbB->native_->body)) return;
    auto& ta = j.transform();
    Vec3 pivotWorld = ta.transformPoint(j.anchor);
    Vec3 axisWorld = ta.transformDirection(j.axis).normalized();
    btRigidBody* a = rbA->native_->body.get();
    // Bullet wants pivot and axis in each body's own frame: a pivot at world x = 3 on an unrotated
    // body at x = 2 becomes 1. The axis is a direction, so just the rotation applies.
    btTransform invA = a->getWorldTransform().inverse();
    btVector3 pivotA = invA * bt(pivotWorld);
    btVector3 axisA = invA.getBasis() * bt(axisWorld);
    std::unique_ptr<btHingeConstraint> h;
    if (rbB) {
        btRigidBody* b = rbB->native_->body.get();
        btTransform invB = b->getWorldTransform().inverse();
        h = std::make_unique<btHingeConstraint>(*a, *b, pivotA, invB * bt(pivotWorld), axisA,
                                                invB.getBasis() * bt(axisWorld));
    } else {
        h = std::make_unique<btHingeConstraint>(*a, pivotA, axisA);
    }
    // The true stops the two linked bodies from colliding with each other.
    dynamics.addConstraint(h.get(), true);
    a->activate(true);
    auto* jn = new JointNative;
    jn->hinge = std::move(h);
    // dropBody finds the joints of a body by these.
    jn->a = rbA->native_;
    jn->b = rbB ? rbB->native_ : nullptr;
    j.native_ = jn;
}

// --- poses ---

void PhysicsWorld::Impl::syncPoses() {
    for (auto* rb : bodies) {
        if (!rb) continue;
        auto& bn = *rb->native_;
        auto* body = bn.body.get();
        if (!body) continue;
        auto& t = rb->transform();
        Vec3 p = t.position();
        Quat q = t.rotation();
        // The pose equals the last one exchanged, so no code has moved the object since.
        if (samePose(p, q, bn.writtenPos, bn.writtenRot)) continue;
        bn.writtenPos = p;
        bn.writtenRot = q;
        body->setWorldTransform(btTransform(bt(q), bt(p)));
        // For a kinematic body the interpolation pose is left behind: Bullet gets its velocity
        // from the difference between the two, so it can push what it meets.
        if (!rb->kinematic_) {
            body->setInterpolationWorldTransform(body->getWorldTransform());
            body->activate(true);
        }
        dynamics.updateSingleAabb(body);
    }
    for (auto* c : colliders) {
        if (!c) continue;
        auto& n = *c->native_;
        if (!n.object) continue;
        auto& t = c->transform();
        // A child can move with its parent without its local pose changing, so the shortcut is for
        // roots only.
        if (!t.parent()) {
            Vec3 lp = t.localPosition();
            Quat lr = t.localRotation();
            if (n.rootPoseValid && samePose(lp, lr, n.rootPos, n.rootRot)) continue;
            n.rootPos = lp;
            n.rootRot = lr;
            n.rootPoseValid = true;
        } else {
            n.rootPoseValid = false;
        }
        btTransform pose = colliderPose(*c, n.offset);
        if (pose == n.lastPose) continue;
        n.lastPose = pose;
        n.object->setWorldTransform(pose);
        dynamics.updateSingleAabb(n.object.get());
    }
}

void PhysicsWorld::Impl::applyPendingForces() {
    for (auto* rb : bodies) {
        if (!rb) continue;
        auto* body = rb->native_->body.get();
        if (body && !rb->kinematic_ && (rb->pendingForce_.sqrLength() > 0.f || rb->pendingTorque_.sqrLength() > 0.f)) {
            body->activate(true);
            body->applyCentralForce(bt(rb->pendingForce_));
            body->applyTorque(bt(rb->pendingTorque_));
        }
        // Cleared for kinematic and unbuilt bodies as well, so forces do not pile up until one
        // becomes dynamic.
        rb->pendingForce_ = {};
        rb->pendingTorque_ = {};
    }
}

void PhysicsWorld::Impl::writeBackPoses() {
    for (auto* rb : bodies) {
        if (!rb || rb->kinematic_) continue;
        auto* body = rb->native_->body.get();
        if (!body || !body->isActive()) continue;
        auto& t = rb->transform();
        const btTransform& w = body->getWorldTransform();
        t.setPosition(vec(w.getOrigin()));
        t.setRotation(quat(w.getRotation()));
        // Read back from the Transform, as setting a pose under a parent can round the values.
        // syncPoses compares exactly and would take a difference for a move and wake the body.
        rb->native_->writtenPos = t.position();
        rb->native_->writtenRot = t.rotation();
    }
}

}  // namespace plat
