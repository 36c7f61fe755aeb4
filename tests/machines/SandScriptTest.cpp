/*
 * Moves a bucket volume between a sand heap at x 0 and a truck body at x 10 and checks what each
 * visit does to the fill bar, the sand meshes, the arrows and slider number 9. The fixture builds
 * the scene, and its scoop and dump jump the bucket into a volume and back out, so the next visit
 * counts as a new entry. Flags flip on entry, while the bar and the mesh sizes are animated, so
 * the tests let time run before reading them. The last test leaves the sand aside and follows the
 * call that swaps the truck stage for the road stage.
 */
#include "machines/SandScript.h"

#include <gtest/gtest.h>

#include "EarthworksRig.h"
#include "machines/RoadMakerLevel.h"
#include "machines/SliderHandler.h"
#include "play/ObjectivePanelScript.h"

using game::SandScript;
using game::testing::EarthworksRig;

namespace {
// The bucket volume with its SandScript, a heap and the truck body apart from each other.
struct Loading : EarthworksRig {
    plat::SceneObject* bucket = nullptr;
    SandScript* sand = nullptr;
    plat::SceneObject *heap = nullptr, *load = nullptr, *inBucket = nullptr;

    Loading() {
        zone("Heap", "sand", {0, 0, 0});
        zone("TruckBody", "truckbody", {10, 0, 0});
        heap = &h.object("HeapMesh");
        // The height of 1.6 is what a scoop lowers: one scoop takes 0.5 off, which gives the 1.1
        // the first test expects.
        heap->transform().setLocalScale({2.6f, 1.6f, 1.2f});
        load = &h.object("Load");
        // The load starts flat, so its height afterwards shows the growth alone: 1 after the first
        // dump and 2 after the second.
        load->transform().setLocalScale({3, 0, 2});
        inBucket = &h.object("BucketSand");
        inBucket->transform().setLocalScale({0, 0, 0});
        auto& mr = inBucket->add<plat::MeshRenderer>();
        auto& ps = particles("Pour");
        auto& a1 = h.object("Arrow1");
        auto& a2 = h.object("Arrow2");
        // Hidden at the start so that a scoop turning it on can be seen.
        a2.setActive(false);
        bucket = &tool("Bucket", "bucket");
        sand = &bucket->add<SandScript>();
        sand->GroundMeshObject = *heap;
        sand->SandObject = *load;
        sand->sandrendrer = *inBucket;
        sand->rendere = mr;
        sand->sandParticles = ps;
        sand->Arrow1 = a1;
        sand->Arrow2 = a2;
        // Activated last, once every reference is set, so the script does not start with empty
        // fields.
        bucket->setActive(true);
        h.frames(1);
    }
    void to(plat::Vec3 p) {
        bucket->transform().setPosition(p);
        // The jump passes through nothing on the way; the frames give the trigger volumes time to
        // report the entry or exit.
        h.frames(2);
    }
    void scoop() {
        to({0, 0, 0});
        to(away());
    }
    void dump() {
        to({10, 0, 0});
        to(away());
    }
    float fill() { return gp->Stonefiller->fillAmount(); }
};
}  // namespace

