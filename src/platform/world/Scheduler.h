#pragma once
#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/time/Routine.h"
#include "platform/time/Timeline.h"

namespace plat {

class Behaviour;
class Object;
struct RoutineTask;
struct TweenState;

// The world's queues of routines, delayed calls and tweens, and their
// stepping. It reads the world's clock readings; the world runs each queue at
// its point of the frame (routines waiting a physics step after each step,
// delayed calls, timed and next-frame routines and tweens after onUpdate,
// end-of-frame routines last).
//
// Routines belong to the behaviour they were started on and end when it is
// deactivated or destroyed (stop); delayed calls and tweens end only when
// their owner is destroyed. Within each queue, work runs in the order it was
// added; delayed calls due in the same frame run in order of their due time.
class Scheduler {
public:
    explicit Scheduler(const FrameTimes& times) : times_(times) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // --- routines ---
    // Runs the routine at once up to its first wait; 0 when it could not start.
    RoutineId start(Behaviour& owner, Routine<> r, std::string_view name);
    void stop(Behaviour& owner);
    void park(RoutineTask& task, std::coroutine_handle<> h, WaitKind kind, double seconds, std::function<bool()> ready);
    // Resumes the routines whose `kind` wait is over (Seconds also checks async waits).
    void runRoutines(WaitKind kind);
    int runningRoutines() const noexcept;

    // --- delayed calls ---
    void callLater(Object& owner, std::function<void()> fn, float seconds, std::string_view name);
    void runDelayedCalls();

    // --- tweens ---
    void addTween(std::shared_ptr<TweenState> t);
    void runTweens();
    int runningTweens() const noexcept { return static_cast<int>(tweens_.size()); }

    // Drops everything without running it (world teardown).
    void clear();

private:
    void resume(const std::shared_ptr<RoutineTask>& t);
    bool due(const RoutineTask& t) const;

    const FrameTimes& times_;
    std::vector<std::shared_ptr<RoutineTask>> tasks_;
    struct DelayedCall {
        std::weak_ptr<Object> owner;
        std::function<void()> fn;
        double due;
        std::string name;
    };
    std::vector<DelayedCall> calls_;
    std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace plat
