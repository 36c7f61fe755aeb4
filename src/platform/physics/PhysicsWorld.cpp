#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/world/SceneObject.h"
#include "platform/world/World.h"

namespace plat {
namespace detail {

struct BodyNative;

// The user pointer of every collision object we put in the simulation.
struct Entry {
    bool isBody = false;         // a RigidBody's own object (its solid colliders are its shape)
    bool isStatic = false;       // a collider without a body
    bool trigger = false;
    bool hasShape = true;        // false for a body with no solid collider
    BodyNative* body = nullptr;  // the body it moves with
    struct ColliderNative* collider = nullptr;  // own-object colliders
    int layer = 0;
};

struct ColliderNative {
    Collider* collider = nullptr;  // null once the component is gone
    std::uint64_t serial = 0;
    Entry entry;
    ColliderShape::Kind kind = ColliderShape::Kind::None;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;  // own object: static or trigger
    BodyNative* body = nullptr;                 // attached body (member or trigger on it)
    bool member = false;                        // part of the body's shape
    btTransform localToBody = btTransform::getIdentity();
    btTransform lastPose = btTransform::getIdentity();
    Vec3 scale{1, 1, 1};
    Transform* parent = nullptr;
    // A root object's local pose when its world pose was last taken (skips the maths when unchanged).
    Vec3 rootPos{};
    Quat rootRot{};
    bool rootPoseValid = false;
    Vec3 offset{};  // shape centre from the object's origin, after scale
    bool trigger = false;
    int layer = 0;
    std::uint64_t content = 0;
    bool wanted = false;
};

struct BodyNative {
    RigidBody* rb = nullptr;
    Entry entry;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCollisionShape> ownShape;  // compound or empty shape
    bool compound = false;
    std::vector<ColliderNative*> members;
    std::vector<WheelCollider*> wheels;
    std::unique_ptr<btVehicleRaycaster> raycaster;
    std::unique_ptr<btRaycastVehicle> vehicle;
    Vec3 writtenPos{};
    Quat writtenRot{};
    bool membersChanged = true;
};

struct JointNative {
    std::unique_ptr<btHingeConstraint> hinge;
    BodyNative* a = nullptr;
    BodyNative* b = nullptr;
};

}  // namespace detail

using detail::BodyNative;
using detail::ColliderNative;
using detail::Entry;
using detail::JointNative;

namespace {

btVector3 bt(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 vec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion bt(Quat q) { return {q.x, q.y, q.z, q.w}; }
Quat quat(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

Entry* entryOf(const btCollisionObject* co) { return co ? static_cast<Entry*>(co->getUserPointer()) : nullptr; }

bool liveCollider(const Collider* c) { return c && !c->destroyed() && c->isActiveAndEnabled(); }

bool liveObject(const Component* c) {
    auto* o = c ? c->objectOrNull() : nullptr;
    return c && !c->destroyed() && o && !o->destroyed() && o->activeInHierarchy();
}

// Pairs the broadphase may make: not two static things, not two parts of one
// body, not empty shapes, and layers that collide.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* a = entryOf(static_cast<btCollisionObject*>(p0->m_clientObject));
        auto* b = entryOf(static_cast<btCollisionObject*>(p1->m_clientObject));
        if (!a || !b) return true;  // query objects
        if (!a->hasShape || !b->hasShape) return false;
        if (a->isStatic && b->isStatic) return false;
        if (a->body && a->body == b->body) return false;
        return Layers::collides(a->layer, b->layer);
    }
};

float dampingFor(float perSecond) { return perSecond <= 0.f ? 0.f : 1.f - std::exp(-perSecond); }

}  // namespace

// --- the simulation ---

struct PhysicsWorld::Impl {
    World& world;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
    PairFilter filter;

    std::vector<RigidBody*> bodies;    // creation order; null when gone
    std::vector<Collider*> colliders;  // creation order; null when gone
    std::vector<HingeJoint*> joints;
    bool structureChanged = true;

    struct Pair {
        ColliderNative* a;
        ColliderNative* b;
        bool operator==(const Pair& o) const { return a == o.a && b == o.b; }
    };
    std::vector<Pair> previous, currentPairs;
    std::vector<std::unique_ptr<ColliderNative>> graveyard;  // freed after dispatch
    std::vector<std::unique_ptr<btCollisionShape>> retired;  // shapes a body may still use, freed after sync