TEST(SandScriptTest, TwoLoadsFillTheTruckAndTheFirstLandsOnExactlyHalf) {
    Loading r;
    r.scoop();
    EXPECT_FALSE(r.sand->sandpick);
    EXPECT_TRUE(r.sand->rendere->enabled());
    EXPECT_EQ(*game::SliderHandler::number(9), 1.f);  // the bucket curls
    EXPECT_TRUE(r.h.at("Arrow2").activeSelf());
    r.run(3.5);
    EXPECT_FLOAT_EQ(r.heap->transform().localScale().y, 1.1f);
    EXPECT_FLOAT_EQ(r.inBucket->transform().localScale().x, 1.f);

    r.dump();
    EXPECT_EQ(*game::SliderHandler::number(9), -1.f);  // the bucket opens
    EXPECT_TRUE(r.sand->sandpick);
    EXPECT_FALSE(r.sand->rendere->enabled());
    r.run(2.1);
    // Compared exactly because the half mark hangs on the bar ending on 0.5; a bar that ends on
    // 0.6 does not set halfFill, as a later test shows.
    EXPECT_EQ(r.fill(), 0.5f);
    EXPECT_TRUE(r.sand->halfFill);
    EXPECT_EQ(r.text("objText"), "Fill Again...");
    r.run(1);  // the load has grown over its 3 s
    EXPECT_FLOAT_EQ(r.load->transform().localScale().y, 1.f);
    EXPECT_EQ(r.completions(), 0);

    r.scoop();
    r.dump();
    r.run(1.1);  // full after 1 s of the 2 s animation
    EXPECT_TRUE(r.sand->completeFill);
    EXPECT_EQ(r.completions(), 1);
    // The second animation still has about a second to go with the bar already full, and those
    // extra frames must not complete the level again.
    r.run(2);
    EXPECT_EQ(r.completions(), 1);
    EXPECT_FLOAT_EQ(r.load->transform().localScale().y, 2.f);
}

TEST(SandScriptTest, TheFirstDumpNeedsNoSandButTheSecondDoes) {
    Loading r;
    r.dump();  // empty bucket
    r.run(2.5);
    EXPECT_EQ(r.fill(), 0.5f);
    EXPECT_TRUE(r.sand->halfFill);
    r.dump();  // still empty: no second load
    r.run(2.5);
    EXPECT_EQ(r.fill(), 0.5f);
    EXPECT_FALSE(r.sand->completeFill);
}

TEST(SandScriptTest, ASecondEntryDuringTheFirstAnimationStartsAnotherFirstDump) {
    Loading r;
    r.scoop();
    r.to({10, 0, 0});
    r.run(1.0);  // halfway through the 2 s: the bar reads about 0.25
    r.to(r.away());
    // The second entry starts from this value rather than from 0 or 0.5, so it is kept for the
    // final sum: about 0.25 + 0.5 = 0.75.
    float reached = r.fill();
    EXPECT_NEAR(reached, 0.25f, 0.02f);
    r.to({10, 0, 0});
    r.run(4);
    // The first animation still ends on 0.5 (the half mark), the second runs on to its own end.
    EXPECT_TRUE(r.sand->halfFill);
    EXPECT_NEAR(r.fill(), reached + 0.5f, 1e-5f);
}

TEST(SandScriptTest, ATruckNotEmptyAtTheFirstDumpNeverReachesTheHalfMark) {
    Loading r;
    // A first dump adds 0.5 to whatever is there, so 0.1 ends on 0.6 and misses the half mark.
    r.gp->Stonefiller->setFillAmount(0.1f);
    r.scoop();
    r.dump();
    r.run(2.5);
    EXPECT_NEAR(r.fill(), 0.6f, 1e-5f);
    EXPECT_FALSE(r.sand->halfFill);
}

TEST(SandScriptTest, TheContinueControlOpensTheRoadStage) {
    Loading r;
    auto& stages = r.h.object("Stages");
    // Kept inactive until both stage references are assigned below.
    stages.setActive(false);
    auto& truckStage = r.h.object("TruckStage");
    auto& roadStage = r.h.object("RoadStage");
    roadStage.setActive(false);
    auto& level = stages.add<game::RoadMakerLevel>();
    level.TruckLevel = truckStage;
    level.RoadLevel = roadStage;
    stages.setActive(true);
    auto& panel = r.h.object("Objective");
    panel.setActive(false);
    auto& dial = r.h.object("Dial");
    dial.setActive(false);
    auto& obj = panel.add<game::ObjectivePanelScript>();
    obj.objectiveDial = dial;
    // The panel is never activated here, so the test fills in the shared instance itself.
    game::ObjectivePanelScript::instance = plat::Keep<game::ObjectivePanelScript>(obj);
    r.h.frames(1);
    // One call has to do both jobs: show the objective dial and exchange the stages.
    r.sand->activeNextLevel();
    EXPECT_TRUE(dial.activeSelf());
    EXPECT_TRUE(roadStage.activeSelf());
    EXPECT_FALSE(truckStage.activeSelf());
}
