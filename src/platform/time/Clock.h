#pragma once
#include <chrono>

namespace plat {

// Source of raw (unscaled) frame durations, in seconds.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double nextFrameSeconds() = 0;
    // Fixed clocks give exact, repeatable steps; the world then never catches up.
    virtual bool fixed() const = 0;
};

// Tests and headless runs: every frame lasts exactly `frame` seconds.
class FixedClock final : public Clock {
public:
    explicit FixedClock(double frame = 1.0 / 64) : frame_(frame) {}
    double nextFrameSeconds() override { return frame_; }
    bool fixed() const override { return true; }
    double frame() const { return frame_; }
    void setFrame(double f) { frame_ = f; }

private:
    double frame_;
};

// The window: measured wall time, capped so a stall (debugger, window drag)
// does not turn into a burst of physics steps.
class RealClock final : public Clock {
public:
    explicit RealClock(double maxFrame = 0.1) : maxFrame_(maxFrame) {}
    double nextFrameSeconds() override {
        auto now = std::chrono::steady_clock::now();
        if (!started_) {
            started_ = true;
            last_ = now;
            return 1.0 / 60;
        }
        double dt = std::chrono::duration<double>(now - last_).count();
        last_ = now;
        return dt > maxFrame_ ? maxFrame_ : dt;
    }
    bool fixed() const override { return false; }

private:
    double maxFrame_;
    bool started_ = false;
    std::chrono::steady_clock::time_point last_;
};

}  // namespace plat
