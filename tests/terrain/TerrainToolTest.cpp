/*
 * Edits a height map with a bucket-mounted brush and checks which samples change, by how much, and
 * how the bar, sand model and collider follow. Heights are fractions of the terrain's height: 0.5
 * on a terrain 10 high is 5 m. A brush call turns a world point into a square of samples, and
 * applies nothing if the square leaves the map. Some tests call the brushes by hand; the digging
 * test lets contact with the ground drive the tool frame by frame. Edits go to the terrain's
 * current data, which live() reads, while the authored data must stay as it was.
 */
#include "terrain/TerrainTool.h"

#include <gtest/gtest.h>

#include "../machines/EarthworksRig.h"
#include "machines/SandScriptWaterPool.h"
#include "platform/physics/Layers.h"
#include "platform/physics/SphereCollider.h"
#include "platform/terrain/TerrainCollider.h"
#include "platform/testing/Harness.h"
#include "platform/time/Time.h"

using game::SandScriptWaterPool;
using game::TerrainTool;
using game::testing::EarthworksRig;
using plat::TerrainData;
using plat::Vec3;

namespace {
constexpr int kTerrainLayer = 12;

// A flat terrain (height `level` of `size.y`) tagged "Terrain" with its
// collider, and a digger bucket: a kinematic body with the tool's trigger
// volume, a dig point above it, the fake sand and the sand model.
struct DigSite : EarthworksRig {
    // Kept apart from terrain->data so a test can show that digging left the original heights
    // alone.
    std::shared_ptr<TerrainData> authored;
    plat::Terrain* terrain = nullptr;
    plat::SceneObject *bucket = nullptr, *sandModel = nullptr, *fakeSand = nullptr;
    TerrainTool* tool = nullptr;

    // The defaults put 129 samples on 32 m, about four per metre, with the surface at 0.5 x 10 = 5
    // m.
    explicit DigSite(int resolution = 129, Vec3 size = {32, 10, 32}, float level = 0.5f) {
        gp->bucketObj = h.object("bucketObj");
        gp->bucketObj->setActive(false);
        auto& bar = h.object("bucketFiller").add<plat::Image>();
        bar.type = plat::Image::Type::Filled;
        bar.setFillAmount(0);
        gp->bucketFiller = bar;

        authored = std::make_shared<TerrainData>(resolution, size);
        authored->setHeights(0, 0, TerrainData::Patch(resolution, std::vector<float>(resolution, level)));
        auto& ground = h.object("Ground");
        ground.setTag("Terrain");
        ground.setLayer(kTerrainLayer);
        terrain = &ground.add<plat::Terrain>();
        terrain->data = authored;
        ground.add<plat::TerrainCollider>().setData(authored);

        // Built last, because the tool needs the terrain to point at.
        bucket = &tool_("Bucket");
        h.frames(1);
    }
    plat::SceneObject& tool_(const std::string& name) {
        auto& b = h.object(name);
        // Inactive until the end of this method, so no component starts before its references are
        // set.
        b.setActive(false);
        b.setTag("bucket");
        // Far outside the map and above it, so the bucket touches no ground until a test moves it.
        b.transform().setPosition({-50, 20, -50});
        b.add<plat::RigidBody>().setKinematic(true);
        auto& box = b.add<plat::BoxCollider>();
        box.size = {0.9f, 0.6f, 0.6f};
        box.setTrigger(true);
        auto& dig = h.object("DigPoint", &b.transform());
        // Half a metre above the bucket, so the brush is centred on the bucket's x and z while it
        // stays level.
        dig.transform().setLocalPosition({0, 0.5f, 0});
        fakeSand = &h.object("FakeSand", &b.transform());
        fakeSand->setActive(false);
        sandModel = &h.object("SandModel", &b.transform());
        sandModel->setActive(false);
        auto& inBucket = h.object("InBucket", &sandModel->transform());
        auto& pool = sandModel->add<SandScriptWaterPool>();
        pool.sandrendrer = inBucket;
        pool.rendere = inBucket.add<plat::MeshRenderer>();
        pool.Arrow1 = h.object("Arrow1");
        pool.Arrow2 = h.object("Arrow2");
        pool.fakesand = *fakeSand;
        auto& dust = particles("Dust");
        tool = &b.add<TerrainTool>();
        tool->targetTerrain = *terrain;
        tool->DigPoint = dig.transform();
        tool->parti = dust;
        tool->SandModel = *sandModel;
        tool->fakeSand = *fakeSand;
        tool->_rb = *b.get<plat::RigidBody>();
        tool->range = 2;
        tool->areaOfEffectSize = 8;
        tool->effectIncrement = 0.01f;
        // The mask holds one bit per layer, so layer 12 is the bit 1 << 12, not the number 12.
        tool->modificationLayerMask = static_cast<int>(1u << kTerrainLayer);
        // Pool and tool refer to each other; this half has to wait until the tool exists.
        pool.terrainTool = *tool;
        b.setActive(true);
        return b;
    }
    // Looks the data up on each call, so it stays right when the terrain's data object is
    // replaced.
    TerrainData& live() { return *terrain->data; }
    float bucketBar() { return gp->bucketFiller->fillAmount(); }
};
}  // namespace

