#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/time/Routine.h"

namespace plat {

struct RoutineTask;
struct TweenState;

// The clock readings of the frame in flight.
struct FrameTimes {
    std::uint64_t frame = 0;  // frames run so far
    float delta = 0;          // seconds of simulation time; the physics step inside physics callbacks
    float unscaledDelta = 0;  // seconds
    float fixedDelta = 0;     // the physics step, seconds
    double simTime = 0;       // scaled seconds since start
    double realTime = 0;      // unscaled seconds since start
    float timeScale = 1;
    bool inPhysics = false;
};

// What time/ needs of the running game: the frame's clock readings and a
// place to park routines and tweens. The world implements it and makes itself
// current while it lives and while it runs a frame; Time::*, routine waits
// and tweens reach the game only through here.
class Timeline {
public:
    virtual const FrameTimes& times() const noexcept = 0;
    virtual void setTimeScale(float s) noexcept = 0;
    // A routine suspended on `kind`; `seconds` counts from now (simulation time).
    virtual void parkRoutine(RoutineTask& task, std::coroutine_handle<> h, WaitKind kind, double seconds,
                             std::function<bool()> ready) = 0;
    virtual void addTween(std::shared_ptr<TweenState> t) = 0;

    // nullptr while no world runs.
    static Timeline* current() noexcept;

protected:
    ~Timeline() = default;
    static void makeCurrent(Timeline* t) noexcept;
};

}  // namespace plat
