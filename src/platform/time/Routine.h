#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/core/Object.h"

namespace plat {

class Behaviour;
struct RoutineTask;

enum class WaitKind { None, Seconds, NextFrame, PhysicsStep, EndOfFrame, Async };

namespace detail {
struct PromiseBase {
    RoutineTask* task = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;
    // A member routine keeps its own component alive while it runs.
    std::shared_ptr<Object> keepAlive;

    PromiseBase() = default;
    template <class Self, class... A>
    explicit PromiseBase(Self& self, A&&...) {
        if constexpr (std::is_base_of_v<Object, std::remove_cvref_t<Self>>)
            keepAlive = std::const_pointer_cast<Object>(static_cast<const Object&>(self).weak_from_this().lock());
    }

    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept;
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }
};

// Parks the routine's task on a wait; defined in Routine.cpp (needs the world).
void park(RoutineTask* task, std::coroutine_handle<> h, WaitKind kind, double seconds,
          std::function<bool()> ready = {});
void setCurrent(RoutineTask* task, std::coroutine_handle<> h);
[[noreturn]] void throwNotStarted();

template <class P>
std::coroutine_handle<> PromiseBase::FinalAwaiter::await_suspend(std::coroutine_handle<P> h) noexcept {
    auto& p = h.promise();
    if (p.continuation) {
        setCurrent(p.task, p.continuation);
        return p.continuation;
    }
    return std::noop_coroutine();
}

template <class T>
struct Promise : PromiseBase {
    using PromiseBase::PromiseBase;
    std::optional<T> value;
    void return_value(T v) { value = std::move(v); }
};
template <>
struct Promise<void> : PromiseBase {
    using PromiseBase::PromiseBase;
    void return_void() noexcept {}
};
}  // namespace detail

// A multi-frame routine (C++20 coroutine). It starts when handed to
// Behaviour::startRoutine or when another routine co_awaits it; co_await of a
// routine runs it inside the same task and returns its value.
template <class T = void>
class Routine {
public:
    struct promise_type : detail::Promise<T> {
        using detail::Promise<T>::Promise;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() { destroy(); }

    bool valid() const noexcept { return static_cast<bool>(h_); }
    bool done() const noexcept { return !h_ || h_.done(); }
    Handle handle() const noexcept { return h_; }
    Handle release() noexcept { return std::exchange(h_, {}); }

    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) {
            auto& cp = child.promise();
            cp.continuation = parent;
            cp.task = parent.promise().task;
            if (!cp.task) detail::throwNotStarted();
            if (!cp.keepAlive) cp.keepAlive = parent.promise().keepAlive;
            detail::setCurrent(cp.task, child);
            return child;
        }
        T await_resume() {
            if (!child) {
                if constexpr (!std::is_void_v<T>)
                    return T{};
                else
                    return;
            }
            auto& cp = child.promise();
            if (cp.error) std::rethrow_exception(cp.error);
            if constexpr (!std::is_void_v<T>) return std::move(*cp.value);
        }
    };
    Awaiter operator co_await() & noexcept { return Awaiter{h_}; }
    Awaiter operator co_await() && noexcept { return Awaiter{h_}; }

private:
    explicit Routine(Handle h) : h_(h) {}
    void destroy() noexcept {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

// --- waits ---
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        detail::park(h.promise().task, h, WaitKind::Seconds, seconds);
    }
    void await_resume() const noexcept {}
};
struct WaitFor {
    WaitKind kind;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        detail::park(h.promise().task, h, kind, 0);
    }
    void await_resume() const noexcept {}
};

// Resumes in the first frame whose simulation time reaches the wait.
inline WaitSeconds seconds(float simSeconds) { return {simSeconds}; }
// Resumes in the next frame, after the per-frame phase.
inline WaitFor nextFrame() { return {WaitKind::NextFrame}; }
// Resumes after the next physics step (its triggers dispatched).
inline WaitFor nextPhysicsStep() { return {WaitKind::PhysicsStep}; }
// Resumes at the end of this frame (after the late phase and present).
inline WaitFor endOfFrame() { return {WaitKind::EndOfFrame}; }

// Work finishing later (downloads, SDK events); the routine resumes in the
// frame after the result is set. Results are set on the main thread.
template <class T>
class Async {
public:
    struct State {
        bool done = false;
        std::optional<T> value;
    };
    Async() : s_(std::make_shared<State>()) {}
    void set(T v) const {
        s_->value = std::move(v);
        s_->done = true;
    }
    bool done() const { return s_->done; }
    const T& result() const { return *s_->value; }

    bool await_ready() const noexcept { return s_->done; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        auto st = s_;
        detail::park(h.promise().task, h, WaitKind::Async, 0, [st] { return st->done; });
    }
    T await_resume() const { return *s_->value; }
    std::shared_ptr<State> state() const { return s_; }

private:
    std::shared_ptr<State> s_;
};

// Ids of started routines, for tools and tests.
using RoutineId = std::uint64_t;

}  // namespace plat
