/*
 * Owns the scenes and drives them one frame at a time: requested loads, clock, input, starts,
 * physics, updates, scheduled work, animation, late updates, then destruction and the settings
 * commit. Objects live in their scene's list, while their components are also registered in flat
 * lists that the dispatch loops walk. A behaviour is created, enabled and started in that order,
 * and flags keep a step from being repeated by nested activation changes. Exceptions from
 * behaviour callbacks are caught and reported, so the frame goes on with the next behaviour.
 */
#include "platform/world/World.h"

#include <algorithm>
#include <cassert>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/services/SettingsStore.h"
#include "platform/world/CallbackSite.h"

namespace plat {
namespace {
World* gCurrent = nullptr;

using detail::callbackSite;
using detail::reportFault;
}  // namespace

World::World(Services services, std::unique_ptr<Clock> clock, WorldOptions options)
    : services_(std::move(services)), clock_(std::move(clock)), options_(options) {
    time_.fixedDelta = static_cast<float>(options_.physicsStep);
    // Worlds nest: the destructor makes this earlier world current again, so they have to be
    // destroyed in the reverse order of their creation.
    previous_ = gCurrent;
    makeCurrent(this);
    Random::seed(options_.seed);
}

World::~World() {
    // Routines, delayed calls and tweens are dropped first, so none is left to act on objects that
    // are being torn down.
    scheduler_.clear();
    // Teardown runs onDisable/onDestroy like a quit would: every onDisable first.
    for (auto& s : scenes_)
        for (auto* r : s->roots()) guardStatic("World.teardown", [&] { disableTree(*r); });
    // A separate pass over the scenes, so an onDisable can still reach objects in any scene.
    for (auto& s : scenes_)
        for (auto* r : s->roots()) guardStatic("World.teardown", [&] { destroyObjectTree(*r); });
    processDestroys();
    // Committed after the destroy callbacks, so settings they write are included.
    if (services_.settings) services_.settings->commit();
    scenes_.clear();
    subsystems_.clear();
    makeCurrent(previous_);
}

// World, timeline and services switch together, so engine calls, time readings and services agree
// on the world in use. Null clears the world and the services.
void World::makeCurrent(World* w) noexcept {
    gCurrent = w;
    Timeline::makeCurrent(w);
    Services::setCurrent(w ? &w->services_ : nullptr);
}

World& World::current() {
    // Stops here when asserts are compiled in; otherwise the Fault below is thrown.
    assert(gCurrent && "no World: create one (the test Harness does) before touching scene objects");
    if (!gCurrent) throw Fault("no world is running");
    return *gCurrent;
}
World* World::currentOrNull() noexcept { return gCurrent; }

// --- callback boundaries ---

bool World::guard(const Component* c, std::string_view op, const std::function<void()>& fn) {
    try {
        fn();
        return true;
    } catch (...) {
        reportFault(std::current_exception(), callbackSite(c, op));
        return false;
    }
}

bool World::guardStatic(std::string_view where, const std::function<void()>& fn) {
    try {
        fn();
        return true;
    } catch (...) {
        reportFault(std::current_exception(), std::string(where));
        return false;
    }
}

void World::callTriggerEnter(Behaviour& b, Collider& other) {
    guard(&b, "onTriggerEnter", [&] { b.onTriggerEnter(other); });
}
void World::callTriggerStay(Behaviour& b, Collider& other) {
    guard(&b, "onTriggerStay", [&] { b.onTriggerStay(other); });
}
void World::callTriggerExit(Behaviour& b, Collider& other) {
    guard(&b, "onTriggerExit", [&] { b.onTriggerExit(other); });
}
void World::callAnimatorIK(Behaviour& b, int layer) {
    guard(&b, "onAnimatorIK", [&] { b.onAnimatorIK(layer); });
}

// --- objects ---

SceneObject& World::createObject(std::string name, Transform* parent) {
    auto o = std::make_shared<SceneObject>();
    o->name = std::move(name);
    o->serial_ = nextSerial_++;
    // A scene being built takes every new object, even one whose parent lives elsewhere. Otherwise
    // a child joins its parent's scene and a root joins the active one; with no scene at all, one
    // is made and becomes active.
    Scene* s = building_ ? building_ : (parent ? parent->object().scene() : active_);
    if (!s) {
        scenes_.push_back(std::make_unique<Scene>("Untitled"));
        s = active_ = scenes_.back().get();
    }
    s->objects_.push_back(o);
    o->scene_ = s;
    auto t = std::make_shared<Transform>();
    t->owner_ = o.get();
    t->created_ = true;
    o->transform_ = t.get();
    o->components_.push_back(t);
    registerComponent(*t);
    if (parent) {
        // Linked by hand because setParent() would by default keep the world pose, whereas a new
        // object should start at its parent's pose with local position 0 and scale 1.
        parent->children_.push_back(t.get());
        t->parent_ = parent;
        o->activeInHierarchy_ = parent->object().activeInHierarchy();
    }
    return *o;
}

// Pointers and serials are kept in parallel vectors: the same index must describe the same
// component in both, so they are always pushed together here. A behaviour also waits in
// pendingStart_ until runStarts() can start it.
void World::registerComponent(Component& c) {
    c.serial_ = nextSerial_++;
    components_.push_back(&c);
    componentSerials_.push_back(c.serial_);
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        behaviours_.push_back(b);
        behaviourSerials_.push_back(c.serial_);
        pendingStart_.push_back({b, c.serial_});
    }
}

