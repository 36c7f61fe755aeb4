// Trigger dispatch: the pairs touching a trigger after a step, compared with
// the step before; every leave, then every enter, then every stay.
//
// A trigger pair of boxes and spheres is answered in the step's own narrow
// phase by an exact overlap test, one bit per pair of parts kept on the
// broadphase pair (no contact manifold is built). Other shapes go through
// Bullet's algorithms and are read from their manifolds.

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>

#include <algorithm>

#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/TriggerOverlap.h"
#include "platform/world/Behaviour.h"
#include "platform/world/World.h"

namespace plat {
using namespace phys;

namespace {

using Pair = TriggerPair;

// Pairs in serial order, so runs repeat exactly whatever order the broadphase found them in.
bool pairLess(const Pair& x, const Pair& y) {
    return x.a->serial != y.a->serial ? x.a->serial < y.a->serial : x.b->serial < y.b->serial;
}

bool alive(const ColliderNative* n) { return n->collider && n->wanted && liveCollider(n->collider); }

// Bits of part pairs one broadphase pair can hold.
constexpr int kMaxPartPairs = 30;

struct Part {
    const btCollisionShape* shape;
    btTransform pose;
};

// The shapes an object is made of (a compound's children, in child order)
// with their world poses; -1 when one has no exact test or there are too many.
int partsOf(const btCollisionObject& co, Part* out, int max) {
    const btCollisionShape* s = co.getCollisionShape();
    if (s->getShapeType() != COMPOUND_SHAPE_PROXYTYPE) {
        out[0] = {s, co.getWorldTransform()};
        return 1;
    }
    auto* compound = static_cast<const btCompoundShape*>(s);
    int n = compound->getNumChildShapes();
    if (n > max) return -1;
    for (int i = 0; i < n; ++i)
        out[i] = {compound->getChildShape(i), co.getWorldTransform() * compound->getChildTransform(i)};
    return n;
}

int partCount(const btCollisionObject& co) {
    const btCollisionShape* s = co.getCollisionShape();
    return s->getShapeType() == COMPOUND_SHAPE_PROXYTYPE ? static_cast<const btCompoundShape*>(s)->getNumChildShapes()
                                                         : 1;
}

bool triggerPair(const Entry* e0, const Entry* e1) { return e0 && e1 && (e0->trigger || e1->trigger); }

void nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    auto* c0 = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* c1 = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    // A pair Bullet already has an algorithm for stays with it.
    if (pair.m_algorithm || !triggerPair(entryOf(c0), entryOf(c1))) {
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
        return;
    }
    // Both asleep: the last answer holds, as a manifold's points would.
    if (!dispatcher.needsCollision(c0, c1)) return;
    Part pa[kMaxPartPairs], pb[kMaxPartPairs];
    int na = partsOf(*c0, pa, kMaxPartPairs), nb = partsOf(*c1, pb, kMaxPartPairs);
    bool exact = na > 0 && nb > 0 && na * nb <= kMaxPartPairs;
    for (int i = 0; exact && i < na; ++i)
        for (int j = 0; exact && j < nb; ++j) exact = TriggerOverlap::handles(*pa[i].shape, *pb[j].shape);
    if (!exact) {
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
        return;
    }
    int bits = 0;
    for (int i = 0; i < na; ++i)
        for (int j = 0; j < nb; ++j)
            if (TriggerOverlap::overlap(*pa[i].shape, pa[i].pose, *pb[j].shape, pb[j].pose)) bits |= 1 << (i * nb + j);
    pair.m_internalTmpValue = bits;
}

}  // namespace

void PhysicsWorld::Impl::installPairAlgorithms() {
    sphereBox = std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>();
    boxSphere = std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>();
    boxSphere->m_swapped = true;
    dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, sphereBox.get());
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, boxSphere.get());
    dispatcher.setNearCallback(&nearCallback);
}