TEST(TerrainToolTest, TheBrushSquareStartsHalfASideBeforeTheSampleUnderThePoint) {
    DigSite r(513, {100, 20, 100});
    auto at = r.tool->placeBrush(*r.terrain, {50, 5, 25});  // sx 256.5, sz 128.25, half 4
    // 50 / 100 x 513 = 256.5, less 4 is 252.5, cut to 252. Along z, 128.25 less 4 is 124.25, cut
    // to 124.
    EXPECT_EQ(at.xBase, 252);
    EXPECT_EQ(at.yBase, 124);
    r.tool->areaOfEffectSize = 7;  // half 3
    // Half of 7 is cut to 3, so the base is 256.5 - 3 = 253.5, cut to 253.
    EXPECT_EQ(r.tool->placeBrush(*r.terrain, {50, 5, 25}).xBase, 253);
}

TEST(TerrainToolTest, RaiseLowerAndFlattenChangeExactlyTheSquare) {
    // A terrain 100 x 20 x 100 of 513 samples at 0.5; the square under (50, 25) is columns 252-259, rows 124-131.
    const float step = 0.05f / 64;  // effectIncrement 0.05 x the smoothed frame time
    struct Case {
        const char* brush;
        float expected;
    };
    const Case cases[] = {{"Lower", 0.5f - step}, {"Raise", 0.5f + step}, {"Flatten", 0.3f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.brush);
        DigSite r(513, {100, 20, 100});
        // As a std::string the name is compared by its text; two const char pointers would be
        // compared by address.
        const std::string brush = c.brush;
        Vec3 at{50, 5, 25};
        bool applied = brush == "Lower"   ? r.tool->LowerTerrain(*r.terrain, at, 0.05f)
                       : brush == "Raise" ? r.tool->RaiseTerrain(*r.terrain, at, 0.05f)
                                          : r.tool->FlattenTerrain(*r.terrain, at, 0.3f);
        ASSERT_TRUE(applied);
        // Starts one sample before the square on both axes, so indexes 1 to 8 are the square and 0
        // and 9 are the untouched ring.
        auto patch = r.live().heights(251, 123, 10, 10);  // the square and a ring around it
        for (int i = 0; i < 10; ++i)
            for (int j = 0; j < 10; ++j) {
                bool inside = i >= 1 && i <= 8 && j >= 1 && j <= 8;
                EXPECT_FLOAT_EQ(patch[i][j], inside ? c.expected : 0.5f) << "row " << 123 + i << ", column " << 251 + j;
            }
        EXPECT_FLOAT_EQ(r.tool->SampleHeight(*r.terrain, at), c.expected);
    }
}

TEST(TerrainToolTest, FlatteningASquareAlreadyFlatWritesTheSameValues) {
    DigSite r(513, {100, 20, 100});
    ASSERT_TRUE(r.tool->FlattenTerrain(*r.terrain, {50, 5, 25}, 0.5f));
    // Compared exactly: flattening to the existing height must not introduce rounding.
    EXPECT_EQ(r.live().heights(252, 124, 8, 8), TerrainData::Patch(8, std::vector<float>(8, 0.5f)));
}