void World::createComponent(Component& c) {
    if (c.created_) return;
    // Set before the call, so an activation change made inside onCreate cannot run it twice. An
    // onCreate that throws is not tried again.
    c.created_ = true;
    if (auto* b = dynamic_cast<Behaviour*>(&c)) guard(b, "onCreate", [b] { b->onCreate(); });
}

void World::enableComponent(Behaviour& b) {
    if (b.enableCalled_ || b.destroyed_ || !b.enabled_) return;
    // Pairs the callbacks: onDisable runs only after an onEnable, and a second onEnable needs an
    // onDisable in between.
    b.enableCalled_ = true;
    guard(&b, "onEnable", [&b] { b.onEnable(); });
}

void World::disableTree(SceneObject& o) {
    if (o.destroyed_) return;
    // Children are disabled before their parent. The lists are copied because a callback may
    // change them.
    auto kids = o.transform().children();
    for (auto* c : kids)
        if (c->owner_) disableTree(*c->owner_);
    auto comps = o.components_;
    for (auto& c : comps)
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !c->destroyed_) disableComponent(*b);
}

void World::disableComponent(Behaviour& b) {
    if (!b.enableCalled_) return;
    b.enableCalled_ = false;
    guard(&b, "onDisable", [&b] { b.onDisable(); });
}

void World::objectActivationChanged(SceneObject& o, bool nowActive) {
    // A copy, since a callback may add components and reallocate the list; attach() sees to the
    // callbacks of the new ones.
    auto comps = o.components_;
    for (auto& c : comps) {
        if (c->destroyed_) continue;
        auto* b = dynamic_cast<Behaviour*>(c.get());
        if (nowActive) {
            if (!o.activeInHierarchy_) return;  // a callback deactivated it again
            // Create and enable run per component, not in two rounds, so the first component's
            // onEnable comes before the second one's onCreate. The active flag is read again
            // because onCreate may have switched the object off.
            createComponent(*c);
            if (b && o.activeInHierarchy_) enableComponent(*b);
        } else if (b) {
            disableComponent(*b);
            // Deactivating the object ends its routines. Disabling just the behaviour goes through
            // behaviourEnabledChanged(), which leaves them running.
            scheduler_.stop(*b);
        }
    }
}

void World::behaviourEnabledChanged(Behaviour& b) {
    // In these states the flag changes without a callback; enableComponent() reads it when the
    // object is next activated.
    if (!b.owner_ || !b.owner_->activeInHierarchy_ || !b.created_) return;
    if (b.owner_->scene_ && b.owner_->scene_->building_) return;
    if (b.enabled_)
        enableComponent(b);
    else
        disableComponent(b);
}

void World::sceneOf(SceneObject& o, Scene* s) {
    if (o.scene_ == s) return;
    if (o.scene_) {
        auto& v = o.scene_->objects_;
        auto it = std::find_if(v.begin(), v.end(), [&](auto& p) { return p.get() == &o; });
        if (it != v.end()) {
            // The new scene takes its shared pointer before the old one gives its up, so the
            // object never loses its owner during the move.
            s->objects_.push_back(*it);
            v.erase(it);
        }
    } else {
        s->objects_.push_back(std::static_pointer_cast<SceneObject>(o.shared_from_this()));
    }
    o.scene_ = s;
    // Descendants follow, so a tree stays within one scene.
    for (auto* c : o.transform().children())
        if (c->owner_) sceneOf(*c->owner_, s);
}

void World::keepAcrossLoads(SceneObject& root) {
    if (root.transform().parent()) {
        log("keepAcrossLoads: only root objects can persist; " + root.path() + " has a parent");
        return;
    }
    if (!persistentScene_) {
        // Created on first use and put in front, so the searches that walk scenes_ reach
        // persistent objects before those of the scenes already loaded.
        scenes_.insert(scenes_.begin(), std::make_unique<Scene>("DontDestroyOnLoad"));
        persistentScene_ = scenes_.front().get();
        persistentScene_->persistent_ = true;
    }
    sceneOf(root, persistentScene_);
}

