#include "platform/world/World.h"

#include <algorithm>
#include <cassert>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/services/SettingsStore.h"
#include "platform/time/RoutineTask.h"
#include "platform/time/Tween.h"

namespace plat {
namespace {
World* gCurrent = nullptr;

std::string describe(const Component* c, std::string_view op) {
    std::string where = c ? c->typeName() : std::string("World");
    where += ".";
    where += op;
    if (c && c->objectOrNull()) where += " on " + c->objectOrNull()->path();
    return where;
}

void report(const std::exception_ptr& e, const std::string& where) {
    try {
        std::rethrow_exception(e);
    } catch (const Fault& f) {
        log(std::string("fault: ") + f.what() + " in " + where);
    } catch (const std::exception& x) {
        logError(std::string("error: ") + x.what() + " in " + where);
    } catch (...) {
        logError("error: unknown exception in " + where);
    }
}

template <class T>
void eraseNulls(std::vector<T*>& v) {
    std::erase(v, nullptr);
}

template <class T>
void nullOut(std::vector<T*>& v, const Object& o) {
    auto it = std::lower_bound(v.begin(), v.end(), o.serial(),
                               [](T* p, std::uint64_t s) { return p ? p->serial() < s : true; });
    // Nulls break the ordering, so fall back to a scan near the hit.
    for (auto i = it; i != v.end(); ++i)
        if (*i == &o) {
            *i = nullptr;
            return;
        }
    for (auto& p : v)
        if (p == &o) {
            p = nullptr;
            return;
        }
}
}  // namespace

World::World(Services services, std::unique_ptr<Clock> clock, WorldOptions options)
    : services_(std::move(services)), clock_(std::move(clock)), options_(options) {
    previous_ = gCurrent;
    gCurrent = this;
    Random::seed(options_.seed);
}

World::~World() {
    for (auto& t : tasks_) {
        t->cancelled = true;
        t->destroyFrames();
    }
    tasks_.clear();
    calls_.clear();
    tweens_.clear();
    // Teardown runs onDisable/onDestroy like a quit would.
    for (auto& s : scenes_)
        for (auto* r : s->roots()) guardStatic("World.teardown", [&] { destroyObjectTree(*r); });
    processDestroys();
    if (services_.settings) services_.settings->commit();
    scenes_.clear();
    subsystems_.clear();
    gCurrent = previous_;
}

World& World::current() {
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
        report(std::current_exception(), describe(c, op));
        return false;
    }
}

bool World::guardStatic(std::string_view where, const std::function<void()>& fn) {
    try {
        fn();
        return true;
    } catch (...) {
        report(std::current_exception(), std::string(where));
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
        parent->children_.push_back(t.get());
        t->parent_ = parent;
        o->activeInHierarchy_ = parent->object().activeInHierarchy();
    }
    return *o;
}

void World::registerComponent(Component& c) {
    c.serial_ = nextSerial_++;
    components_.push_back(&c);
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        behaviours_.push_back(b);
        pendingStart_.push_back(b);
    }
}

void World::createComponent(Component& c) {
    if (c.created_) return;
    c.created_ = true;
    if (auto* b = dynamic_cast<Behaviour*>(&c)) guard(b, "onCreate", [b] { b->onCreate(); });
}

void World::enableComponent(Behaviour& b) {
    if (b.enableCalled_ || b.destroyed_ || !b.enabled_) return;
    b.enableCalled_ = true;
    guard(&b, "onEnable", [&b] { b.onEnable(); });
}

void World::disableComponent(Behaviour& b) {
    if (!b.enableCalled_) return;
    b.enableCalled_ = false;
    guard(&b, "onDisable", [&b] { b.onDisable(); });
}

void World::objectActivationChanged(SceneObject& o, bool nowActive) {
    auto comps = o.components_;
    for (auto& c : comps) {
        if (c->destroyed_) continue;
        auto* b = dynamic_cast<Behaviour*>(c.get());
        if (nowActive) {
            if (!o.activeInHierarchy_) return;  // a callback deactivated it again
            createComponent(*c);
            if (b && o.activeInHierarchy_) enableComponent(*b);
        } else if (b) {
            disableComponent(*b);
            stopRoutines(*b);
        }
    }
}

