#include "platform/terrain/TerrainData.h"

#include <gtest/gtest.h>

#include "platform/core/Fault.h"

using namespace plat;

TEST(TerrainData, WorkedExamplePatchUnderDigPoint) {
    // Terrain at the origin, 100 x 20 x 100, resolution 513; an 8 x 8 patch under (50, 5, 25):
    // sx = 0.5 * 513 = 256.5, sz = 0.25 * 513 = 128.25, half = 4 -> column 252, row 124.
    TerrainData d(513, {100, 20, 100});
    auto patch = d.heights(252, 124, 8, 8);
    ASSERT_EQ(patch.size(), 8u);
    ASSERT_EQ(patch[0].size(), 8u);
    for (auto& row : patch)
        for (auto& h : row) h = 0.5f;
    patch[0][7] = 0.75f;  // row 124, column 259
    d.setHeights(252, 124, patch);
    EXPECT_FLOAT_EQ(d.normalizedAt(252, 124), 0.5f);
    EXPECT_FLOAT_EQ(d.normalizedAt(259, 131), 0.5f);
    EXPECT_FLOAT_EQ(d.normalizedAt(259, 124), 0.75f);
    EXPECT_FLOAT_EQ(d.heightAt(259, 124), 15.f);  // world units: 0.75 of 20
    for (auto [x, z] : {std::pair{251, 124}, {260, 124}, {252, 123}, {252, 132}}) EXPECT_EQ(d.normalizedAt(x, z), 0.f);
}

TEST(TerrainData, WritesClampAndOutOfMapPatchesChangeNothing) {
    TerrainData d(33, {10, 4, 10});
    d.setHeights(0, 0, {{1.5f, -0.5f, 0.25f}});
    EXPECT_EQ(d.normalizedAt(0, 0), 1.f);
    EXPECT_EQ(d.normalizedAt(1, 0), 0.f);
    EXPECT_EQ(d.normalizedAt(2, 0), 0.25f);

    auto before = d.version();
    TerrainData::Patch p(8, std::vector<float>(8, 0.9f));
    for (auto [x, z] : {std::pair{28, 0}, {-1, 5}, {0, 26}, {30, 30}}) {
        EXPECT_THROW(d.setHeights(x, z, p), Fault) << x << "," << z;
        EXPECT_THROW(d.heights(x, z, 8, 8), Fault);
    }
    EXPECT_EQ(d.version(), before);
    EXPECT_EQ(d.normalizedAt(28, 0), 0.f);  // the in-map part of the refused patch is untouched
    EXPECT_THROW(d.setHeights(0, 0, {{0.1f, 0.2f}, {0.3f}}), Fault);
    EXPECT_EQ(d.normalizedAt(0, 0), 1.f);
}

TEST(TerrainData, CloneIsIndependent) {
    TerrainData d(17, {8, 2, 8});
    d.setHeights(3, 4, {{0.5f}});
    auto c = d.clone();
    c->setHeights(3, 4, {{0.1f}});
    EXPECT_EQ(d.normalizedAt(3, 4), 0.5f);
    EXPECT_EQ(c->normalizedAt(3, 4), 0.1f);
    EXPECT_EQ(c->resolution(), 17);
    EXPECT_EQ(c->size(), (Vec3{8, 2, 8}));
}
