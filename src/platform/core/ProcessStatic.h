#pragma once
#include <functional>
#include <utility>

namespace plat {

// Registry of process-wide state that must start fresh for every test, as if
// the program had just been started.
void registerProcessStatic(std::function<void()> reset);
void resetProcessStatics();

// A static value that resetProcessStatics() puts back to its initial value.
// Declare game statics with it: `static inline plat::ProcessStatic<bool> GameStart{false};`
template <class T>
class ProcessStatic {
public:
    ProcessStatic() : ProcessStatic(T{}) {}
    ProcessStatic(T initial) : initial_(initial), value_(std::move(initial)) {
        registerProcessStatic([this] { value_ = initial_; });
    }
    ProcessStatic(const ProcessStatic&) = delete;
    ProcessStatic& operator=(const ProcessStatic&) = delete;

    ProcessStatic& operator=(T v) {
        value_ = std::move(v);
        return *this;
    }
    operator T&() noexcept { return value_; }
    operator const T&() const noexcept { return value_; }
    T& operator*() noexcept { return value_; }
    const T& operator*() const noexcept { return value_; }
    T& get() noexcept { return value_; }
    // Chains to the value's own operator-> for handles, or gives the value's address.
    auto& operator->() noexcept {
        if constexpr (requires(T & t) { t.operator->(); })
            return value_;
        else
            return value_ptr_ = &value_;
    }

private:
    T initial_;
    T value_;
    T* value_ptr_ = nullptr;
};

}  // namespace plat