TEST(TerrainToolTest, LoweringAtTwoHundredthsOfASecondDropsTwoCentimetresOnATerrainTwentyHigh) {
    // The worked example: effectIncrement 0.05 x smoothed frame time 0.02 = 0.001 per frame.
    plat::testing::Harness::Options o;
    o.frame = 0.02;
    plat::testing::Harness h(o);
    auto data = std::make_shared<TerrainData>(513, Vec3{100, 20, 100});
    data->setHeights(0, 0, TerrainData::Patch(513, std::vector<float>(513, 0.5f)));
    auto& t = h.object("Ground").add<plat::Terrain>();
    t.data = data;
    auto& tool = h.object("Tool").add<TerrainTool>();
    // Without this the component would run its own frame logic with no references set.
    tool.setEnabled(false);  // used by hand: no first frame
    tool.areaOfEffectSize = 8;
    h.frames(1);
    // The step is scaled by the smoothed frame time, so the figures below hold only if that is
    // 0.02 here.
    ASSERT_FLOAT_EQ(plat::Time::smoothDelta(), 0.02f);
    ASSERT_TRUE(tool.LowerTerrain(t, {50, 5, 25}, 0.05f));
    EXPECT_NEAR(data->normalizedAt(252, 124), 0.499f, 1e-6f);
    // The far corner of the square: 0.499 x 20 = 9.98 m. Column 260, checked next, is the first
    // one outside.
    EXPECT_NEAR(data->heightAt(259, 131), 10.f - 0.02f, 1e-4f);
    EXPECT_EQ(data->normalizedAt(260, 124), 0.5f);
}

TEST(TerrainToolTest, ABrushReachingOutsideTheMapAppliesNothingAndTheBarStays) {
    DigSite r;
    r.h.frames(1);
    const std::uint64_t before = r.live().version();
    // The first square starts below column 0 (1.2 - 4), the second ends past row 128 (124 + 8 =
    // 132), and the last two points are off the terrain altogether.
    for (Vec3 at : {Vec3{0.3f, 5, 16}, Vec3{16, 5, 31.9f}, Vec3{-3, 5, 16}, Vec3{40, 5, 40}}) {
        SCOPED_TRACE(testing::Message() << "at " << at.x << ", " << at.z);
        EXPECT_FALSE(r.tool->LowerTerrain(*r.terrain, at, 0.05f));
        EXPECT_FALSE(r.tool->RaiseTerrain(*r.terrain, at, 0.05f));
        EXPECT_FALSE(r.tool->FlattenTerrain(*r.terrain, at, 0.f));
    }
    // The version is compared as well as the return values, so a write that reported false would
    // still show.
    EXPECT_EQ(r.live().version(), before);
    // The frame step at the edge: the bar update does not happen either.
    r.tool->DigPoint->setPosition({0.3f, 5.5f, 16});
    r.tool->Lower();
    EXPECT_EQ(r.bucketBar(), 0.f);
    EXPECT_FALSE(r.gp->bucketObj->activeSelf());
}

TEST(TerrainToolTest, DiggingFillsTheBucketBarThenLoadsTheSandModelAndStops) {
    DigSite r;
    // The bucket straddles the surface (5 m) in the middle of the map.
    r.bucket->transform().setPosition({16, 5.1f, 16});
    int frames = 0;
    // The cap ends the loop if the sand model is not loaded; the upper bound on frames then fails.
    while (!r.sandModel->activeSelf() && frames < 400) {
        r.h.frames(1);
        ++frames;
    }
    EXPECT_TRUE(*TerrainTool::isTerrain);
    // 0.01 per edit frame: 101 float additions reach 1 (100 stop at 0.99999934).
    EXPECT_GE(frames, 101);
    EXPECT_LE(frames, 104);  // the contact starts a step or two after the first frame
    EXPECT_TRUE(r.sandModel->activeSelf());
    EXPECT_FALSE(r.tool->enabled());
    // The bar has been full and is emptied again once the sand model takes over the load.
    EXPECT_EQ(r.bucketBar(), 0.f);
    EXPECT_FALSE(r.fakeSand->activeSelf());
    EXPECT_TRUE(r.gp->bucketObj->activeSelf());
    auto& pool = *r.sandModel->get<SandScriptWaterPool>();
    EXPECT_FALSE(pool.sandpick);
    EXPECT_TRUE(pool.rendere->enabled());
    // Dug about 101 frames x 0.01 / 64 of the height under the dig point; the authored data is untouched.
    EXPECT_NEAR(r.live().normalizedAt(64, 64), 0.5f - 101 * 0.01f / 64, 2 * 0.01f / 64);
    EXPECT_EQ(r.authored->normalizedAt(64, 64), 0.5f);
    // The terrain now has other data than the authored one, and the collider must share that same
    // object, or physics would keep the old surface.
    EXPECT_NE(r.terrain->data, r.authored);
    EXPECT_EQ(r.terrain->object().get<plat::TerrainCollider>()->data(), r.terrain->data);
    // Remembered so that ten more frames with the bucket still in the ground can show no further
    // digging.
    float dug = r.live().normalizedAt(64, 64);
    r.h.frames(10);
    EXPECT_EQ(r.live().normalizedAt(64, 64), dug);  // the tool stopped
}

