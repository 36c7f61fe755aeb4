#pragma once
// Private to the physics folder: the simulation behind PhysicsWorld, shared by
// the files that make it up (registration and the step in PhysicsWorld.cpp,
// body sync, trigger dispatch, vehicles and queries each in their own file).

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/Layers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/world/SceneObject.h"

namespace plat {

class Behaviour;
class WheelCollider;

namespace detail {

struct BodyNative;

// The user pointer of every collision object we put in the simulation.
struct Entry {
    bool isBody = false;    // a RigidBody's own object (its solid colliders are its shape)
    bool isStatic = false;  // a collider without a body
    bool trigger = false;
    bool hasShape = true;                       // false for a body with no solid collider
    BodyNative* body = nullptr;                 // the body it moves with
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

// Helpers shared by the simulation's files.
namespace phys {

using detail::BodyNative;
using detail::ColliderNative;
using detail::Entry;

inline btVector3 bt(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 vec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion bt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Quat quat(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

inline Entry* entryOf(const btCollisionObject* co) { return co ? static_cast<Entry*>(co->getUserPointer()) : nullptr; }

inline bool liveCollider(const Collider* c) { return c && !c->destroyed() && c->isActiveAndEnabled(); }

inline bool liveObject(const Component* c) {
    auto* o = c ? c->objectOrNull() : nullptr;
    return c && !c->destroyed() && o && !o->destroyed() && o->activeInHierarchy();
}

inline bool layerIn(LayerMask m, int layer) { return layer >= 0 && layer < 32 && ((m >> layer) & 1u); }

inline btTransform poseOf(const Transform& t) { return btTransform(bt(t.rotation()), bt(t.position())); }

inline btTransform colliderPose(Collider& c, Vec3 offset) {
    btTransform t = poseOf(c.transform());
    t.setOrigin(t * bt(offset));
    return t;
}

// The collider of a body's shape that a contact point or ray touched.
inline ColliderNative* memberAt(BodyNative* bn, int index) {
    if (!bn || bn->members.empty()) return nullptr;
    if (!bn->compound) return bn->members[0];
    if (index < 0 || index >= static_cast<int>(bn->members.size())) return nullptr;
    return bn->members[static_cast<std::size_t>(index)];
}

// Two colliders touching where one is a trigger, the lower serial first.
struct TriggerPair {
    ColliderNative* a;
    ColliderNative* b;
    bool operator==(const TriggerPair& o) const { return a == o.a && b == o.b; }
};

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

}  // namespace phys

struct PhysicsWorld::Impl {
    using BodyNative = detail::BodyNative;
    using ColliderNative = detail::ColliderNative;
    using Entry = detail::Entry;
    using JointNative = detail::JointNative;

    World& world;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
    phys::PairFilter filter;

    std::vector<RigidBody*> bodies;    // creation order; null when gone
    std::vector<Collider*> colliders;  // creation order; null when gone
    std::vector<HingeJoint*> joints;
    bool structureChanged = true;

    using Pair = phys::TriggerPair;
    std::vector<Pair> previous, currentPairs;
    std::vector<std::unique_ptr<ColliderNative>> graveyard;  // freed after dispatch
    std::vector<std::unique_ptr<btCollisionShape>> retired;  // shapes a body may still use, freed after sync
    // The behaviours (not colliders) on an object, gathered once per step and
    // kept while the object's components stay the same.
    struct Listeners {
        std::vector<const Component*> seen;
        std::vector<std::shared_ptr<Behaviour>> list;
        std::uint64_t step = 0;
    };
    std::unordered_map<SceneObject*, Listeners> listenerCache;
    std::uint64_t dispatchStep = 0;
    std::vector<Pair> left, entered, stayed;  // kept between steps: no allocation per step
    std::unique_ptr<btCollisionAlgorithmCreateFunc> sphereBox, boxSphere;

    explicit Impl(World& w);
    ~Impl();

    // --- bookkeeping (PhysicsWorld.cpp) ---
    static void dropJoint(HingeJoint& j);
    void removeObjectFromWorld(btCollisionObject* co);
    void dropColliderObject(ColliderNative& n);
    void dropBody(RigidBody& rb);
    void dropJointNative(HingeJoint& j);
    // Forget a collider's pairs without leave calls.
    void dropPairs(ColliderNative* n);

    // --- the step (PhysicsWorld.cpp) ---
    void step(float dt);

    // --- body sync (PhysicsWorldSync.cpp) ---
    // Brings in what was made, changed or removed since the last step.
    void sync();
    // Kinematic bodies, moved dynamic bodies, static colliders and triggers take their Transforms' poses.
    void syncPoses();
    void applyPendingForces();
    // Dynamic bodies that moved write their pose to their Transform.
    void writeBackPoses();
    void buildBody(RigidBody& rb);

    // --- trigger dispatch (PhysicsWorldTriggers.cpp) ---
    // Bullet's exact sphere-box algorithm, and trigger pairs of boxes and
    // spheres answered yes/no in the step's narrow phase without manifolds.
    void installPairAlgorithms();
    void dispatchTriggers();

    // --- vehicles (PhysicsWorldVehicles.cpp) ---
    void makeVehicle(RigidBody& rb);
    void driveWheels(float dt);
    void readWheels(float dt);

    // --- queries (PhysicsWorldQueries.cpp) ---
    ColliderNative* resolveHit(const btCollisionObject* co, int childIndex);
    // Whether a point lies inside a convex collider (a ray starting there does not hit it).
    bool inside(const ColliderNative& n, const btVector3& p);

private:
    // The live body a collider moves with, if it is in the simulation.
    static RigidBody* findBody(Collider& c);
    void dropLeftBodies();
    void syncCollider(Collider& c);
    void releaseCollider(ColliderNative& n);
    void attachCollider(Collider& c, ColliderNative& n, Transform* parent);
    void adoptCollider(Collider& c, ColliderNative& n, Transform* parent);
    void rebuildCollider(Collider& c, ColliderNative& n, const ColliderShape& s, Vec3 scale, int layer);
    void addOwnObject(Collider& c, ColliderNative& n);
    void rebuildChangedBodies();
    void gatherParts(BodyNative& bn);
    btCollisionShape* bodyShape(BodyNative& bn);
    void applyConstraints(RigidBody& rb);
    // The shape's data changed in place: old contact points no longer hold.
    void wakeAround(ColliderNative& n);
    void makeJoint(HingeJoint& j);

    void collectPairs();
    enum class Call { Enter, Stay, Exit };
    void deliver(const Pair& p, Call call);
    void deliverSide(const Pair& p, ColliderNative* self, ColliderNative* other, Call call);
    const std::vector<std::shared_ptr<Behaviour>>& listeners(SceneObject& o);
};

}  // namespace plat
