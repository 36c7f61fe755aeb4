// World: destroying objects and components (deferred, timed and at once).
#include "platform/world/World.h"

#include <algorithm>

namespace plat {
namespace {

// Squeezes both lists with one write index, so each serial stays beside its pointer and the rising
// order that binary search needs survives: {A, null, C} with serials {3, 5, 9} becomes {A, C} with
// {3, 9}.
template <class T>
void eraseNulls(std::vector<T*>& v, std::vector<std::uint64_t>& serials) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < v.size(); ++i)
        if (v[i]) {
            v[kept] = v[i];
            serials[kept] = serials[i];
            ++kept;
        }
    v.resize(kept);
    serials.resize(kept);
}

// Entries are appended with rising serials, so the serial list is sorted.
template <class T>
void nullOut(std::vector<T*>& v, const std::vector<std::uint64_t>& serials, const Object& o) {
    auto it = std::lower_bound(serials.begin(), serials.end(), o.serial());
    if (it != serials.end() && *it == o.serial()) {
        // Only the pointer is cleared; the serial stays, so later searches still work and no other
        // entry moves.
        T*& p = v[static_cast<std::size_t>(it - serials.begin())];
        if (p == &o) p = nullptr;
    }
}
}  // namespace

// --- destruction ---

void World::destroy(Object& o, float delaySeconds) {
    if (o.destroyed_) return;
    if (delaySeconds > 0.f) {
        // The weak reference lets the object go earlier by another route. At simTime 10 a delay of
        // 2.5 is due at 12.5, and until then the object isn't marked as pending.
        timedDestroys_.push_back({o.weak_from_this(), time_.simTime + delaySeconds});
        return;
    }
    auto markTree = [](auto& self, SceneObject& so) -> void {
        so.pendingDestroy_ = true;
        for (auto& c : so.components_) c->pendingDestroy_ = true;
        for (auto* ch : so.transform().children())
            if (ch->owner_) self(self, *ch->owner_);
    };
    if (auto* so = dynamic_cast<SceneObject*>(&o)) {
        markTree(markTree, *so);
    } else if (auto* c = dynamic_cast<Component*>(&o)) {
        // A transform can't go alone: destroying it means destroying its object.
        if (dynamic_cast<Transform*>(c)) {
            if (c->owner_) destroy(*c->owner_);
            return;
        }
        c->pendingDestroy_ = true;
    }
    // The shared reference keeps the object alive until processDestroys. Asking twice queues it
    // twice, and destroyNow skips the second entry because destroyed_ is set by then.
    pendingDestroys_.push_back(o.shared_from_this());
}

void World::destroyImmediate(Object& o) { destroyNow(o); }

void World::destroyNow(Object& o) {
    if (o.destroyed_) return;
    if (auto* so = dynamic_cast<SceneObject*>(&o)) {
        auto keepAlive = so->shared_from_this();
        // Only the root of the tree is unlinked; its descendants keep their links while callbacks
        // run.
        if (auto* p = so->transform().parent()) std::erase(p->children_, so->transform_);
        so->transform_->parent_ = nullptr;
        destroyObjectTree(*so);
    } else if (auto* c = dynamic_cast<Component*>(&o)) {
        if (dynamic_cast<Transform*>(c)) {
            if (c->owner_) destroyNow(*c->owner_);
        } else {
            destroyComponent(*c, true);
        }
    }
}

void World::destroyObjectTree(SceneObject& o) {
    if (o.destroyed_) return;
    auto keepAlive = o.shared_from_this();
    // Disable first, then destroy, then mark: callbacks may still read the tree.
    auto kids = o.transform().children();
    // Walks a copy, so a callback that changes the children can't upset the loop. Children finish
    // before their parent's own components are touched.
    for (auto* c : kids)
        if (c->owner_) destroyObjectTree(*c->owner_);
    auto comps = o.components_;
    for (auto& c : comps) destroyComponent(*c, false);
    o.destroyed_ = true;
    o.pendingDestroy_ = true;
    needsCompact_ = true;
}

// Runs the callbacks first, while destroyed_ is still false and the world's lists still hold the
// component, then clears it from them. With detach it also leaves its owner's list; a whole-object
// destroy passes false and keeps that list filled.
void World::destroyComponent(Component& c, bool detach) {
    if (c.destroyed_) return;
    auto keepAlive = c.shared_from_this();
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        disableComponent(*b);
        // A behaviour that was never created gets no onDestroy, and guard keeps a throwing one
        // from cutting the teardown short.
        if (b->created_) guard(b, "onDestroy", [b] { b->onDestroy(); });
        scheduler_.stop(*b);
        nullOut(behaviours_, behaviourSerials_, *b);
        dropPendingStart(*b);
    }
    c.onDetach();
    eachSubsystem([&](Subsystem& s) { s.objectDestroyed(c); });
    c.destroyed_ = true;
    c.pendingDestroy_ = true;
    nullOut(components_, componentSerials_, c);
    needsCompact_ = true;
    if (detach && c.owner_) std::erase_if(c.owner_->components_, [&](auto& p) { return p.get() == &c; });
}

void World::dropPendingStart(const Behaviour& b) {
    auto it = std::lower_bound(pendingStart_.begin(), pendingStart_.end(), b.serial(),
                               [](const PendingStart& p, std::uint64_t s) { return p.serial < s; });
    if (it != pendingStart_.end() && it->serial == b.serial() && it->b == &b) it->b = nullptr;
}

void World::processDestroys() {
    // The batch is moved out first, so callbacks may queue more destroys while it is walked; the
    // outer loop takes those up in the same call.
    while (!pendingDestroys_.empty()) {
        auto list = std::move(pendingDestroys_);
        pendingDestroys_.clear();
        for (auto& o : list) destroyNow(*o);
    }
}

void World::processTimedDestroys() {
    if (timedDestroys_.empty()) return;
    std::vector<std::shared_ptr<Object>> due;
    std::erase_if(timedDestroys_, [&](TimedDestroy& d) {
        auto p = d.target.lock();
        if (!p || p->destroyed_) return true;
        // The margin absorbs rounding in the times: a destroy due at 12.5 counts as reached at
        // 12.4999999995.
        if (time_.simTime + 1e-9 >= d.due) {
            due.push_back(p);
            return true;
        }
        return false;
    });
    for (auto& o : due) destroy(*o);
}

void World::compact() {
    if (!needsCompact_) return;
    needsCompact_ = false;
    // Entries move here, so no loop may hold an index into these lists across the call.
    eraseNulls(components_, componentSerials_);
    eraseNulls(behaviours_, behaviourSerials_);
    for (auto& s : scenes_) {
        std::erase_if(s->objects_, [](auto& o) { return o->destroyed_; });
    }
}

void World::dropRefused(Scene& s) {
    // Never activated: no callbacks ran, so the objects only leave the lists.
    for (auto& o : s.objects_) {
        for (auto& c : o->components_) {
            c->destroyed_ = true;
            // The refused scene is freed when buildAndCommit returns, so no world list may still
            // point into it.
            nullOut(components_, componentSerials_, *c);
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
                nullOut(behaviours_, behaviourSerials_, *b);
                dropPendingStart(*b);
            }
        }
        o->destroyed_ = true;
    }
    needsCompact_ = true;
}

}  // namespace plat
