#include "play/ParkZone.h"

#include <gtest/gtest.h>

using game::ParkZone;

namespace {
constexpr float kStep = 1.f / 64;

// Runs n frames of the zone against a bar value.
float run(const ParkZone& z, float fill, int frames) {
    for (int i = 0; i < frames; ++i) fill = z.step(fill, kStep);
    return fill;
}
}  // namespace

TEST(ParkZoneTest, BarRisesWhileParkedAndDrainsAtTheSameRateAway) {
    ParkZone z(0.25f);  // a quarter of the bar per second
    EXPECT_FALSE(z.stay(0.f));
    float f = run(z, 0.f, 128);  // 2 s parked
    EXPECT_FLOAT_EQ(f, 0.5f);
    z.leave();
    f = run(z, f, 64);  // 1 s away
    EXPECT_FLOAT_EQ(f, 0.25f);
    z.stay(f);  // re-entering resumes from the drained value
    EXPECT_FLOAT_EQ(run(z, f, 64), 0.5f);
}

TEST(ParkZoneTest, BarClampsAtBothEndsAndTheActionIsDueOnlyAtExactlyFull) {
    ParkZone z(0.7f);
    EXPECT_EQ(run(z, 0.f, 10), 0.f);  // at 0 away stays 0
    z.stay(0.f);
    float f = run(z, 0.9f, 20);  // overshoots, reads exactly 1
    EXPECT_EQ(f, 1.f);
    EXPECT_TRUE(z.stay(f));
    EXPECT_FALSE(z.stay(0.999f));
}

TEST(ParkZoneTest, RisingOnlyZonesKeepTheirFillWhenAway) {
    ParkZone z(0.7f);
    z.risingOnly = true;
    EXPECT_FLOAT_EQ(run(z, 0.5f, 64), 0.5f);
    z.stay(0.5f);
    EXPECT_EQ(run(z, 0.5f, 64), 1.f);
}
