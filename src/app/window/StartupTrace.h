#pragma once
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace plat {

// Where start-up time goes: named steps, each timed from the one before,
// and the total from the process's start.
class StartupTrace {
public:
    using Clock = std::chrono::steady_clock;
    explicit StartupTrace(Clock::time_point start = Clock::now()) : start_(start), last_(Clock::now()) {
        // Loading and static set-up before main() counts as its own step.
        steps_.push_back({"program", ms(start_, last_)});
    }
    void mark(const char* step) {
        auto now = Clock::now();
        steps_.push_back({step, ms(last_, now)});
        last_ = now;
    }
    double totalMs() const { return ms(start_, last_); }
    std::string line() const {
        std::string s;
        char part[64];
        for (auto& st : steps_) {
            std::snprintf(part, sizeof part, "%s%s %.1f", s.empty() ? "" : ", ", st.name, st.ms);
            s += part;
        }
        return s;
    }

private:
    struct Step {
        const char* name;
        double ms;
    };
    static double ms(Clock::time_point a, Clock::time_point b) {
        return std::chrono::duration<double, std::milli>(b - a).count();
    }
    Clock::time_point start_, last_;
    std::vector<Step> steps_;
};

}  // namespace plat
