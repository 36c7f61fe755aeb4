#include "app/window/FrameStats.h"

#include <gtest/gtest.h>

namespace {

// 10 frames: work 1..10 ms, 20 ms apart, 5 ms of CPU each (so a quarter of a core).
plat::FrameStats tenFrames() {
    plat::FrameStats s;
    for (int i = 1; i <= 10; ++i) s.add(i / 1000.0, 0.020, i * 0.005);
    return s;
}

TEST(FrameStatsTest, SummaryOfTheWholeRunAndOfItsLastFrames) {
    auto s = tenFrames();
    struct Case {
        std::size_t last;
        std::size_t frames;
        double mean, p50, max, cpuMs;
    } cases[] = {
        {0, 10, 5.5, 5, 10, 5},   // all
        {4, 4, 8.5, 8, 10, 5},    // 7..10 ms; CPU from the end of frame 6
        {99, 10, 5.5, 5, 10, 5},  // more than there are: all
    };
    for (auto& c : cases) {
        auto r = s.summary(c.last);
        EXPECT_EQ(r.frames, c.frames) << c.last;
        EXPECT_NEAR(r.meanMs, c.mean, 1e-9) << c.last;
        EXPECT_NEAR(r.p50Ms, c.p50, 1e-9) << c.last;
        EXPECT_NEAR(r.maxMs, c.max, 1e-9) << c.last;
        EXPECT_NEAR(r.fps, 50, 1e-9) << c.last;
        EXPECT_NEAR(r.cpuMsPerFrame, c.cpuMs, 1e-9) << c.last;
        EXPECT_NEAR(r.cores, 0.25, 1e-9) << c.last;
    }
}

TEST(FrameStatsTest, EmptyRunHasNoFigures) {
    auto r = plat::FrameStats{}.summary(5);
    EXPECT_EQ(r.frames, 0u);
    EXPECT_EQ(r.fps, 0);
    EXPECT_EQ(r.cores, 0);
}

}  // namespace