void World::behaviourEnabledChanged(Behaviour& b) {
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
            s->objects_.push_back(*it);
            v.erase(it);
        }
    } else {
        s->objects_.push_back(std::static_pointer_cast<SceneObject>(o.shared_from_this()));
    }
    o.scene_ = s;
    for (auto* c : o.transform().children())
        if (c->owner_) sceneOf(*c->owner_, s);
}

void World::keepAcrossLoads(SceneObject& root) {
    if (root.transform().parent()) {
        log("keepAcrossLoads: only root objects can persist; " + root.path() + " has a parent");
        return;
    }
    if (!persistentScene_) {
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

void World::destroy(Object& o, float delaySeconds) {
    if (o.destroyed_) return;
    if (delaySeconds > 0.f) {
        timedDestroys_.push_back({o.weak_from_this(), simTime_ + delaySeconds});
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
        if (dynamic_cast<Transform*>(c)) {
            if (c->owner_) destroy(*c->owner_);
            return;
        }
        c->pendingDestroy_ = true;
    }
    pendingDestroys_.push_back(o.shared_from_this());
}

void World::destroyImmediate(Object& o) { destroyNow(o); }

void World::destroyNow(Object& o) {
    if (o.destroyed_) return;
    if (auto* so = dynamic_cast<SceneObject*>(&o)) {
        auto keepAlive = so->shared_from_this();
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
    for (auto* c : kids)
        if (c->owner_) destroyObjectTree(*c->owner_);
    auto comps = o.components_;
    for (auto& c : comps) destroyComponent(*c, false);
    o.destroyed_ = true;
    o.pendingDestroy_ = true;
    needsCompact_ = true;
}

void World::destroyComponent(Component& c, bool detach) {
    if (c.destroyed_) return;
    auto keepAlive = c.shared_from_this();
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        disableComponent(*b);
        if (b->created_) guard(b, "onDestroy", [b] { b->onDestroy(); });
        stopRoutines(*b);
        nullOut(behaviours_, *b);
        std::replace(pendingStart_.begin(), pendingStart_.end(), b, static_cast<Behaviour*>(nullptr));
    }
    c.onDetach();
    eachSubsystem([&](Subsystem& s) { s.objectDestroyed(c); });
    c.destroyed_ = true;
    c.pendingDestroy_ = true;
    nullOut(components_, c);
    needsCompact_ = true;
    if (detach && c.owner_) std::erase_if(c.owner_->components_, [&](auto& p) { return p.get() == &c; });
}

void World::processDestroys() {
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
        if (simTime_ + 1e-9 >= d.due) {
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
    eraseNulls(components_);
    eraseNulls(behaviours_);
    for (auto& s : scenes_) {
        std::erase_if(s->objects_, [](auto& o) { return o->destroyed_; });
    }
}

// --- scenes ---

void World::requestLoad(std::string_view name, bool beside) { loadQueue_.push_back({std::string(name), beside}); }

bool World::loadNow(std::string_view name, bool beside) { return buildAndCommit(std::string(name), beside); }

bool World::setActiveScene(std::string_view name) {
    if (auto* s = findScene(name); s && !s->persistent_) {
        active_ = s;
        return true;
    }
    return false;
}

Scene* World::findScene(std::string_view name) const {
    for (auto& s : scenes_)
        if (s->name_ == name && !s->building_) return s.get();
    return nullptr;
}

void World::applyLoads() {
    if (loadQueue_.empty()) return;
    auto queue = std::move(loadQueue_);
    loadQueue_.clear();
    for (auto& r : queue) buildAndCommit(r.name, r.beside);
}

bool World::buildAndCommit(const std::string& name, bool beside) {
    auto fn = Scenes::find(name);
    std::string here = active_ ? active_->name_ : std::string("no scene");
    if (!fn) {
        log("scene \"" + name + "\" not found; staying in " + here);
        return false;
    }
    auto scene = std::make_unique<Scene>(name);
    scene->building_ = true;
    Scene* raw = scene.get();
    Scene* outer = building_;
    building_ = raw;
    Status st = success();
    try {
        st = fn(*this);
    } catch (const std::exception& e) {
        st = failure(e.what());
    }
    building_ = outer;
    if (!st) {
        log("scene \"" + name + "\" refused: " + st.error() + "; staying in " + here);
        for (auto& o : raw->objects_) {
            for (auto& c : o->components_) {
                c->destroyed_ = true;
                nullOut(components_, *c);
                if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
                    nullOut(behaviours_, *b);
                    std::replace(pendingStart_.begin(), pendingStart_.end(), b, static_cast<Behaviour*>(nullptr));
                }
            }
            o->destroyed_ = true;
        }
        needsCompact_ = true;
        return false;
    }
    if (!beside) {
        unloadNonPersistent();
        processDestroys();
    }
    scenes_.push_back(std::move(scene));
    raw->building_ = false;
    if (!beside || !active_) active_ = raw;
    auto objs = raw->objects_;
    for (auto& o : objs)
        if (!o->destroyed_ && o->activeInHierarchy_) objectActivationChanged(*o, true);
    eachSubsystem([&](Subsystem& s) { s.sceneLoaded(); });
    return true;
}

void World::unloadNonPersistent() {
    for (auto& s : scenes_) {
        if (s->persistent_) continue;
        for (auto* r : s->roots()) destroyObjectTree(*r);
    }
    std::erase_if(scenes_, [](auto& s) { return !s->persistent_; });
    active_ = nullptr;
    needsCompact_ = true;
    compact();
}

// --- routines ---

RoutineId World::startRoutine(Behaviour& owner, Routine<> r, std::string_view name) {
    if (!r.valid()) return 0;
    if (!owner.owner_ || !owner.owner_->activeInHierarchy_) {
        log("routine " + std::string(name) + " not started: " + owner.path() + " is inactive");
        return 0;
    }
    static RoutineId nextId = 0;
    auto t = std::make_shared<RoutineTask>();
    t->id = ++nextId;
    t->name = std::string(name);
    t->owner = owner.weak_from_this();
    t->ownerRaw = &owner;
    t->top = r.release();
    t->top.promise().task = t.get();
    if (!t->top.promise().keepAlive) t->top.promise().keepAlive = owner.shared_from_this();
    t->current = t->top;
    tasks_.push_back(t);
    owner.routines_.push_back(t);
    std::erase_if(owner.routines_, [](auto& w) { return w.expired(); });
    resume(t);
    return t->id;
}

void World::stopRoutines(Behaviour& owner) {
    for (auto& w : owner.routines_) {
        auto t = w.lock();
        if (!t || t->finished || t->cancelled) continue;
        t->cancelled = true;
        if (!t->running) t->destroyFrames();
    }
    owner.routines_.clear();
}

void World::parkRoutine(RoutineTask* task, std::coroutine_handle<> h, WaitKind kind, double seconds,
                        std::function<bool()> ready) {
    task->current = h;
    task->wait = kind;
    task->resumeAt = simTime_ + seconds;
    task->waitFrame = frameCount_;
    task->ready = std::move(ready);
}

void World::resume(const std::shared_ptr<RoutineTask>& t) {
    if (t->finished || t->cancelled || !t->current) return;
    t->wait = WaitKind::None;
    t->running = true;
    t->current.resume();
    t->running = false;
    if (t->cancelled) {
        t->destroyFrames();
        t->finished = true;
        return;
    }
    if (t->top.done()) {
        if (auto e = t->top.promise().error) {
            auto owner = t->owner.lock();
            auto* c = owner && !owner->destroyed_ ? t->ownerRaw : nullptr;
            report(e, describe(c ? c : nullptr, t->name));
        }
        t->destroyFrames();
        t->finished = true;
    }
}

void World::runRoutines(WaitKind kind) {
    bool any = false;
    std::size_t n = tasks_.size();
    for (std::size_t i = 0; i < n && i < tasks_.size(); ++i) {
        RoutineTask* t = tasks_[i].get();
        if (t->finished || t->cancelled) {
            any = true;
            continue;
        }
        if (t->wait != kind) {
            // Async and seconds waits are both checked in the timed phase.
            if (!(kind == WaitKind::Seconds && t->wait == WaitKind::Async)) continue;
        }
        bool due = false;
        switch (t->wait) {
            case WaitKind::Seconds:
                due = frameCount_ > t->waitFrame && simTime_ + 1e-9 >= t->resumeAt;
                break;
            case WaitKind::NextFrame:
                due = frameCount_ > t->waitFrame;
                break;
            case WaitKind::PhysicsStep:
            case WaitKind::EndOfFrame:
                due = true;
                break;
            case WaitKind::Async:
                due = t->ready && t->ready();
                break;
            case WaitKind::None:
                break;
        }
        if (due) {
            auto keep = tasks_[i];  // resuming may start routines and grow tasks_
            resume(keep);
        }
        if (t->finished) any = true;
    }
    if (any) std::erase_if(tasks_, [](auto& t) { return t->finished || t->cancelled; });
}

int World::runningRoutines() const noexcept {
    int n = 0;
    for (auto& t : tasks_)
        if (!t->finished && !t->cancelled) ++n;
    return n;
}

// --- delayed calls and tweens ---

void World::scheduleCall(Behaviour& owner, std::function<void()> fn, float seconds, std::string_view name) {
    calls_.push_back({owner.weak_from_this(), std::move(fn), simTime_ + seconds, std::string(name)});
}

void World::runDelayedCalls() {
    if (calls_.empty()) return;
    std::vector<DelayedCall> due;
    std::erase_if(calls_, [&](DelayedCall& c) {
        auto o = c.owner.lock();
        if (!o || o->destroyed_) return true;
        if (simTime_ + 1e-9 >= c.due) {
            due.push_back(std::move(c));
            return true;
        }
        return false;
    });
    std::stable_sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.due < b.due; });
    for (auto& c : due) {
        auto o = c.owner.lock();
        if (!o || o->destroyed_) continue;
        guard(static_cast<Component*>(dynamic_cast<Component*>(o.get())), c.name, c.fn);
    }
}

