/*
 * Swings a full bucket through the skip's trigger volume and checks both sides of the hand-over.
 * On the skip's side the load count and the heap grow; on the bucket's side the sand disappears
 * and the digging tool is enabled again. The fixture wires the sand model by hand, fillBucket()
 * puts it into the state a finished dig leaves, and swingThrough() carries an object in and out of
 * the volume.
 */
#include "frontend/FreeModeSkip.h"

#include <gtest/gtest.h>

#include "../machines/EarthworksRig.h"
#include "machines/SandScriptWaterPool.h"
#include "machines/SliderHandler.h"
#include "terrain/TerrainTool.h"

using game::FreeModeSkip;
using game::SandScriptWaterPool;
using game::TerrainTool;
using game::testing::EarthworksRig;

namespace {
// The skip's volume at x 10 with its heap, and a dig's sand model (inactive
// until the tool fills the bucket) with the tool it hands digging back to.
struct Skip : EarthworksRig {
    FreeModeSkip* skip = nullptr;
    plat::SceneObject *heap = nullptr, *model = nullptr, *fake = nullptr, *arrow = nullptr;
    SandScriptWaterPool* pool = nullptr;
    plat::Behaviour* digging = nullptr;
    Skip() {
        heap = &h.object("Heap");
        // Flat at first, so the height after n loads is simply n x HeapStep until HeapMax caps it.
        heap->transform().setLocalScale({1, 0, 1});
        skip = &zone("Mouth", "Untagged", {10, 0, 0}).add<FreeModeSkip>();
        skip->Heap = heap->transform();
        skip->HeapStep = 0.3f;
        skip->HeapMax = 1.f;
        fake = &h.object("FakeSand");
        auto& inBucket = h.object("Sand");
        auto& toolObj = h.object("Bucket");
        // The tool's object stays inactive, as the tests need only the enabled flag of the
        // component on it.
        toolObj.setActive(false);
        digging = &toolObj.add<TerrainTool>();
        model = &tool("SandModel", "Untagged");
        pool = &model->add<SandScriptWaterPool>();
        pool->sandParticles = particles("Pour");
        pool->SandObject = *heap;
        pool->sandrendrer = inBucket;
        pool->rendere = inBucket.add<plat::MeshRenderer>();
        pool->Arrow1 = h.object("Arrow1");
        arrow = &h.object("Arrow2");
        pool->Arrow2 = *arrow;
        pool->fakesand = *fake;
        pool->terrainTool = *digging;
        h.frames(1);
    }
    // The tool filled the bucket: the sand model shows and digging stops.
    void fillBucket() {
        digging->setEnabled(false);
        fake->setActive(true);
        model->setActive(true);
        h.frames(1);
    }
    void swingThrough(plat::SceneObject& o) {
        // Into the volume at x 10, with frames for the touch to be noticed, then out again so that
        // the next swing is a new entry. fillBucket() must come first for a load to be carried.
        o.transform().setPosition({10, 0, 0});
        h.frames(2);
        o.transform().setPosition(away());
        h.frames(2);
    }
};
}  // namespace

TEST(FreeModeSkipTest, AFullBucketEmptiesIntoTheSkipAndDigsAgain) {
    Skip r;
    r.fillBucket();
    ASSERT_TRUE(r.arrow->activeSelf());  // the sand model points at the skip
    // Set beforehand, so that finding it false afterwards shows the emptying cleared it.
    TerrainTool::isTerrain = true;
    r.swingThrough(*r.model);
    EXPECT_EQ(r.skip->loads, 1);
    EXPECT_FALSE(r.model->activeSelf());
    EXPECT_FALSE(r.pool->rendere->enabled());
    EXPECT_FALSE(r.fake->activeSelf());
    EXPECT_FALSE(r.arrow->activeSelf());
    EXPECT_TRUE(r.digging->enabled());
    EXPECT_FALSE(*TerrainTool::isTerrain);
    EXPECT_EQ(*game::SliderHandler::number(9), -1.f);  // the bucket tips out
    EXPECT_FLOAT_EQ(r.heap->transform().localScale().y, 0.3f);
    // Nothing is counted towards a task and nothing completes.
    EXPECT_FALSE(r.pool->halfFill);
    EXPECT_EQ(r.completions(), 0);
}

TEST(FreeModeSkipTest, EveryLoadGrowsTheHeapUpToItsTopAndOtherBodiesPassUnnoticed) {
    Skip r;
    // This body carries no SandScriptWaterPool, so it brings no load although it crosses the same
    // volume.
    auto& bucket = r.tool("EmptyBucket", "bucket");
    bucket.setActive(true);
    r.swingThrough(bucket);
    EXPECT_EQ(r.skip->loads, 0);
    EXPECT_FLOAT_EQ(r.heap->transform().localScale().y, 0.f);
    // Three loads of 0.3 reach 0.9; the fourth would make 1.2 and is held at 1. The fifth leaves
    // the height alone but still counts, hence five loads below.
    const float heights[] = {0.3f, 0.6f, 0.9f, 1.f, 1.f};
    for (float want : heights) {
        r.fillBucket();
        r.swingThrough(*r.model);
        EXPECT_FLOAT_EQ(r.heap->transform().localScale().y, want);
    }
    EXPECT_EQ(r.skip->loads, 5);
    EXPECT_EQ(r.completions(), 0);
}
