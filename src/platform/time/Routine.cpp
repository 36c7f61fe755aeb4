/*
 * Connects waiting coroutines to the current world's timeline, and records in the task which
 * nested routine is running.
 */
#include "platform/time/Routine.h"

#include "platform/core/Fault.h"
#include "platform/time/RoutineTask.h"
#include "platform/time/Timeline.h"

namespace plat::detail {

void park(RoutineTask* task, std::coroutine_handle<> h, WaitKind kind, double seconds, std::function<bool()> ready) {
    // A throw here leaves await_suspend, so the fault surfaces inside the routine at its own
    // co_await.
    if (!task) throwNotStarted();
    auto* timeline = Timeline::current();
    if (!timeline) throw Fault("a routine waited with no world running");
    timeline->parkRoutine(*task, h, kind, seconds, std::move(ready));
}

void setCurrent(RoutineTask* task, std::coroutine_handle<> h) {
    if (task) task->current = h;
}

void throwNotStarted() {
    throw Fault("a routine waited before it was started; hand it to startRoutine or co_await it from a routine");
}

}  // namespace plat::detail
