/*
 * Checks the variant of the sand load that belongs to a digging tool: activating the sand model
 * loads the bucket, with no heap to touch. The fixture leaves the model inactive and the digging
 * tool disabled, as they are once the bucket is full. A dump then enables the tool again, clears
 * its terrain flag and hides the fake sand, while the fill bar and the load in the truck grow over
 * time. The model stays active between dumps, so the second load comes from calling the pickup
 * directly.
 */
#include "machines/SandScriptWaterPool.h"

#include <gtest/gtest.h>

#include "EarthworksRig.h"
#include "machines/SliderHandler.h"
#include "terrain/TerrainTool.h"

using game::SandScriptWaterPool;
using game::TerrainTool;
using game::testing::EarthworksRig;

namespace {
// The sand model of a dig (inactive until the tool fills it), the tool it
// hands digging back to, and the truck body.
struct DugLoad : EarthworksRig {
    plat::SceneObject* model = nullptr;
    SandScriptWaterPool* pool = nullptr;
    plat::SceneObject *load = nullptr, *fake = nullptr, *inBucket = nullptr;
    plat::Behaviour* digging = nullptr;
    DugLoad() {
        zone("TruckBody", "truckbody", {10, 0, 0});
        load = &h.object("Load");
        // Width 2 and depth 3 differ from the 1 that a dump writes, so the test can tell that the
        // whole scale is replaced and not just the height.
        load->transform().setLocalScale({2, 0, 3});
        fake = &h.object("FakeSand");
        inBucket = &h.object("Sand");
        auto& ps = particles("Pour");
        auto& toolObj = h.object("Bucket");
        toolObj.setActive(false);
        digging = &toolObj.add<TerrainTool>();
        digging->setEnabled(false);  // stopped when the bucket bar filled
        model = &tool("SandModel", "Untagged");
        pool = &model->add<SandScriptWaterPool>();
        pool->sandParticles = ps;
        pool->SandObject = *load;
        pool->sandrendrer = *inBucket;
        pool->rendere = inBucket->add<plat::MeshRenderer>();
        // Off at the start, so that activation turning it on is visible.
        pool->rendere->setEnabled(false);
        pool->Arrow1 = h.object("Arrow1");
        pool->Arrow2 = h.object("Arrow2");
        pool->fakesand = *fake;
        pool->terrainTool = *digging;
        // Runs with the model still inactive, so nothing is loaded until a test activates it.
        h.frames(1);
    }
    void dump() {
        model->transform().setPosition({10, 0, 0});
        h.frames(2);
        model->transform().setPosition(away());
        // Leaving the truck body matters as much as entering it: without the exit a second dump
        // would not be a new entry.
        h.frames(2);
    }
    float fill() { return gp->Stonefiller->fillAmount(); }
};
}  // namespace

TEST(SandScriptWaterPoolTest, ActivationLoadsTheBucketAndEachDumpHandsDiggingBack) {
    DugLoad r;
    // No frame runs before the checks below, so the loading must happen within the activation
    // itself.
    r.model->setActive(true);  // the terrain tool shows the sand model
    EXPECT_FALSE(r.pool->sandpick);
    EXPECT_TRUE(r.pool->rendere->enabled());
    EXPECT_EQ(r.inBucket->transform().localScale().x, 1.f);
    EXPECT_EQ(*game::SliderHandler::number(9), 1.f);
    // Set by hand to the state of a tool in the ground, so that the dump has something to clear.
    TerrainTool::isTerrain = true;

    r.dump();
    EXPECT_TRUE(r.digging->enabled());  // digging goes on
    EXPECT_FALSE(*TerrainTool::isTerrain);
    EXPECT_FALSE(r.fake->activeSelf());
    EXPECT_TRUE(r.pool->rendere->enabled());  // left on after the first dump
    r.run(3.2);
    EXPECT_EQ(r.fill(), 0.5f);
    EXPECT_TRUE(r.pool->halfFill);
    EXPECT_FLOAT_EQ(r.load->transform().localScale().y, 4.f);
    EXPECT_FLOAT_EQ(r.load->transform().localScale().x, 1.f);  // (1, height + 4, 1)

    // Shown again because the first dump hid it; otherwise the check after the second dump would
    // pass without any work.
    r.fake->setActive(true);
    r.pool->SandPickup();  // the tool filled the bucket again
    r.dump();
    EXPECT_FALSE(r.fake->activeSelf());
    // Starting from 0.5, the second load fills the bar in about 1 s, well before the height
    // animation would matter here.
    r.run(1.1);
    EXPECT_TRUE(r.pool->completeFill);
    EXPECT_EQ(r.completions(), 1);
}

TEST(SandScriptWaterPoolTest, HidingPutsTheSandModelAway) {
    DugLoad r;
    r.model->setActive(true);
    // The model and the bucket's sand renderer are separate objects, so hiding one does not hide
    // the other and both are checked.
    r.pool->hideThis();
    EXPECT_FALSE(r.model->activeSelf());
    EXPECT_FALSE(r.pool->rendere->enabled());
}
