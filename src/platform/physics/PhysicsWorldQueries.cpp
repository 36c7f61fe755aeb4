// Queries: ray casts and sphere overlaps against what is in the simulation.

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>

#include "platform/physics/PhysicsWorldImpl.h"

namespace plat {
using namespace phys;

// A body's object stands for all its solid colliders, so the child index picks the member; any
// other object belongs to one collider. Gives null for an object without an Entry or an index
// outside a compound.
PhysicsWorld::Impl::ColliderNative* PhysicsWorld::Impl::resolveHit(const btCollisionObject* co, int childIndex) {
    auto* e = entryOf(co);
    if (!e) return nullptr;
    return e->isBody ? memberAt(e->body, childIndex) : e->collider;
}

namespace {

// An own object already sits at the shape's centre. A member's pose comes from its body: an
// unrotated body at x = 5 with a part at x = 1 gives 6. One of the two must exist.
btTransform worldPoseOf(const ColliderNative& n) {
    if (n.object) return n.object->getWorldTransform();
    return n.body->body->getWorldTransform() * n.localToBody;
}

}  // namespace

// Measures the point as a sphere of radius zero: a negative distance means inside, and a point on
// the surface counts as outside. Height fields are not convex, so they contain no point.
bool PhysicsWorld::Impl::inside(const ColliderNative& n, const btVector3& p) {
    if (!n.shape || !n.shape->isConvex()) return false;
    btGjkEpaSolver2::sResults r;
    float d =
        btGjkEpaSolver2::SignedDistance(p, 0.f, static_cast<const btConvexShape*>(n.shape.get()), worldPoseOf(n), r);
    return d < 0.f;
}

bool PhysicsWorld::raycast(Vec3 origin, Vec3 direction, RaycastHit* hit, float maxDistance, LayerMask mask,
                           bool hitTriggers) {
    Vec3 dir = direction.normalized();
    // The negated test also turns away a NaN distance.
    if (dir.sqrLength() == 0.f || !(maxDistance > 0.f)) return false;
    // Keeps the end point finite when the caller passes infinity.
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
            return (triggers || !e->trigger) && layerIn(mask, e->layer);
        }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
            // Returning the current fraction leaves the search as it was, so a rejected hit does
            // not hide a farther one.
            if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
            // For a compound shape Bullet puts the child index in m_triangleIndex.
            int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            ColliderNative* n = impl.resolveHit(r.m_collisionObject, index);
            if (!n || !n->collider) return m_closestHitFraction;
            auto* e = entryOf(r.m_collisionObject);
            // needsCollision lets every body with a shape through, so the part's own layer is
            // checked here.
            if (e->isBody && !layerIn(mask, n->collider->object().layer())) return m_closestHitFraction;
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
        // The fraction runs from 0 to 1 along the ray: 0.25 of 20 is a distance of 5.
        hit->distance = cb.m_closestHitFraction * dist;
        hit->point = origin + dir * hit->distance;
        hit->normal = vec(cb.normal.normalized());
        hit->collider = cb.best->collider;
        hit->body = cb.best->body ? cb.best->body->rb : nullptr;
    }
    return true;
}

std::vector<Collider*> PhysicsWorld::overlapSphere(Vec3 centre, float radius, LayerMask mask, bool hitTriggers) {
    // A zero or negative radius becomes a tiny sphere.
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
            return (triggers || !e->trigger) && layerIn(mask, e->layer);
        }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                                 const btCollisionObjectWrapper* w1, int, int) override {
            // Bullet also reports points that are close but still apart; those have a positive
            // distance.
            if (cp.getDistance() > 0.f) return 0;
            const btCollisionObjectWrapper* other = w0->getCollisionObject() == probe ? w1 : w0;
            auto* e = entryOf(other->getCollisionObject());
            if (!e) return 0;
            // For a compound, the wrapper's m_index is the child index, which matches the order of
            // members.
            ColliderNative* n = e->isBody ? memberAt(e->body, other->m_index) : e->collider;
            if (!n || !n->collider) return 0;
            if (e->isBody && !layerIn(mask, n->collider->object().layer())) return 0;
            found.push_back(n);
            return 0;
        }
    } cb(*impl_, &probe, mask, hitTriggers);
    impl_->dynamics.contactTest(&probe, cb);
    // Several contact points can name the same collider. Sorting by serial puts repeats side by
    // side for unique and gives a result order that does not depend on Bullet's.
    std::sort(cb.found.begin(), cb.found.end(), [](auto* a, auto* b) { return a->serial < b->serial; });
    cb.found.erase(std::unique(cb.found.begin(), cb.found.end()), cb.found.end());
    std::vector<Collider*> out;
    for (auto* n : cb.found) out.push_back(n->collider);
    return out;
}

}  // namespace plat
