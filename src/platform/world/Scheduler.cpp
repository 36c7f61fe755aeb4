/*
 * Steps routines, delayed calls and tweens against the world's clock readings. A routine runs
 * inside start() until it parks itself; park() records what it waits for, and runRoutines() later
 * resumes the ones that due() accepts. Finished and cancelled routines are marked first and erased
 * after the loop, so a callback can add work while a queue is being walked. An exception from a
 * routine, call or tween is reported and the rest of the queue still runs.
 */
#include "platform/world/Scheduler.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/time/RoutineTask.h"
#include "platform/time/Tween.h"
#include "platform/world/Behaviour.h"
#include "platform/world/CallbackSite.h"
#include "platform/world/SceneObject.h"

namespace plat {
namespace {
// Half a nanosecond of slack: sums of 1/64 s steps land exactly on their due times.
constexpr double kDueSlack = 1e-9;

std::string pathOf(const Object& o) {
    if (auto* so = dynamic_cast<const SceneObject*>(&o)) return so->path();
    if (auto* c = dynamic_cast<const Component*>(&o)) return c->path();
    return o.name;
}

bool alive(const std::shared_ptr<Object>& o) { return o && !o->destroyed(); }
}  // namespace

Scheduler::~Scheduler() { clear(); }

void Scheduler::clear() {
    for (auto& t : tasks_) {
        t->cancelled = true;
        t->destroyFrames();
    }
    tasks_.clear();
    calls_.clear();
    tweens_.clear();
}

// --- routines ---

RoutineId Scheduler::start(Behaviour& owner, Routine<> r, std::string_view name) {
    if (!r.valid()) return 0;
    if (!owner.objectOrNull() || !owner.objectOrNull()->activeInHierarchy()) {
        log("routine " + std::string(name) + " not started: " + owner.path() + " is inactive");
        return 0;
    }
    static RoutineId nextId = 0;
    auto t = std::make_shared<RoutineTask>();
    // Ids start at 1, which leaves 0 free to mean that nothing was started.
    t->id = ++nextId;
    t->name = std::string(name);
    t->owner = owner.weak_from_this();
    t->ownerRaw = &owner;
    t->top = r.release();
    t->top.promise().task = t.get();
    // The promise shares ownership of the behaviour unless it already keeps something alive, so
    // the memory stays valid for as long as the coroutine frame exists.
    if (!t->top.promise().keepAlive) t->top.promise().keepAlive = owner.shared_from_this();
    t->current = t->top;
    tasks_.push_back(t);
    owner.routines_.push_back(t);
    std::erase_if(owner.routines_, [](auto& w) { return w.expired(); });
    // The task is in both lists before its first run, so a routine that deactivates its own owner
    // straight away is found by stop().
    resume(t);
    return t->id;
}

void Scheduler::stop(Behaviour& owner) {
    for (auto& w : owner.routines_) {
        auto t = w.lock();
        if (!t || t->finished || t->cancelled) continue;
        t->cancelled = true;
        // A routine that stops its owner is still executing, and its frame cannot be freed under
        // it. resume() frees it once control comes back.
        if (!t->running) t->destroyFrames();
    }
    owner.routines_.clear();
}

void Scheduler::park(RoutineTask& task, std::coroutine_handle<> h, WaitKind kind, double seconds,
                     std::function<bool()> ready) {
    task.current = h;
    task.wait = kind;
    task.resumeAt = times_.simTime + seconds;
    task.waitFrame = times_.frame;
    task.ready = std::move(ready);
}

void Scheduler::resume(const std::shared_ptr<RoutineTask>& t) {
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
        // The error is stored in the top promise, so it has to be read before destroyFrames().
        if (auto e = t->top.promise().error) {
            const Behaviour* c = alive(t->owner.lock()) ? t->ownerRaw : nullptr;
            detail::reportFault(e, detail::callbackSite(c, t->name));
        }
        t->destroyFrames();
        t->finished = true;
    }
}

bool Scheduler::due(const RoutineTask& t) const {
    switch (t.wait) {
        // A 0.5 s wait begun at simTime 2.0 is due at 2.5. The frame test makes even a wait of 0
        // seconds last until the next frame.
        case WaitKind::Seconds: return times_.frame > t.waitFrame && times_.simTime + kDueSlack >= t.resumeAt;
        case WaitKind::NextFrame: return times_.frame > t.waitFrame;
        case WaitKind::PhysicsStep:
        case WaitKind::EndOfFrame: return true;
        case WaitKind::Async: return t.ready && t.ready();
        case WaitKind::None: break;
    }
    return false;
}