void World::addTween(std::shared_ptr<TweenState> t) {
    t->startFrame = frameCount_;
    tweens_.push_back(std::move(t));
}

void World::runTweens() {
    if (tweens_.empty()) return;
    std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n && i < tweens_.size(); ++i) {
        auto t = tweens_[i];
        if (t->done) continue;
        auto owner = t->owner.lock();
        if (!owner || owner->destroyed_) {
            t->done = true;
            continue;
        }
        if (t->startFrame == frameCount_) continue;
        t->elapsed += delta_;
        float k = t->duration <= 0.f ? 1.f : t->elapsed / t->duration;
        bool last = k >= 1.f;
        float v = last ? t->to : t->from + (t->to - t->from) * easeValue(t->ease, k);
        if (t->onUpdate) {
            try {
                t->onUpdate(v);
            } catch (...) {
                report(std::current_exception(), "Tween." + t->label + " on " + owner->path());
            }
        }
        if (last) {
            t->done = true;
            if (t->onComplete) {
                try {
                    t->onComplete();
                } catch (...) {
                    report(std::current_exception(), "Tween." + t->label + " on " + owner->path());
                }
            }
        }
    }
    std::erase_if(tweens_, [](auto& t) { return t->done; });
}

void World::post(std::function<void()> fn) {
    std::lock_guard lock(postMutex_);
    posted_.push_back(std::move(fn));
}

