#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace plat {

// Rolling frame figures for the F2 overlay and the end-of-run summary.
class FrameStats {
public:
    // `work` = seconds spent making the frame; `interval` = since the previous
    // frame began; `cpu` = the process's CPU seconds so far (all threads).
    void add(double work, double interval, double cpu = 0) {
        work_[next_] = work;
        interval_[next_] = interval;
        next_ = (next_ + 1) % kWindow;
        count_ = std::min(count_ + 1, kWindow);
        all_.push_back({work, interval, cpu});
    }
    double meanWorkMs() const { return mean(work_) * 1000.0; }
    double maxWorkMs() const {
        double m = 0;
        for (int i = 0; i < count_; ++i) m = std::max(m, work_[static_cast<std::size_t>(i)]);
        return m * 1000.0;
    }
    double fps() const {
        double i = mean(interval_);
        return i > 0 ? 1.0 / i : 0.0;
    }

    // The figures of the run's last `frames` frames (0: all of them).
    struct Summary {
        std::size_t frames = 0;
        double meanMs = 0, p50Ms = 0, p95Ms = 0, maxMs = 0;  // work per frame
        double fps = 0;                                      // frames over the time they spanned
        double cpuMsPerFrame = 0, cores = 0;                 // CPU time used, and per wall second
    };
    Summary summary(std::size_t frames = 0) const {
        Summary s;
        std::size_t n = frames == 0 ? all_.size() : std::min(frames, all_.size());
        if (n == 0) return s;
        std::size_t first = all_.size() - n;
        std::vector<double> work;
        double wall = 0, total = 0;
        for (std::size_t i = first; i < all_.size(); ++i) {
            work.push_back(all_[i].work);
            total += all_[i].work;
            wall += all_[i].interval;
        }
        std::sort(work.begin(), work.end());
        auto at = [&](double q) { return work[static_cast<std::size_t>(q * static_cast<double>(n - 1))] * 1000.0; };
        s.frames = n;
        s.meanMs = total / static_cast<double>(n) * 1000.0;
        s.p50Ms = at(0.5);
        s.p95Ms = at(0.95);
        s.maxMs = at(1.0);
        s.fps = wall > 0 ? static_cast<double>(n) / wall : 0;
        // CPU used from the end of the frame before the first counted one.
        double cpu0 = first > 0 ? all_[first - 1].cpu : 0;
        double cpu = all_.back().cpu - cpu0;
        s.cpuMsPerFrame = cpu / static_cast<double>(n) * 1000.0;
        s.cores = wall > 0 ? cpu / wall : 0;
        return s;
    }
    std::size_t frames() const { return all_.size(); }

private:
    static constexpr int kWindow = 120;
    struct Sample {
        double work, interval, cpu;
    };
    double mean(const std::array<double, kWindow>& a) const {
        if (!count_) return 0;
        double t = 0;
        for (int i = 0; i < count_; ++i) t += a[static_cast<std::size_t>(i)];
        return t / count_;
    }
    std::array<double, kWindow> work_{}, interval_{};
    int next_ = 0, count_ = 0;
    std::vector<Sample> all_;
};

}  // namespace plat