SceneObject* World::findObject(std::string_view name) const {
    for (auto& s : scenes_) {
        if (s->building_) continue;
        for (auto& o : s->objects_)
            if (!o->destroyed_ && o->activeInHierarchy_ && o->name == name) return o.get();
    }
    return nullptr;
}

std::vector<SceneObject*> World::findAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    for (auto& s : scenes_) {
        if (s->building_) continue;
        for (auto& o : s->objects_)
            if (!o->destroyed_ && o->activeInHierarchy_ && o->tag_ == tag) out.push_back(o.get());
    }
    return out;
}

// Inactive objects are found too, unlike in findObject(), as neither roots() nor Transform::find()
// tests the active flag. A leading slash is optional: "/A/B" and "A/B" both start at a root named
// A. If several roots share that name, each is tried until the rest of the path matches.
SceneObject* World::findPath(std::string_view path) const {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (auto& s : scenes_) {
        if (s->building_) continue;
        for (auto* r : s->roots()) {
            if (r->name != head) continue;
            if (slash == std::string_view::npos) return r;
            if (auto* t = r->transform().find(path.substr(slash + 1))) return t->objectOrNull();
        }
    }
    return nullptr;
}

// --- routines, delayed calls, tweens (kept by the scheduler) ---

void World::parkRoutine(RoutineTask& task, std::coroutine_handle<> h, WaitKind kind, double seconds,
                        std::function<bool()> ready) {
    scheduler_.park(task, h, kind, seconds, std::move(ready));
}

void World::addTween(std::shared_ptr<TweenState> t) { scheduler_.addTween(std::move(t)); }

void World::post(std::function<void()> fn) {
    // The lock lets other threads hand over work, which runAsync() then runs on the thread that
    // steps the frame.
    std::lock_guard lock(postMutex_);
    posted_.push_back(std::move(fn));
}

void World::runAsync() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(postMutex_);
        // The lock is held just for the swap, so posted work may call post() itself without
        // deadlock. What it posts runs on the next pass.
        work.swap(posted_);
    }
    for (auto& w : work) guardStatic("async work", w);
    eachSubsystem([&](Subsystem& s) { guardStatic("async work", [&] { s.asyncWork(); }); });
}

// --- the frame ---

void World::runStarts() {
    if (pendingStart_.empty()) return;
    // Only behaviours that have not started are scanned; they stay listed until they can start.
    std::size_t n = pendingStart_.size();
    bool any = false;
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = pendingStart_[i].b;
        if (!b || b->started_ || b->destroyed_) {
            pendingStart_[i].b = nullptr;
            any = true;
            continue;
        }
        // Not ready yet: the entry keeps its place and is looked at again on the next call.
        if (!b->created_ || !b->enabled_ || b->pendingDestroy_) continue;
        SceneObject* o = b->owner_;
        if (!o || !o->activeInHierarchy_ || o->pendingDestroy_ || (o->scene_ && o->scene_->building_)) continue;
        // Flag and entry are settled before the callback, because onStart may add behaviours and
        // reallocate pendingStart_. Those added lie beyond n and wait for the next call.
        b->started_ = true;
        pendingStart_[i].b = nullptr;
        any = true;
        guard(b, "onStart", [b] { b->onStart(); });
    }
    if (any) std::erase_if(pendingStart_, [](const PendingStart& p) { return !p.b; });
}

// Calls one callback on the behaviours that are started, enabled and active. The loop goes by
// index up to a count taken beforehand, so a callback may add behaviours, which get their turn in
// a later dispatch. The try sits inside the loop so that one exception does not cost the others
// their call.
#define GB_DISPATCH(CALL, NAME)                                                         \
    do {                                                                                \
        std::size_t n_ = behaviours_.size();                                            \
        for (std::size_t i_ = 0; i_ < n_; ++i_) {                                       \
            Behaviour* b_ = behaviours_[i_];                                            \
            if (!b_ || !b_->started_ || !b_->enabled_ || b_->pendingDestroy_) continue; \
            SceneObject* o_ = b_->owner_;                                               \
            if (!o_->activeInHierarchy_) continue;                                      \
            try {                                                                       \
                b_->CALL();                                                             \
            } catch (...) {                                                             \
                reportFault(std::current_exception(), callbackSite(b_, NAME));          \
            }                                                                           \
        }                                                                               \
    } while (0)