void World::runAsync() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(postMutex_);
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
        Behaviour* b = pendingStart_[i];
        if (!b || b->started_ || b->destroyed_) {
            pendingStart_[i] = nullptr;
            any = true;
            continue;
        }
        if (!b->created_ || !b->enabled_ || b->pendingDestroy_) continue;
        SceneObject* o = b->owner_;
        if (!o || !o->activeInHierarchy_ || o->pendingDestroy_ || (o->scene_ && o->scene_->building_)) continue;
        b->started_ = true;
        pendingStart_[i] = nullptr;
        any = true;
        guard(b, "onStart", [b] { b->onStart(); });
    }
    if (any) std::erase(pendingStart_, nullptr);
}

#define GB_DISPATCH(CALL, NAME)                                                                     \
    do {                                                                                            \
        std::size_t n_ = behaviours_.size();                                                        \
        for (std::size_t i_ = 0; i_ < n_; ++i_) {                                                   \
            Behaviour* b_ = behaviours_[i_];                                                        \
            if (!b_ || !b_->started_ || !b_->enabled_ || b_->pendingDestroy_) continue;             \
            SceneObject* o_ = b_->owner_;                                                           \
            if (!o_->activeInHierarchy_) continue;                                                  \
            try {                                                                                   \
                b_->CALL();                                                                         \
            } catch (...) {                                                                         \
                report(std::current_exception(), describe(b_, NAME));                               \
            }                                                                                       \
        }                                                                                           \
    } while (0)

