#pragma once
#include <coroutine>
#include <functional>
#include <memory>
#include <string>

#include "platform/time/Routine.h"

namespace plat {

// The world's record of one started routine: the owning behaviour, the
// top-level coroutine, the innermost suspended one and what it waits for.
struct RoutineTask {
    RoutineId id = 0;
    std::string name;
    std::weak_ptr<Object> owner;
    Behaviour* ownerRaw = nullptr;
    Routine<>::Handle top;
    std::coroutine_handle<> current;
    WaitKind wait = WaitKind::None;
    double resumeAt = 0;
    std::uint64_t waitFrame = 0;
    std::uint64_t waitStep = 0;
    std::function<bool()> ready;
    bool running = false;
    bool cancelled = false;
    bool finished = false;

    RoutineTask() = default;
    RoutineTask(const RoutineTask&) = delete;
    RoutineTask& operator=(const RoutineTask&) = delete;
    ~RoutineTask() { destroyFrames(); }
    void destroyFrames() noexcept {
        if (top) top.destroy();
        top = {};
        current = {};
    }
};

}  // namespace plat
