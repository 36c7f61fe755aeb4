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

// Concrete in a truck's bed: the bar first fills while the mixer parks, then
// again during the pour, and empties at the end; only the pour shows, and stays.
TEST(FillGrowthTest, WithAPourStreamItGrowsOnlyDuringThePourAndKeepsIt) {
    EarthworksRig r;
    auto& stream = r.h.object("Stream");
    stream.setActive(false);
    auto& bed = r.h.spawn<FillGrowth>("Bed", [&](FillGrowth& g) {
        g.filler = r.gp->Stonefiller;
        g.Empty = {1, 0.001f, 1};
        g.Full = {1, 1, 1};
        g.While.push_back(plat::Ref<plat::SceneObject>(stream));
    });
    auto shown = [&](float fill) {
        r.gp->Stonefiller->setFillAmount(fill);
        r.h.frames(1);
        return bed.transform().localScale().y;
    };
    EXPECT_FLOAT_EQ(shown(0.9f), 0.001f);  // parking
    stream.setActive(true);
    EXPECT_FLOAT_EQ(shown(0), 0.001f);
    EXPECT_NEAR(shown(0.5f), 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(shown(1), 1.f);
    stream.setActive(false);
    EXPECT_FLOAT_EQ(shown(0), 1.f);  // the bar empties, the concrete stays
}