void PhysicsWorld::Impl::collectPairs() {
    currentPairs.clear();
    auto add = [this](const Entry* e0, const Entry* e1, int i0, int i1) {
        ColliderNative* a = e0->isBody ? memberAt(e0->body, i0) : e0->collider;
        ColliderNative* b = e1->isBody ? memberAt(e1->body, i1) : e1->collider;
        if (!a || !b || a == b) return false;
        if (a->serial > b->serial) std::swap(a, b);
        currentPairs.push_back({a, b});
        return true;
    };
    // Pairs answered by the exact tests.
    btBroadphasePairArray& pairs = broadphase.getOverlappingPairCache()->getOverlappingPairArray();
    for (int k = 0; k < pairs.size(); ++k) {
        const btBroadphasePair& p = pairs[k];
        if (p.m_algorithm || p.m_internalTmpValue == 0) continue;
        auto* c0 = static_cast<btCollisionObject*>(p.m_pProxy0->m_clientObject);
        auto* c1 = static_cast<btCollisionObject*>(p.m_pProxy1->m_clientObject);
        auto* e0 = entryOf(c0);
        auto* e1 = entryOf(c1);
        if (!triggerPair(e0, e1)) continue;
        int nb = partCount(*c1);
        if (nb <= 0) continue;
        for (int bit = 0; bit < kMaxPartPairs; ++bit)
            if (p.m_internalTmpValue & (1 << bit)) add(e0, e1, bit / nb, bit % nb);
    }
    // Pairs of other shapes, from their manifolds.
    int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        auto* e0 = entryOf(m->getBody0());
        auto* e1 = entryOf(m->getBody1());
        if (!triggerPair(e0, e1)) continue;
        for (int k = 0; k < m->getNumContacts(); ++k) {
            const btManifoldPoint& pt = m->getContactPoint(k);
            if (pt.getDistance() >= 0.f) continue;
            if (!add(e0, e1, pt.m_index0, pt.m_index1)) continue;
            if (!e0->isBody && !e1->isBody) break;
            if (!(e0->isBody && e0->body->compound) && !(e1->isBody && e1->body->compound)) break;
        }
    }
    std::sort(currentPairs.begin(), currentPairs.end(), pairLess);
    currentPairs.erase(std::unique(currentPairs.begin(), currentPairs.end()), currentPairs.end());
}

// Both sides hear of the pair; a callback that ends either collider ends the delivery.
void PhysicsWorld::Impl::deliver(const Pair& p, Call call) {
    if (!alive(p.a) || !alive(p.b)) return;
    deliverSide(p, p.a, p.b, call);
    if (!alive(p.a) || !alive(p.b)) return;
    deliverSide(p, p.b, p.a, call);
}

// The collider's own object hears first, then its body's object.
void PhysicsWorld::Impl::deliverSide(const Pair& p, ColliderNative* self, ColliderNative* other, Call call) {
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
}

// Gathered on an object's first event of a step (later changes wait for the
// next step); the type checks run again only when its components changed.
const std::vector<std::shared_ptr<Behaviour>>& PhysicsWorld::Impl::listeners(SceneObject& o) {
    Listeners& l = listenerCache[&o];
    if (l.step == dispatchStep) return l.list;
    l.step = dispatchStep;
    const auto& comps = o.components();
    bool same = l.seen.size() == comps.size();
    for (std::size_t i = 0; same && i < comps.size(); ++i) same = l.seen[i] == comps[i].get();
    if (same) return l.list;
    l.seen.clear();
    l.list.clear();
    for (auto& comp : comps) {
        l.seen.push_back(comp.get());
        if (comp->destroyed() || dynamic_cast<Collider*>(comp.get())) continue;
        if (auto b = std::dynamic_pointer_cast<Behaviour>(comp)) l.list.push_back(std::move(b));
    }
    return l.list;
}

void PhysicsWorld::Impl::dispatchTriggers() {
    ++dispatchStep;
    collectPairs();
    // Both lists are sorted: walk them together.
    left.clear();
    entered.clear();
    stayed.clear();
    std::size_t i = 0, j = 0;
    while (i < previous.size() || j < currentPairs.size()) {
        if (j == currentPairs.size() || (i < previous.size() && pairLess(previous[i], currentPairs[j]))) {
            left.push_back(previous[i++]);
        } else if (i == previous.size() || pairLess(currentPairs[j], previous[i])) {
            entered.push_back(currentPairs[j++]);
        } else {
            stayed.push_back(currentPairs[j++]);
            ++i;
        }
    }
    previous.swap(currentPairs);
    for (auto& p : left) deliver(p, Call::Exit);
    for (auto& p : entered) deliver(p, Call::Enter);
    for (auto& p : stayed) deliver(p, Call::Stay);
    // Objects that heard nothing this step are forgotten (their behaviours let go).
    std::erase_if(listenerCache, [this](const auto& e) { return e.second.step != dispatchStep; });
    graveyard.clear();
}

}  // namespace plat
