#pragma once
#include <algorithm>
#include <array>
#include <vector>

namespace plat {

// Rolling frame figures for the F2 overlay and the end-of-run summary.
class FrameStats {
public:
    // `work` = seconds spent making the frame; `interval` = since the previous frame began.
    void add(double work, double interval) {
        work_[next_] = work;
        interval_[next_] = interval;
        next_ = (next_ + 1) % kWindow;
        count_ = std::min(count_ + 1, kWindow);
        all_.push_back(work);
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
    // Over the whole run: work time at quantile q (0..1), in ms.
    double runQuantileMs(double q) const {
        if (all_.empty()) return 0;
        std::vector<double> s = all_;
        std::sort(s.begin(), s.end());
        auto i = static_cast<std::size_t>(q * static_cast<double>(s.size() - 1));
        return s[i] * 1000.0;
    }
    double runMeanMs() const {
        double t = 0;
        for (double v : all_) t += v;
        return all_.empty() ? 0 : t / static_cast<double>(all_.size()) * 1000.0;
    }
    std::size_t frames() const { return all_.size(); }

private:
    static constexpr int kWindow = 120;
    double mean(const std::array<double, kWindow>& a) const {
        if (!count_) return 0;
        double t = 0;
        for (int i = 0; i < count_; ++i) t += a[static_cast<std::size_t>(i)];
        return t / count_;
    }
    std::array<double, kWindow> work_{}, interval_{};
    int next_ = 0, count_ = 0;
    std::vector<double> all_;
};

}  // namespace plat