TEST(TerrainToolTest, RaisingNeedsTheMachineToMove) {
    DigSite r;
    r.h.frames(1);
    r.tool->counterText = r.h.object("Percent").add<plat::Text>();
    r.tool->DigPoint->setPosition({16, 6, 16});
    auto& body = *r.bucket->get<plat::RigidBody>();
    // A kinematic body is not moved by forces, so the bucket is made dynamic to carry a real
    // velocity, with gravity off so that it does not gain speed by falling.
    body.setKinematic(false);
    body.setGravity(false);
    body.setVelocity({0.05f, 0, 0});
    r.h.frames(1);
    r.tool->Raise();
    // At 0.05 m/s the machine counts as standing still and nothing is raised; at 1 m/s, below, the
    // same call works.
    EXPECT_EQ(r.live().normalizedAt(64, 64), 0.5f);
    EXPECT_EQ(r.bucketBar(), 0.f);
    body.setVelocity({1, 0, 0});
    r.h.frames(1);
    // The counter shows the fill as a percentage: 0.375 x 100 is 37.5.
    r.tool->fillerVal = 0.375f;
    r.tool->Raise();
    EXPECT_GT(r.live().normalizedAt(64, 64), 0.5f);
    EXPECT_EQ(r.tool->counterText->text, "37.5");
}

TEST(TerrainToolTest, TheColliderFeelsAnEditFromTheNextStep) {
    DigSite r;
    auto& ball = r.h.object("Ball");
    ball.transform().setPosition({16, 7, 16});
    ball.add<plat::RigidBody>();
    ball.add<plat::SphereCollider>();
    r.run(3);
    // The ball's centre rests its radius of 0.5 above the surface at 5. After flattening to 0.3 x
    // 10 = 3 m it must come to rest at 3.5.
    EXPECT_NEAR(ball.transform().position().y, 5.5f, 0.05f);
    // A hole 2 m deep under the ball, on the terrain's copy.
    ASSERT_TRUE(r.tool->FlattenTerrain(*r.terrain, {16, 5, 16}, 0.3f));
    r.h.frames(1);
    // Checked after a single frame: the ball must not stay resting on the surface that was
    // removed.
    EXPECT_LT(ball.transform().position().y, 5.5f);  // already falling
    r.run(3);
    EXPECT_NEAR(ball.transform().position().y, 3.5f, 0.05f);
}

TEST(TerrainToolTest, WithoutATerrainTheAccessorsReturnNothing) {
    plat::testing::Harness h;
    auto& tool = h.object("Tool").add<TerrainTool>();
    tool.setEnabled(false);
    EXPECT_EQ(tool.GetCurrentTerrain(), nullptr);
    EXPECT_EQ(tool.GetCurrentTerrainData(), nullptr);
    // Without a terrain the accessors give null, a zero size or 0, so callers can ask before one
    // is assigned.
    EXPECT_EQ(tool.GetTerrainSize(), Vec3{});
    EXPECT_EQ(tool.GetCurrentTerrainWidth(), 0);
    EXPECT_EQ(tool.GetCurrentTerrainHeight(), 0);
    EXPECT_EQ(TerrainTool::GetTerrainAtObject(tool.object()), nullptr);
    auto& ground = h.object("Ground");
    auto& t = ground.add<plat::Terrain>();
    t.data = std::make_shared<TerrainData>(65, Vec3{20, 5, 30});
    tool.targetTerrain = t;
    EXPECT_EQ(TerrainTool::GetTerrainAtObject(ground), &t);
    EXPECT_EQ(tool.GetTerrainSize(), (Vec3{20, 5, 30}));
    // Width is counted in samples, 65, whereas the size above is in metres, 20.
    EXPECT_EQ(tool.GetCurrentTerrainWidth(), 65);
}