void Scheduler::runRoutines(WaitKind kind) {
    bool any = false;
    // The count is fixed on entry: a routine started during the pass has already run to its first
    // wait and is left for a later pass.
    std::size_t n = tasks_.size();
    for (std::size_t i = 0; i < n && i < tasks_.size(); ++i) {
        RoutineTask* t = tasks_[i].get();
        if (t->finished || t->cancelled) {
            any = true;
            continue;
        }
        // Async and seconds waits are both checked in the timed phase.
        if (t->wait != kind && !(kind == WaitKind::Seconds && t->wait == WaitKind::Async)) continue;
        if (due(*t)) {
            auto keep = tasks_[i];  // resuming may start routines and grow tasks_
            resume(keep);
        }
        if (t->finished) any = true;
    }
    if (any) std::erase_if(tasks_, [](auto& t) { return t->finished || t->cancelled; });
}

int Scheduler::runningRoutines() const noexcept {
    int n = 0;
    for (auto& t : tasks_)
        if (!t->finished && !t->cancelled) ++n;
    return n;
}

// --- delayed calls ---

void Scheduler::callLater(Object& owner, std::function<void()> fn, float seconds, std::string_view name) {
    calls_.push_back({owner.weak_from_this(), std::move(fn), times_.simTime + seconds, std::string(name)});
}

void Scheduler::runDelayedCalls() {
    if (calls_.empty()) return;
    // Due calls are moved out before any of them runs, so a call that queues another does not
    // disturb the list. The new one waits for the next run, even with a delay of 0.
    std::vector<DelayedCall> ready;
    std::erase_if(calls_, [&](DelayedCall& c) {
        auto o = c.owner.lock();
        if (!alive(o)) return true;
        if (times_.simTime + kDueSlack >= c.due) {
            ready.push_back(std::move(c));
            return true;
        }
        return false;
    });
    // Calls due at 1.2 and 1.1 run as 1.1, 1.2; equal times keep the order in which they were
    // added.
    std::stable_sort(ready.begin(), ready.end(), [](auto& a, auto& b) { return a.due < b.due; });
    for (auto& c : ready) {
        // Checked a second time because an earlier call in this batch may have destroyed the
        // owner.
        auto o = c.owner.lock();
        if (!alive(o)) continue;
        try {
            c.fn();
        } catch (...) {
            detail::reportFault(std::current_exception(),
                                detail::callbackSite(dynamic_cast<Component*>(o.get()), c.name));
        }
    }
}

// --- tweens ---

void Scheduler::addTween(std::shared_ptr<TweenState> t) {
    t->startFrame = times_.frame;
    tweens_.push_back(std::move(t));
}

void Scheduler::runTweens() {
    if (tweens_.empty()) return;
    std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n && i < tweens_.size(); ++i) {
        // A copy, since a callback may add a tween and reallocate the vector.
        auto t = tweens_[i];
        if (t->done) continue;
        auto owner = t->owner.lock();
        if (!alive(owner)) {
            t->done = true;
            continue;
        }
        // The first step comes in the frame after the tween was added, so time from before it
        // existed is not counted.
        if (t->startFrame == times_.frame) continue;
        t->elapsed += times_.delta;
        // A duration of 0 or less finishes on the first step. With a duration of 0.5 and 0.6
        // elapsed, k is 1.2, so the tween ends and gets exactly `to`, with no easing applied.
        float k = t->duration <= 0.f ? 1.f : t->elapsed / t->duration;
        bool last = k >= 1.f;
        float v = last ? t->to : t->from + (t->to - t->from) * easeValue(t->ease, k);
        auto guarded = [&](const auto& fn, auto... arg) {
            if (!fn) return;
            try {
                fn(arg...);
            } catch (...) {
                detail::reportFault(std::current_exception(), "Tween." + t->label + " on " + pathOf(*owner));
            }
        };
        guarded(t->onUpdate, v);
        if (last) {
            t->done = true;
            guarded(t->onComplete);
        }
    }
    std::erase_if(tweens_, [](auto& t) { return t->done; });
}

}  // namespace plat