void World::physicsPhase() {
    const double step = options_.physicsStep;
    accumulator_ += frameDelta_;
    int steps = 0;
    while (accumulator_ + 1e-9 >= step && steps < options_.maxStepsPerFrame) {
        accumulator_ -= step;
        ++steps;
        inPhysics_ = true;
        delta_ = static_cast<float>(step);
        runStarts();
        GB_DISPATCH(onFixedUpdate, "onFixedUpdate");
        eachSubsystem([&](Subsystem& s) { s.physicsStep(static_cast<float>(step)); });
        eachSubsystem([&](Subsystem& s) { s.afterPhysicsStep(static_cast<float>(step)); });
        runRoutines(WaitKind::PhysicsStep);
        processDestroys();
        inPhysics_ = false;
    }
    if (steps == options_.maxStepsPerFrame && accumulator_ > step) accumulator_ = step;
    if (accumulator_ < 0) accumulator_ = 0;
    delta_ = frameDelta_;
}

void World::frame() {
    if (inFrame_) throw Fault("World::frame called from inside a frame");
    inFrame_ = true;
    World* outer = gCurrent;
    gCurrent = this;

    // 1. scene loads requested last frame
    applyLoads();
    // 2. clock
    double raw = clock_->nextFrameSeconds();
    ++frameCount_;
    unscaledDelta_ = static_cast<float>(raw);
    frameDelta_ = static_cast<float>(raw * timeScale_);
    delta_ = frameDelta_;
    simTime_ += frameDelta_;
    realTime_ += raw;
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
    if (timeScale_ > 0.f) {
        runDelayedCalls();
        runRoutines(WaitKind::Seconds);
        runRoutines(WaitKind::NextFrame);
        runTweens();
    }
    runAsync();
    // 9. animation
    eachSubsystem([&](Subsystem& s) { s.animate(); });
    // 10. late
    GB_DISPATCH(onLateUpdate, "onLateUpdate");
    // 11. present
    eachSubsystem([&](Subsystem& s) { s.present(); });
    // 12. end of frame
    if (timeScale_ > 0.f) runRoutines(WaitKind::EndOfFrame);
    processDestroys();
    processTimedDestroys();
    processDestroys();
    eachSubsystem([&](Subsystem& s) { s.endOfFrame(); });
    compact();
    if (services_.settings) services_.settings->commit();

    gCurrent = outer;
    inFrame_ = false;
}

#undef GB_DISPATCH

// --- free functions ---

SceneObject& createObject(std::string name, Transform* parent) {
    return World::current().createObject(std::move(name), parent);
}
void destroy(Object& o, float delaySeconds) { World::current().destroy(o, delaySeconds); }
void keepAcrossLoads(SceneObject& root) { World::current().keepAcrossLoads(root); }
SceneObject* findObject(std::string_view name) { return World::current().findObject(name); }
std::vector<SceneObject*> findAllWithTag(std::string_view tag) { return World::current().findAllWithTag(tag); }

}  // namespace plat
