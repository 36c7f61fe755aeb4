#pragma once
#include <functional>
#include <memory>
#include <string>

namespace plat {

class Object;

enum class Ease { Linear, OutExpo };

// value at normalised time t in [0, 1]: OutExpo is 1 - 2^(-10 t) (reaches exactly 1 at t = 1).
float easeValue(Ease e, float t);

struct TweenState {
    std::weak_ptr<Object> owner;
    float from = 0, to = 1, duration = 1, elapsed = 0;
    Ease ease = Ease::OutExpo;
    std::function<void(float)> onUpdate;
    std::function<void()> onComplete;
    std::uint64_t startFrame = 0;
    bool done = false;
    std::string label = "tween";
};

// A running tween. Tweens advance in simulation time (frozen at time scale 0),
// start updating in the frame after they were made, run side by side in start
// order, pass exactly `to` on their last update, and end when their owner is destroyed.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<TweenState> s) : s_(std::move(s)) {}
    TweenHandle& ease(Ease e) {
        if (s_) s_->ease = e;
        return *this;
    }
    TweenHandle& onUpdate(std::function<void(float)> fn) {
        if (s_) s_->onUpdate = std::move(fn);
        return *this;
    }
    TweenHandle& onComplete(std::function<void()> fn) {
        if (s_) s_->onComplete = std::move(fn);
        return *this;
    }
    TweenHandle& label(std::string l) {
        if (s_) s_->label = std::move(l);
        return *this;
    }
    void cancel() {
        if (s_) s_->done = true;
    }
    bool done() const { return !s_ || s_->done; }

private:
    std::shared_ptr<TweenState> s_;
};

// Default duration 1 s and exponential ease-out, as the game's bars expect.
// `owner` is usually a scene object; its destruction ends the tween.
// (tweenScale, which needs a Transform, is in world/ScaleTween.h.)
TweenHandle tweenValue(Object& owner, float from, float to, float seconds = 1.f);

}  // namespace plat
