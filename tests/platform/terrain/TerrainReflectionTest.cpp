// The height map of a Terrain in scene files: rows of four-hex-digit samples.
#include <gtest/gtest.h>

#include "platform/reflect/Reflection.h"
#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainCollider.h"
#include "platform/testing/Harness.h"

using namespace plat;

namespace {
// Members are initialised in the order declared, so the harness must stay first and the object
// ahead of the two components added to it. write() goes to the Terrain only; whatever the collider
// holds afterwards got there through that.
struct Ground {
    plat::testing::Harness h;
    SceneObject& o = h.object("Ground");
    Terrain& t = o.add<Terrain>();
    TerrainCollider& c = o.add<TerrainCollider>();
    Status write(const char* field, const Json& v) { return Reflection::writeField(t, field, v, {}); }
};
}  // namespace

TEST(TerrainReflection, HeightRowsSetTheResolutionAndTheSamplesOfBothParts) {
    Ground g;
    ASSERT_TRUE(g.write("size", Json::array({30, 10, 30})));
    // Three rows of three samples make resolution 3. A sample is its hex value over ffff: 4000 is
    // 16384 / 65535, about 0.25, so (0, 2) lies near 2.5 of 10. The string index is the row (z)
    // and the place within it the column (x).
    ASSERT_TRUE(g.write("heights", Json::array({"0000ffff8000", "000000000000", "4000c000ffff"})));
    ASSERT_TRUE(g.t.data);
    EXPECT_EQ(g.t.data->resolution(), 3);
    // The same map object, not an equal copy, so later edits reach both components.
    EXPECT_EQ(g.c.data(), g.t.data);
    EXPECT_EQ(g.t.data->size().x, 30.f);
    EXPECT_FLOAT_EQ(g.t.data->normalizedAt(1, 0), 1.f);
    EXPECT_NEAR(g.t.data->normalizedAt(2, 0), 0.5f, 1e-4f);
    EXPECT_NEAR(g.t.data->heightAt(0, 2), 2.5f, 1e-3f);
    // The resolution field with the same value keeps the heights (fields may come in any order).
    ASSERT_TRUE(g.write("resolution", 3));
    EXPECT_FLOAT_EQ(g.t.data->normalizedAt(1, 0), 1.f);
    auto back = Reflection::readField(g.t, "heights");
    ASSERT_TRUE(back);
    EXPECT_EQ(back.value()[2], "4000c000ffff");
}

TEST(TerrainReflection, BrokenHeightRowsAreRefusedWithWhereAndWhy) {
    struct Case {
        Json rows;
        const char* says;
    };
    // Two rows mean two samples of four digits, hence the 8 expected digits. Row and sample
    // numbers in the messages count from 0: in "0000zz00" the bad sample is number 1.
    const Case cases[] = {
        {Json::array({"0000"}), "2 to 4097 rows"},
        {Json::array({"00000000", "0000"}), "/1: expected 8 hex digits"},
        {Json::array({"0000zz00", "00000000"}), "/0: sample 1 is not four hex digits"},
        {Json::array({1, 2}), "string"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows.dump());
        Ground g;
        auto before = g.t.data;
        Status s = g.write("heights", c.rows);
        ASSERT_FALSE(s);
        EXPECT_NE(s.error().find(c.says), std::string::npos) << s.error();
        // The pointer is compared, so a refused write may not even swap in an equal map.
        EXPECT_EQ(g.t.data, before);
    }
}
