/*
 * Pins down the static quality settings: a level outside the range of names is clamped, a new
 * harness brings back the default, and the detail for a level asks for no more than the one above.
 * The level lives outside any object, so the first test builds one harness per block to show that
 * nothing carries over.
 */
#include "platform/render/Quality.h"

#include <gtest/gtest.h>

#include "platform/testing/Harness.h"

namespace plat {
namespace {

TEST(QualityTest, LevelIsClampedAndStartsAtTheDefaultInEveryRun) {
    {
        testing::Harness h;
        ASSERT_EQ(Quality::names().size(), 5u);
        Quality::setLevel(4);
        EXPECT_EQ(Quality::level(), 4);
        Quality::setLevel(9);
        EXPECT_EQ(Quality::level(), 4);
        Quality::setLevel(-1);
        EXPECT_EQ(Quality::level(), 0);
    }
    {
        // The block before left level 0 behind. Setting the default here must move the current
        // level too, with no setLevel call in between.
        testing::Harness h;
        Quality::setDefaultLevel(1);  // as the window does for a software rasteriser
        EXPECT_EQ(Quality::level(), 1);
        EXPECT_EQ(Quality::defaultLevel(), 1);
    }
    testing::Harness fresh;
    EXPECT_EQ(Quality::level(), Quality::defaultLevel());
    EXPECT_EQ(Quality::defaultLevel(), 2);
}

TEST(QualityTest, EachLowerLevelDrawsNoMoreThanTheOneAbove) {
    // Starts at 1 so that l - 1 is a valid level. coarseBelow is compared the other way round
    // because it grows as quality falls.
    for (int l = 1; l < static_cast<int>(Quality::names().size()); ++l) {
        Quality::Detail lo = Quality::detail(l - 1), hi = Quality::detail(l);
        EXPECT_LE(lo.renderScale, hi.renderScale) << l;
        EXPECT_LE(lo.shadowSize, hi.shadowSize) << l;
        EXPECT_LE(lo.skyGradient, hi.skyGradient) << l;
        EXPECT_GE(lo.coarseBelow, hi.coarseBelow) << l;
    }
    EXPECT_EQ(Quality::detail(0).shadowSize, 0);                                 // the lowest level casts no shadows
    EXPECT_EQ(Quality::detail(-3).renderScale, Quality::detail(0).renderScale);  // out of range: clamped
}

}  // namespace
}  // namespace plat