    explicit Impl(World& w) : world(w) {
        dynamics.setGravity({0, -9.81f, 0});
        dynamics.setForceUpdateAllAabbs(false);
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    }

    ~Impl() {
        for (auto* j : joints)
            if (j) dropJoint(*j);
        for (auto* b : bodies)
            if (b) dropBody(*b);
        for (auto* c : colliders)
            if (c) dropColliderObject(*c->native_);
    }

    // --- bookkeeping ---

    static void dropJoint(HingeJoint& j);

    void removeObjectFromWorld(btCollisionObject* co) {
        if (!co || co->getBroadphaseHandle() == nullptr) return;
        if (auto* rb = btRigidBody::upcast(co))
            dynamics.removeRigidBody(rb);
        else
            dynamics.removeCollisionObject(co);
    }

    void dropColliderObject(ColliderNative& n) {
        if (n.object) {
            removeObjectFromWorld(n.object.get());
            n.object.reset();
        }
    }

    void dropBody(RigidBody& rb) {
        auto* bn = rb.native_;
        if (!bn || !bn->body) return;
        // Joints on it go first; they are made again when both bodies are back.
        for (auto* j : joints)
            if (j && j->native_ && (j->native_->a == bn || j->native_->b == bn)) dropJointNative(*j);
        if (bn->vehicle) {
            dynamics.removeAction(bn->vehicle.get());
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

    void dropJointNative(HingeJoint& j) {
        if (!j.native_) return;
        dynamics.removeConstraint(j.native_->hinge.get());
        delete j.native_;
        j.native_ = nullptr;
    }

    // Forget a collider's pairs without leave calls.
    void dropPairs(ColliderNative* n) {
        std::erase_if(previous, [n](const Pair& p) { return p.a == n || p.b == n; });
    }

    // --- shapes ---

    std::unique_ptr<btCollisionShape> makeShape(const ColliderShape& s, Vec3 scale) {
        Vec3 a{std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
        float maxScale = std::max(a.x, std::max(a.y, a.z));
        switch (s.kind) {
            case ColliderShape::Kind::Box:
                return std::make_unique<btBoxShape>(bt(Vec3::scale(s.size, a) * 0.5f));
            case ColliderShape::Kind::Sphere:
                return std::make_unique<btSphereShape>(s.radius * maxScale);
            case ColliderShape::Kind::Capsule: {
                float r = s.radius * maxScale;
                float axisScale = s.axis == 0 ? a.x : (s.axis == 2 ? a.z : a.y);
                float cyl = std::max(0.f, s.height * axisScale - 2.f * r);
                if (s.axis == 0) return std::make_unique<btCapsuleShapeX>(r, cyl);
                if (s.axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cyl);
                return std::make_unique<btCapsuleShape>(r, cyl);
            }
            case ColliderShape::Kind::ConvexHull: {
                auto hull = std::make_unique<btConvexHullShape>();
                for (auto& p : *s.points) hull->addPoint(bt(Vec3::scale(p, a)), false);
                hull->recalcLocalAabb();
                return hull;
            }
            case ColliderShape::Kind::HeightField: {
                if (!s.heights || s.resolution < 2) return nullptr;
                auto hf = std::make_unique<btHeightfieldTerrainShape>(s.resolution, s.resolution, s.heights, 0.f,
                                                                      1.f, 1, false);
                float n = static_cast<float>(s.resolution - 1);
                hf->setLocalScaling({s.size.x / n, s.size.y, s.size.z / n});
                return hf;
            }
            case ColliderShape::Kind::Wheel:
            case ColliderShape::Kind::None:
                break;
        }
        return nullptr;
    }

    // Offset of the shape's centre from its object's origin, after scale.
    static Vec3 centreOffset(const ColliderShape& s, Vec3 scale) {
        if (s.kind == ColliderShape::Kind::HeightField) return s.size * 0.5f;
        return Vec3::scale(s.center, scale);
    }

    static btTransform poseOf(const Transform& t) { return btTransform(bt(t.rotation()), bt(t.position())); }

    // --- per-step sync ---

    RigidBody* findBody(Collider& c) {
        auto* rb = c.attachedBody();
        return rb && rb->native_ && liveObject(rb) ? rb : nullptr;
    }

    void sync() {
        // Bodies that left (inactive object) go first.
        for (auto* rb : bodies) {
            if (!rb) continue;
            bool want = liveObject(rb);
            if (!want && rb->native_->body) {
                dropBody(*rb);
                structureChanged = true;
            }
        }
        // Colliders: where each belongs now.
        for (auto* c : colliders) {
            if (!c) continue;
            auto& n = *c->native_;
            bool fresh = c->dirty_ || !n.wanted;
            ColliderShape s;
            if (fresh) s = c->shape();
            bool want = liveCollider(c) && (fresh ? s.kind : n.kind) != ColliderShape::Kind::None;
            auto* parent = want ? c->transform().parent() : nullptr;
            if (want && (structureChanged || parent != n.parent)) {
                n.parent = parent;
                RigidBody* rb = findBody(*c);
                BodyNative* bn = rb ? rb->native_ : nullptr;
                if (bn != n.body) {
                    if (n.body) n.body->membersChanged = true;
                    if (bn) bn->membersChanged = true;
                    c->dirty_ = true;
                }
                n.body = bn;
            }
            if (!want) {
                if (n.wanted) {
                    if (n.member && n.body) n.body->membersChanged = true;
                    dropColliderObject(n);
                    dropPairs(&n);
                    n.wanted = false;
                    n.member = false;
                    n.body = nullptr;
                    n.parent = nullptr;
                    if (n.shape) retired.push_back(std::move(n.shape));
                }
                continue;
            }
            if (!n.wanted) {
                n.wanted = true;
                n.serial = c->serial();  // given after construction
                n.parent = parent;
                RigidBody* rb = findBody(*c);
                n.body = rb ? rb->native_ : nullptr;
                c->dirty_ = true;
            }
            Vec3 scale = c->transform().lossyScale();
            int layer = (n.body && !c->isTrigger()) ? n.body->rb->object().layer() : c->object().layer();
            std::uint64_t content = c->contentVersion();
            bool rebuild = c->dirty_ || n.trigger != c->isTrigger() || !(scale == n.scale) || layer != n.layer;
            if (content != n.content) {
                n.content = content;
                wakeAround(n);
            }
            if (!rebuild) continue;
            if (!fresh) s = c->shape();
            c->dirty_ = false;
            bool wasMember = n.member;
            dropColliderObject(n);
            n.scale = scale;
            n.layer = layer;
            n.trigger = c->isTrigger();
            n.kind = s.kind;
            n.offset = centreOffset(s, scale);
            if (n.shape) retired.push_back(std::move(n.shape));
            n.shape = makeShape(s, scale);
            n.member = n.body && !n.trigger && s.kind != ColliderShape::Kind::Wheel;
            if (wasMember || n.member) {
                if (n.body) n.body->membersChanged = true;
            }
            if (s.kind == ColliderShape::Kind::Wheel) {
                if (n.body) n.body->membersChanged = true;
                continue;
            }
            if (!n.shape || n.member) continue;
            // Own object: a static collider or a trigger.
            n.entry = Entry{};
            n.entry.isStatic = n.body == nullptr;
            n.entry.trigger = n.trigger;
            n.entry.body = n.body;
            n.entry.collider = &n;
            n.entry.layer = layer;
            auto co = std::make_unique<btCollisionObject>();
            co->setCollisionShape(n.shape.get());
            co->setUserPointer(&n.entry);
            int flags = co->getCollisionFlags();
            if (n.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
            flags |= n.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
            co->setCollisionFlags(flags);
            co->setFriction(0.6f);
            n.lastPose = colliderPose(*c, n.offset);
            n.rootPoseValid = false;
            co->setWorldTransform(n.lastPose);
            co->setActivationState(n.body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
            dynamics.addCollisionObject(co.get());
            n.object = std::move(co);
        }
        // Bodies: (re)build the ones whose parts changed.
        for (auto* rb : bodies) {
            if (!rb || !liveObject(rb)) continue;
            auto& bn = *rb->native_;
            if (bn.body && !bn.membersChanged && !rb->dirty_) continue;
            buildBody(*rb);
        }
        structureChanged = false;
        retired.clear();
        for (auto* j : joints)
            if (j && !j->native_) makeJoint(*j);
    }

    static btTransform colliderPose(Collider& c, Vec3 offset) {
        btTransform t = poseOf(c.transform());
        t.setOrigin(t * bt(offset));
        return t;
    }

    void buildBody(RigidBody& rb) {
        auto& bn = *rb.native_;
        Vec3 v = rb.velocity_, w = rb.angularVelocity_;
        bool had = bn.body != nullptr;
        if (had) {
            dropBody(rb);
            v = rb.velocity_;
            w = rb.angularVelocity_;
        }
        bn.membersChanged = false;
        rb.dirty_ = false;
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
        btTransform bodyPose = poseOf(rb.transform());
        btTransform inv = bodyPose.inverse();
        for (auto* n : bn.members) n->localToBody = inv * colliderPose(*n->collider, n->offset);
        btCollisionShape* shape = nullptr;
        bn.compound = false;
        auto identity = [](const btTransform& t) {
            return t.getOrigin().length2() < 1e-12f && std::fabs(std::fabs(t.getRotation().w()) - 1.f) < 1e-7f;
        };
        if (bn.members.size() == 1 && identity(bn.members[0]->localToBody)) {
            shape = bn.members[0]->shape.get();
        } else if (bn.members.empty()) {
            bn.ownShape = std::make_unique<btEmptyShape>();
            shape = bn.ownShape.get();
        } else {
            auto compound = std::make_unique<btCompoundShape>(bn.members.size() > 8);
            for (auto* n : bn.members) compound->addChildShape(n->localToBody, n->shape.get());
            shape = compound.get();
            bn.ownShape = std::move(compound);
            bn.compound = true;
        }
        float mass = rb.kinematic_ ? 0.f : std::max(rb.mass_, 1e-4f);
        btVector3 inertia(0, 0, 0);
        if (!rb.kinematic_) {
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
        if (!rb.gravity_) body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        applyConstraints(rb);
        dynamics.addRigidBody(body);
        if (!rb.gravity_) body->setGravity({0, 0, 0});
        if (!rb.kinematic_) {
            body->setLinearVelocity(bt(v));
            body->setAngularVelocity(bt(w));
        }
        bn.writtenPos = rb.transform().position();
        bn.writtenRot = rb.transform().rotation();
        if (!bn.wheels.empty() && !rb.kinematic_) makeVehicle(rb);
    }

    void applyConstraints(RigidBody& rb) {
        auto* body = rb.native_->body.get();
        if (!body) return;
        auto c = rb.constraints_;
        auto f = [c](std::uint32_t bit) { return (c & bit) ? 0.f : 1.f; };
        body->setLinearFactor({f(RigidBody::FreezePositionX), f(RigidBody::FreezePositionY),
                               f(RigidBody::FreezePositionZ)});
        body->setAngularFactor({f(RigidBody::FreezeRotationX), f(RigidBody::FreezeRotationY),
                                f(RigidBody::FreezeRotationZ)});
    }

    // The shape's data changed in place: old contact points no longer hold.
    void wakeAround(ColliderNative& n) {
        if (!n.object) return;
        broadphase.getOverlappingPairCache()->cleanProxyFromPairs(n.object->getBroadphaseHandle(), &dispatcher);
        btVector3 lo, hi;
        n.object->getCollisionShape()->getAabb(n.object->getWorldTransform(), lo, hi);
        for (auto* rb : bodies) {
            if (!rb || !rb->native_->body) continue;
            btVector3 blo, bhi;
            rb->native_->body->getAabb(blo, bhi);
            if (TestAabbAgainstAabb2(lo, hi, blo, bhi)) rb->native_->body->activate(true);
        }
    }

    // --- joints ---

    void makeJoint(HingeJoint& j) {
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
        dynamics.addConstraint(h.get(), true);
        a->activate(true);
        auto* jn = new JointNative;
        jn->hinge = std::move(h);
        jn->a = rbA->native_;
        jn->b = rbB ? rbB->native_ : nullptr;
        j.native_ = jn;
    }

    // --- vehicles ---

    struct VehicleRaycaster;
    void makeVehicle(RigidBody& rb);

    void driveWheels(float dt) {
        for (auto* rb : bodies) {
            if (!rb || !rb->native_->vehicle) continue;
            auto& bn = *rb->native_;
            for (int i = 0; i < static_cast<int>(bn.wheels.size()); ++i) {
                auto* w = bn.wheels[static_cast<std::size_t>(i)];
                float r = std::max(w->radius, 0.01f);
                bn.vehicle->setSteeringValue(w->steerAngle * 0.017453292f, i);
                bn.vehicle->applyEngineForce(w->motorTorque / r, i);
                // Bullet's brake is an impulse per step.
                bn.vehicle->setBrake(std::max(0.f, w->brakeTorque) / r * dt, i);
            }
        }
    }

    void readWheels(float dt) {
        for (auto* rb : bodies) {
            if (!rb || !rb->native_->vehicle) continue;
            auto& bn = *rb->native_;
            for (int i = 0; i < static_cast<int>(bn.wheels.size()); ++i) {
                auto* w = bn.wheels[static_cast<std::size_t>(i)];
                // Read contact first: updating the wheel's transform clears it.
                w->grounded_ = bn.vehicle->getWheelInfo(i).m_raycastInfo.m_isInContact;
                bn.vehicle->updateWheelTransform(i, true);
                const auto& info = bn.vehicle->getWheelInfo(i);
                w->pose_ = vec(info.m_worldTransform.getOrigin());
                w->rot_ = quat(info.m_worldTransform.getRotation());
                w->rpm_ = dt > 0 ? info.m_deltaRotation / dt * 60.f / 6.2831853f : 0.f;
            }
        }
    }

    // --- the step ---

    // Kinematic bodies, moved dynamic bodies, static colliders and triggers take their Transforms' poses.
    void syncPoses() {
        for (auto* rb : bodies) {
            if (!rb) continue;
            auto& bn = *rb->native_;
            auto* body = bn.body.get();
            if (!body) continue;
            auto& t = rb->transform();
            Vec3 p = t.position();
            Quat q = t.rotation();
            bool moved = !(p.x == bn.writtenPos.x && p.y == bn.writtenPos.y && p.z == bn.writtenPos.z &&
                           q.x == bn.writtenRot.x && q.y == bn.writtenRot.y && q.z == bn.writtenRot.z &&
                           q.w == bn.writtenRot.w);
            if (!moved) continue;
            bn.writtenPos = p;
            bn.writtenRot = q;
            body->setWorldTransform(btTransform(bt(q), bt(p)));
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
            if (!t.parent()) {
                Vec3 lp = t.localPosition();
                Quat lr = t.localRotation();
                if (n.rootPoseValid && lp.x == n.rootPos.x && lp.y == n.rootPos.y && lp.z == n.rootPos.z &&
                    lr.x == n.rootRot.x && lr.y == n.rootRot.y && lr.z == n.rootRot.z && lr.w == n.rootRot.w)
                    continue;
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

    void step(float dt) {
        sync();
        syncPoses();
        for (auto* rb : bodies) {
            if (!rb) continue;
            auto* body = rb->native_->body.get();
            if (body && !rb->kinematic_ &&
                (rb->pendingForce_.sqrLength() > 0.f || rb->pendingTorque_.sqrLength() > 0.f)) {
                body->activate(true);
                body->applyCentralForce(bt(rb->pendingForce_));
                body->applyTorque(bt(rb->pendingTorque_));
            }
            rb->pendingForce_ = {};
            rb->pendingTorque_ = {};
        }
        driveWheels(dt);
        dynamics.stepSimulation(dt, 0, dt);
        for (auto* rb : bodies) {
            if (!rb || rb->kinematic_) continue;
            auto* body = rb->native_->body.get();
            if (!body || !body->isActive()) continue;
            auto& t = rb->transform();
            const btTransform& w = body->getWorldTransform();
            t.setPosition(vec(w.getOrigin()));
            t.setRotation(quat(w.getRotation()));
            rb->native_->writtenPos = t.position();
            rb->native_->writtenRot = t.rotation();
        }
        readWheels(dt);
    }

    // --- triggers ---

    // The collider of a body's shape that a contact point touched.
    static ColliderNative* memberAt(BodyNative* bn, int index) {
        if (!bn || bn->members.empty()) return nullptr;
        if (!bn->compound) return bn->members[0];
        if (index < 0 || index >= static_cast<int>(bn->members.size())) return nullptr;
        return bn->members[static_cast<std::size_t>(index)];
    }

    void collectPairs() {
        currentPairs.clear();
        int n = dispatcher.getNumManifolds();
        for (int i = 0; i < n; ++i) {
            btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            auto* e0 = entryOf(m->getBody0());
            auto* e1 = entryOf(m->getBody1());
            if (!e0 || !e1 || !(e0->trigger || e1->trigger)) continue;
            for (int k = 0; k < m->getNumContacts(); ++k) {
                const btManifoldPoint& pt = m->getContactPoint(k);
                if (pt.getDistance() >= 0.f) continue;
                ColliderNative* a = e0->isBody ? memberAt(e0->body, pt.m_index0) : e0->collider;
                ColliderNative* b = e1->isBody ? memberAt(e1->body, pt.m_index1) : e1->collider;
                if (!a || !b || a == b) continue;
                if (a->serial > b->serial) std::swap(a, b);
                currentPairs.push_back({a, b});
                if (!e0->isBody && !e1->isBody) break;
                if (!(e0->isBody && e0->body->compound) && !(e1->isBody && e1->body->compound)) break;
            }
        }
        auto less = [](const Pair& x, const Pair& y) {
            return x.a->serial != y.a->serial ? x.a->serial < y.a->serial : x.b->serial < y.b->serial;
        };
        std::sort(currentPairs.begin(), currentPairs.end(), less);
        currentPairs.erase(std::unique(currentPairs.begin(), currentPairs.end()), currentPairs.end());
    }

    static bool alive(const ColliderNative* n) { return n->collider && n->wanted && liveCollider(n->collider); }

    enum class Call { Enter, Stay, Exit };

    void deliver(const Pair& p, Call call) {
        auto side = [&](ColliderNative* self, ColliderNative* other) {
            SceneObject* targets[2] = {self->collider->objectOrNull(), nullptr};
            if (self->body && self->body->rb) targets[1] = self->body->rb->objectOrNull();
            if (targets[1] == targets[0]) targets[1] = nullptr;
            for (auto* o : targets) {
                if (!o) continue;
                for (auto& keep : listeners(*o)) {
                    if (!alive(p.a) || !alive(p.b)) return;
                    Behaviour* b = keep.get();
                    if (b->destroyed()) continue;
                    Collider& oc = *other->collider;
                    if (call == Call::Enter)
                        world.callTriggerEnter(*b, oc);
                    else if (call == Call::Stay)
                        world.callTriggerStay(*b, oc);
                    else
                        world.callTriggerExit(*b, oc);
                }
            }
        };
        if (!alive(p.a) || !alive(p.b)) return;
        side(p.a, p.b);
        if (!alive(p.a) || !alive(p.b)) return;
        side(p.b, p.a);
    }

    // The behaviours (not colliders) on an object, gathered once per dispatch.
    std::unordered_map<SceneObject*, std::vector<std::shared_ptr<Behaviour>>> listenerCache;
    const std::vector<std::shared_ptr<Behaviour>>& listeners(SceneObject& o) {
        auto [it, made] = listenerCache.try_emplace(&o);
        if (made)
            for (auto& comp : o.components()) {
                if (comp->destroyed() || dynamic_cast<Collider*>(comp.get())) continue;
                if (auto b = std::dynamic_pointer_cast<Behaviour>(comp)) it->second.push_back(std::move(b));
            }
        return it->second;
    }

    void dispatchTriggers() {
        listenerCache.clear();
        collectPairs();
        // Both lists are sorted: walk them together.
        std::vector<Pair> left, entered, stayed;
        auto less = [](const Pair& x, const Pair& y) {
            return x.a->serial != y.a->serial ? x.a->serial < y.a->serial : x.b->serial < y.b->serial;
        };
        std::size_t i = 0, j = 0;
        while (i < previous.size() || j < currentPairs.size()) {
            if (j == currentPairs.size() || (i < previous.size() && less(previous[i], currentPairs[j]))) {
                left.push_back(previous[i++]);
            } else if (i == previous.size() || less(currentPairs[j], previous[i])) {
                entered.push_back(currentPairs[j++]);
            } else {
                stayed.push_back(currentPairs[j++]);
                ++i;
            }
        }
        previous = currentPairs;
        for (auto& p : left) deliver(p, Call::Exit);
        for (auto& p : entered) deliver(p, Call::Enter);
        for (auto& p : stayed) deliver(p, Call::Stay);
        listenerCache.clear();
        graveyard.clear();
    }

    // --- queries ---

    ColliderNative* resolveHit(const btCollisionObject* co, int childIndex) {
        auto* e = entryOf(co);
        if (!e) return nullptr;
        return e->isBody ? memberAt(e->body, childIndex) : e->collider;
    }

    btTransform worldPoseOf(const ColliderNative& n) {
        if (n.object) return n.object->getWorldTransform();
        return n.body->body->getWorldTransform() * n.localToBody;
    }

    bool inside(const ColliderNative& n, const btVector3& p) {
        if (!n.shape || !n.shape->isConvex()) return false;
        btGjkEpaSolver2::sResults r;
        float d = btGjkEpaSolver2::SignedDistance(p, 0.f, static_cast<const btConvexShape*>(n.shape.get()),
                                                  worldPoseOf(n), r);
        return d < 0.f;
    }

    static bool layerIn(LayerMask m, int layer) { return layer >= 0 && layer < 32 && ((m >> layer) & 1u); }
};

struct PhysicsWorld::Impl::VehicleRaycaster : btVehicleRaycaster {
    Impl& impl;
    BodyNative* self;
    VehicleRaycaster(Impl& i, BodyNative* s) : impl(i), self(s) {}

    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
        struct Cb : btCollisionWorld::ClosestRayResultCallback {
            BodyNative* self;
            Cb(const btVector3& f, const btVector3& t, BodyNative* s) : ClosestRayResultCallback(f, t), self(s) {}
            bool needsCollision(btBroadphaseProxy* proxy) const override {
                auto* e = entryOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
                return e && !e->trigger && e->hasShape && e->body != self &&
                       Layers::collides(e->layer, self->entry.layer);
            }
        } cb(from, to, self);
        impl.dynamics.rayTest(from, to, cb);
        if (!cb.hasHit()) return nullptr;
        result.m_hitPointInWorld = cb.m_hitPointWorld;
        result.m_hitNormalInWorld = cb.m_hitNormalWorld.normalized();
        result.m_distFraction = cb.m_closestHitFraction;
        return const_cast<btCollisionObject*>(cb.m_collisionObject);
    }
};

void PhysicsWorld::Impl::makeVehicle(RigidBody& rb) {
    auto& bn = *rb.native_;
    btRaycastVehicle::btVehicleTuning tuning;
    bn.raycaster = std::make_unique<VehicleRaycaster>(*this, &bn);
    bn.vehicle = std::make_unique<btRaycastVehicle>(tuning, bn.body.get(), bn.raycaster.get());
    bn.vehicle->setCoordinateSystem(0, 1, 2);
    bn.body->setActivationState(DISABLE_DEACTIVATION);
    auto& bt_ = rb.transform();
    for (auto* w : bn.wheels) {
        Vec3 local = bt_.rotation().inverse() * (w->transform().position() - bt_.position());
        btRaycastVehicle::btVehicleTuning t;
        t.m_suspensionStiffness = w->suspensionStiffness;
        t.m_suspensionCompression = w->dampingCompression;
        t.m_suspensionDamping = w->dampingRelaxation;
        t.m_frictionSlip = w->frictionSlip;
        t.m_maxSuspensionTravelCm = w->suspensionDistance * 100.f;
        t.m_maxSuspensionForce = 1e6f;
        // Forward = up x axle in the simulation's algebra; with +z forward the axle points to -x.
        auto& info = bn.vehicle->addWheel(bt(local), {0, -1, 0}, {-1, 0, 0}, w->suspensionDistance, w->radius, t,
                                          local.z > 0);
        info.m_rollInfluence = w->rollInfluence;
    }
    dynamics.addAction(bn.vehicle.get());
}

void PhysicsWorld::Impl::dropJoint(HingeJoint& j) {
    if (!j.native_) return;
    if (j.world_) j.world_->impl_->dynamics.removeConstraint(j.native_->hinge.get());
    delete j.native_;
    j.native_ = nullptr;
}

// --- PhysicsWorld ---

PhysicsWorld::PhysicsWorld(World& world) : impl_(std::make_unique<Impl>(world)) {}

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
int PhysicsWorld::colliderObjectCount() const { return impl_->dynamics.getNumCollisionObjects(); }
int PhysicsWorld::triggerPairCount() const { return static_cast<int>(impl_->previous.size()); }

// --- registration ---

void PhysicsWorld::add(RigidBody& b) {
    b.world_ = this;
    b.native_ = new BodyNative;
    b.native_->rb = &b;
    impl_->bodies.push_back(&b);
    impl_->structureChanged = true;
}

void PhysicsWorld::remove(RigidBody& b) {
    if (!b.native_) return;
    impl_->dropBody(b);
    for (auto* c : impl_->colliders)
        if (c && c->native_->body == b.native_) {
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
    c.native_ = new ColliderNative;
    c.native_->collider = &c;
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
    b.velocity_ = v;
    if (auto* body = b.native_ ? b.native_->body.get() : nullptr) {
        body->setLinearVelocity(bt(v));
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
        b.velocity_ += linear / std::max(b.mass_, 1e-4f);
    }
}

void PhysicsWorld::teleport(RigidBody& b) {
    auto* body = b.native_ ? b.native_->body.get() : nullptr;
    if (!body) return;
    body->setWorldTransform(Impl::poseOf(b.transform()));
    body->setInterpolationWorldTransform(body->getWorldTransform());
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

// --- queries ---

bool PhysicsWorld::raycast(Vec3 origin, Vec3 direction, RaycastHit* hit, float maxDistance, LayerMask mask,
                           bool hitTriggers) {
    Vec3 dir = direction.normalized();
    if (dir.sqrLength() == 0.f || !(maxDistance > 0.f)) return false;
    float dist = std::min(maxDistance, 1e5f);
    btVector3 from = bt(origin), to = bt(origin + dir * dist);

    struct Cb : btCollisionWorld::RayResultCallback {
        Impl& impl;
        LayerMask mask;
        bool triggers;
        btVector3 from;
        ColliderNative* best = nullptr;
        btVector3 normal;
        Cb(Impl& i, LayerMask m, bool t, btVector3 f) : impl(i), mask(m), triggers(t), from(f) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            auto* e = entryOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
            if (!e || !e->hasShape) return false;
            if (e->isBody) return true;  // its parts are checked one by one
            return (triggers || !e->trigger) && Impl::layerIn(mask, e->layer);
        }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
            if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
            int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            ColliderNative* n = impl.resolveHit(r.m_collisionObject, index);
            if (!n || !n->collider) return m_closestHitFraction;
            auto* e = entryOf(r.m_collisionObject);
            if (e->isBody && !Impl::layerIn(mask, n->collider->object().layer())) return m_closestHitFraction;
            if (impl.inside(*n, from)) return m_closestHitFraction;
            m_closestHitFraction = r.m_hitFraction;
            m_collisionObject = r.m_collisionObject;
            best = n;
            normal = normalInWorld ? r.m_hitNormalLocal
                                   : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            return r.m_hitFraction;
        }
    } cb(*impl_, mask, hitTriggers, from);
    impl_->dynamics.rayTest(from, to, cb);
    if (!cb.best) return false;
    if (hit) {
        hit->distance = cb.m_closestHitFraction * dist;
        hit->point = origin + dir * hit->distance;
        hit->normal = vec(cb.normal.normalized());
        hit->collider = cb.best->collider;
        hit->body = cb.best->body ? cb.best->body->rb : nullptr;
    }
    return true;
}

std::vector<Collider*> PhysicsWorld::overlapSphere(Vec3 centre, float radius, LayerMask mask, bool hitTriggers) {
    btSphereShape sphere(std::max(radius, 1e-4f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(centre)));

    struct Cb : btCollisionWorld::ContactResultCallback {
        Impl& impl;
        const btCollisionObject* probe;
        LayerMask mask;
        bool triggers;
        std::vector<ColliderNative*> found;
        Cb(Impl& i, const btCollisionObject* p, LayerMask m, bool t) : impl(i), probe(p), mask(m), triggers(t) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            auto* e = entryOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
            if (!e || !e->hasShape) return false;
            if (e->isBody) return true;
            return (triggers || !e->trigger) && Impl::layerIn(mask, e->layer);
        }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                                 const btCollisionObjectWrapper* w1, int, int) override {
            if (cp.getDistance() > 0.f) return 0;
            const btCollisionObjectWrapper* other = w0->getCollisionObject() == probe ? w1 : w0;
            auto* e = entryOf(other->getCollisionObject());
            if (!e) return 0;
            ColliderNative* n = e->isBody ? Impl::memberAt(e->body, other->m_index) : e->collider;
            if (!n || !n->collider) return 0;
            if (e->isBody && !Impl::layerIn(mask, n->collider->object().layer())) return 0;
            found.push_back(n);
            return 0;
        }
    } cb(*impl_, &probe, mask, hitTriggers);
    impl_->dynamics.contactTest(&probe, cb);
    std::sort(cb.found.begin(), cb.found.end(), [](auto* a, auto* b) { return a->serial < b->serial; });
    cb.found.erase(std::unique(cb.found.begin(), cb.found.end()), cb.found.end());
    std::vector<Collider*> out;
    for (auto* n : cb.found) out.push_back(n->collider);
    return out;
}

}  // namespace plat
