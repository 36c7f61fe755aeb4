/*
 * Exercises TerrainData as a square grid of normalised samples, read and written in rectangular
 * patches. A patch is indexed [row][column], while the calls take the column first and then the
 * row. A patch that is ragged or reaches outside the map throws Fault and writes nothing. A
 * version noted before some writes can be given to changedSince to get the box they touched.
 */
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
    // The patch covers columns 252 to 259 and rows 124 to 131. These four samples lie one step
    // beyond its left, right, top and bottom edges, so an off-by-one in either direction shows.
    for (auto [x, z] : {std::pair{251, 124}, {260, 124}, {252, 123}, {252, 132}}) EXPECT_EQ(d.normalizedAt(x, z), 0.f);
}

TEST(TerrainData, WritesClampAndOutOfMapPatchesChangeNothing) {
    TerrainData d(33, {10, 4, 10});
    // Values outside 0 to 1 are clamped, not refused: 1.5 becomes 1 and -0.5 becomes 0.
    d.setHeights(0, 0, {{1.5f, -0.5f, 0.25f}});
    EXPECT_EQ(d.normalizedAt(0, 0), 1.f);
    EXPECT_EQ(d.normalizedAt(1, 0), 0.f);
    EXPECT_EQ(d.normalizedAt(2, 0), 0.25f);

    auto before = d.version();
    TerrainData::Patch p(8, std::vector<float>(8, 0.9f));
    // On a 33-sample map an 8 x 8 patch can start at 25 at the latest. 28 + 8 = 36 and 26 + 8 = 34
    // run over, -1 starts too early, and the last pair runs over on both axes.
    for (auto [x, z] : {std::pair{28, 0}, {-1, 5}, {0, 26}, {30, 30}}) {
        EXPECT_THROW(d.setHeights(x, z, p), Fault) << x << "," << z;
        EXPECT_THROW(d.heights(x, z, 8, 8), Fault);
    }
    EXPECT_EQ(d.version(), before);
    EXPECT_EQ(d.normalizedAt(28, 0), 0.f);  // the in-map part of the refused patch is untouched
    EXPECT_THROW(d.setHeights(0, 0, {{0.1f, 0.2f}, {0.3f}}), Fault);
    // Still the clamped 1 from the first write, so the ragged patch was rejected before its 0.1
    // was stored.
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

TEST(TerrainData, ChangedSinceNamesTheBoxOfTheWritesSinceAVersion) {
    TerrainData d(33, {32, 10, 32});
    const std::uint64_t start = d.version();
    // No writes since that version gives a box that is present but empty, unlike the missing
    // result for a version that can't be answered.
    EXPECT_TRUE(d.changedSince(start)->empty());
    d.setHeights(4, 10, TerrainData::Patch(2, std::vector<float>(3, 0.5f)));  // columns 4-6, rows 10-11
    const std::uint64_t afterFirst = d.version();
    d.setHeights(20, 2, TerrainData::Patch(1, std::vector<float>(1, 0.5f)));
    // The box is the union of both writes with inclusive bounds: columns 4-6 and 20 give 4 to 20,
    // rows 10-11 and 2 give 2 to 11.
    auto both = d.changedSince(start);
    ASSERT_TRUE(both);
    EXPECT_EQ(both->x0, 4);
    EXPECT_EQ(both->x1, 20);
    EXPECT_EQ(both->z0, 2);
    EXPECT_EQ(both->z1, 11);
    auto last = d.changedSince(afterFirst);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->x0, 20);
    EXPECT_EQ(last->z1, 2);
    // A refused write changes nothing and is not remembered.
    EXPECT_THROW(d.setHeights(32, 0, TerrainData::Patch(1, std::vector<float>(2, 0.f))), Fault);
    EXPECT_EQ(d.changedSince(afterFirst)->x0, 20);
    // Too far back to tell: the caller redraws the whole map.
    for (int i = 0; i < 80; ++i) d.setHeights(0, 0, TerrainData::Patch(1, std::vector<float>(1, 0.1f)));
    // 82 accepted writes lie between start and now, the two above and the 80 in the loop.
    EXPECT_FALSE(d.changedSince(start));
    EXPECT_FALSE(d.changedSince(d.version() + 1));
    EXPECT_TRUE(d.changedSince(d.version() - 10));
}

TEST(TerrainData, ReadHeightsReusesThePatchAndRefusesOutsideTheMap) {
    TerrainData d(17, {16, 4, 16});
    d.setHeights(3, 5, TerrainData::Patch(2, std::vector<float>(2, 0.25f)));
    // Larger than the area read and filled with 9, so rows or values left over from before would
    // show.
    TerrainData::Patch p(16, std::vector<float>(16, 9.f));
    d.readHeights(2, 4, 3, 3, p);
    ASSERT_EQ(p.size(), 3u);
    // Row 1 of the patch is map row 5, columns 2 to 4; the write began at column 3, so the first
    // sample is still 0.
    EXPECT_EQ(p[1], (std::vector<float>{0.f, 0.25f, 0.25f}));
    // 14 + 3 = 17 ends exactly at the resolution and fits; 15 + 3 = 18 does not.
    EXPECT_TRUE(d.contains(14, 14, 3, 3));
    EXPECT_FALSE(d.contains(15, 14, 3, 3));
    EXPECT_THROW(d.readHeights(-1, 0, 2, 2, p), Fault);
}
