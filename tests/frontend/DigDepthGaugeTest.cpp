/*
 * Checks the dig gauge twice over: first the comparison of two height maps as a plain function
 * call, then the component that turns the result into a label. Both tests start from the level map
 * that flat() builds and lower or raise single samples with set(). An expected depth is therefore
 * (0.2 - new height) x 10 m, or 0 where the ground was raised.
 */
#include "frontend/DigDepthGauge.h"

#include <gtest/gtest.h>

#include "MenuTestKit.h"

using namespace game;
using namespace plat;
using plat::testing::Harness;
using namespace menutest;

namespace {
// 5 x 5 samples over a 10 m high map, all at 0.2 (2 m).
std::shared_ptr<TerrainData> flat() {
    auto d = std::make_shared<TerrainData>(5, Vec3{8, 10, 8});
    d->setHeights(0, 0, TerrainData::Patch(5, std::vector<float>(5, 0.2f)));
    return d;
}
void set(TerrainData& d, int x, int z, float h) { d.setHeights(x, z, TerrainData::Patch(1, std::vector<float>(1, h))); }
}  // namespace

TEST(DigDepthGaugeTest, TheDeepestDropBelowTheAuthoredMapCountsInMetres) {
    struct Case {
        const char* name;
        std::vector<std::array<float, 3>> edits;  // x, z, new height
        float metres;
    } cases[] = {
        {"untouched", {}, 0.f},
        {"one sample dug", {{{2, 3, 0.15f}}}, 0.5f},
        {"the deepest of two", {{{0, 0, 0.19f}}, {{4, 4, 0.17f}}}, 0.3f},
        {"raised ground does not count", {{{1, 1, 0.5f}}}, 0.f},
        {"dug to the map's floor", {{{3, 3, 0.f}}}, 2.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto authored = flat();
        auto now = authored->clone();
        // Edits go to the clone so that the authored map keeps its 0.2 as the reference. Of the
        // two digs to 0.19 and 0.17, the drops are 0.1 m and 0.3 m, and the larger one counts.
        for (auto [x, z, h] : c.edits) set(*now, static_cast<int>(x), static_cast<int>(z), h);
        EXPECT_NEAR(DigDepthGauge::deepestDrop(*authored, *now), c.metres, 1e-5);
    }
    // Maps of different sizes are not compared.
    EXPECT_EQ(DigDepthGauge::deepestDrop(*flat(), TerrainData(9, {8, 10, 8})), 0.f);
}

TEST(DigDepthGaugeTest, TheLabelFollowsTheToolsCopyOfTheYard) {
    Harness h;
    auto& yard = h.object("Yard").add<Terrain>();
    yard.data = flat();
    auto& label = text(h, "Dug");
    auto& gauge = h.spawn<DigDepthGauge>("Gauge", [&](DigDepthGauge& g) {
        g.Yard = Ref<Terrain>(yard);
        g.DugText = Ref<Text>(label);
    });
    h.frames(1);
    EXPECT_EQ(gauge.dugDepth, 0.f);
    EXPECT_EQ(label.text, "Dug 0.0 m");
    // A digging tool swaps in its own copy, then edits it frame by frame.
    auto copy = yard.data->clone();
    // This replaces the pointer itself, so a gauge still reading the first map would stay at 0.0
    // m.
    yard.data = copy;
    set(*copy, 2, 2, 0.16f);
    h.frames(1);
    EXPECT_NEAR(gauge.dugDepth, 0.4f, 1e-5);
    EXPECT_EQ(label.text, "Dug 0.4 m");
    set(*copy, 2, 2, 0.1f);
    // No new swap this time, only another edit to the same copy: the gauge has to measure again
    // even though the pointer is unchanged. (0.2 - 0.1) x 10 gives 1.0 m.
    h.frames(1);
    EXPECT_EQ(label.text, "Dug 1.0 m");
}
