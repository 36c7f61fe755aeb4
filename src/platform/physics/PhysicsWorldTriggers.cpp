// Trigger dispatch: the pairs touching a trigger after a step, compared with
// the step before; every leave, then every enter, then every stay.

#include <algorithm>

#include "platform/physics/PhysicsWorldImpl.h"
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

}  // namespace

void PhysicsWorld::Impl::collectPairs() {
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

const std::vector<std::shared_ptr<Behaviour>>& PhysicsWorld::Impl::listeners(SceneObject& o) {
    auto [it, made] = listenerCache.try_emplace(&o);
    if (made)
        for (auto& comp : o.components()) {
            if (comp->destroyed() || dynamic_cast<Collider*>(comp.get())) continue;
            if (auto b = std::dynamic_pointer_cast<Behaviour>(comp)) it->second.push_back(std::move(b));
        }
    return it->second;
}

void PhysicsWorld::Impl::dispatchTriggers() {
    listenerCache.clear();
    collectPairs();
    // Both lists are sorted: walk them together.
    std::vector<Pair> left, entered, stayed;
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
    previous = currentPairs;
    for (auto& p : left) deliver(p, Call::Exit);
    for (auto& p : entered) deliver(p, Call::Enter);
    for (auto& p : stayed) deliver(p, Call::Stay);
    listenerCache.clear();
    graveyard.clear();
}

}  // namespace plat
