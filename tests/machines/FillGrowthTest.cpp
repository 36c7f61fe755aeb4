#include "machines/FillGrowth.h"

#include <gtest/gtest.h>

#include "EarthworksRig.h"

using game::FillGrowth;
using game::testing::EarthworksRig;

// A poured road beside its task bar: the scale follows the bar between its two ends.
TEST(FillGrowthTest, ScaleFollowsTheBarFromEmptyToFull) {
    EarthworksRig r;
    auto& road = r.h.spawn<FillGrowth>("Road", [&](FillGrowth& g) {
        g.filler = r.gp->Stonefiller;
        g.Empty = {1, 1, 0.001f};
        g.Full = {2, 1, 10};
    });
    struct Case {
        float fill, x, z;
    };
    for (const Case& c : {Case{0, 1, 0.001f}, Case{0.5f, 1.5f, 5.0005f}, Case{1, 2, 10}, Case{1.5f, 2, 10}}) {
        r.gp->Stonefiller->setFillAmount(c.fill);
        r.h.frames(1);
        EXPECT_NEAR(road.transform().localScale().x, c.x, 1e-5f) << c.fill;
        EXPECT_NEAR(road.transform().localScale().z, c.z, 1e-4f) << c.fill;
    }
}