void World::physicsPhase() {
    const double step = options_.physicsStep;
    // Unused time is carried over. With a step of 0.02, a frame of 0.05 runs two steps and keeps
    // 0.01; the next 0.05 makes 0.06 and runs three, if the limit allows.
    accumulator_ += frameDelta_;
    int steps = 0;
    while (accumulator_ + 1e-9 >= step && steps < options_.maxStepsPerFrame) {
        accumulator_ -= step;
        ++steps;
        time_.inPhysics = true;
        // Code running in a step reads the step length as delta; the frame's own value is put back
        // after the loop.
        time_.delta = static_cast<float>(step);
        // Repeated in each step, so a behaviour added during the previous one can get onStart
        // before its first onFixedUpdate.
        runStarts();
        GB_DISPATCH(onFixedUpdate, "onFixedUpdate");
        eachSubsystem([&](Subsystem& s) { s.physicsStep(static_cast<float>(step)); });
        // A second round, so all subsystems have simulated the step before any of them reacts to
        // it.
        eachSubsystem([&](Subsystem& s) { s.afterPhysicsStep(static_cast<float>(step)); });
        scheduler_.runRoutines(WaitKind::PhysicsStep);
        processDestroys();
        time_.inPhysics = false;
    }
    // After a long frame the backlog is cut to one step, or the following frames would keep
    // running the maximum. With step 0.02 and a limit of 5, a frame of 0.3 uses 0.1 and the
    // remaining 0.2 becomes 0.02.
    if (steps == options_.maxStepsPerFrame && accumulator_ > step) accumulator_ = step;
    // The 1e-9 slack in the loop test can leave a tiny negative rest.
    if (accumulator_ < 0) accumulator_ = 0;
    time_.delta = frameDelta_;
}

void World::frame() {
    if (inFrame_) throw Fault("World::frame called from inside a frame");
    inFrame_ = true;
    // Remembered and made current again at the end, so several worlds can be stepped in turn.
    World* outer = gCurrent;
    makeCurrent(this);

    // 1. scene loads requested last frame
    applyLoads();
    // 2. clock
    double raw = clock_->nextFrameSeconds();
    ++time_.frame;
    time_.unscaledDelta = static_cast<float>(raw);
    // At time scale 0.5 a raw 0.02 s adds 0.01 to simTime and the full 0.02 to realTime.
    frameDelta_ = static_cast<float>(raw * time_.timeScale);
    time_.delta = frameDelta_;
    time_.simTime += frameDelta_;
    time_.realTime += raw;
    // 3. input
    eachSubsystem([&](Subsystem& s) { s.sampleInput(); });
    // 4. first frames
    runStarts();
    // 5. physics
    physicsPhase();
    // 6. UI events
    eachSubsystem([&](Subsystem& s) { s.uiEvents(); });
    // 7. per frame
    GB_DISPATCH(onUpdate, "onUpdate");
    // 8. delayed calls, routines, tweens, async work (all frozen at time scale 0 but async)
    if (time_.timeScale > 0.f) {
        scheduler_.runDelayedCalls();
        scheduler_.runRoutines(WaitKind::Seconds);
        // A routine resumed by the pass above that now waits for the next frame is not resumed
        // again here, since its waitFrame equals the current frame.
        scheduler_.runRoutines(WaitKind::NextFrame);
        scheduler_.runTweens();
    }
    runAsync();
    // 9. animation
    eachSubsystem([&](Subsystem& s) { s.animate(); });
    // 10. late
    GB_DISPATCH(onLateUpdate, "onLateUpdate");
    // 11. present
    eachSubsystem([&](Subsystem& s) { s.present(); });
    // 12. end of frame
    if (time_.timeScale > 0.f) scheduler_.runRoutines(WaitKind::EndOfFrame);
    processDestroys();
    // Sits between two processDestroys() calls, so anything this step leaves pending is also
    // carried out before the endOfFrame hooks.
    processTimedDestroys();
    processDestroys();
    eachSubsystem([&](Subsystem& s) { s.endOfFrame(); });
    compact();
    // Follows the endOfFrame hooks, so settings they write are committed in the same frame. A
    // world may run without a settings store.
    if (services_.settings) services_.settings->commit();

    makeCurrent(outer);
    inFrame_ = false;
}

#undef GB_DISPATCH

// --- free functions ---

SceneObject& createObject(std::string name, Transform* parent) {
    // The free functions act on whichever world is current, which during frame() is the one being
    // stepped.
    return World::current().createObject(std::move(name), parent);
}
void destroy(Object& o, float delaySeconds) { World::current().destroy(o, delaySeconds); }
void keepAcrossLoads(SceneObject& root) { World::current().keepAcrossLoads(root); }
SceneObject* findObject(std::string_view name) { return World::current().findObject(name); }
std::vector<SceneObject*> findAllWithTag(std::string_view tag) { return World::current().findAllWithTag(tag); }

}  // namespace plat
