/*
 * Drags a bucket-tagged trigger at a constant speed along a long spot and checks how the fill bar,
 * trail, spray and completion respond. Spreading assembles the scene while the spot is inactive,
 * so the script wakes with its references already set, and then gives the body its velocity. After
 * that the tests only let time pass or reposition the body, and read the outcome from the script,
 * the HUD bar and the world.
 */
#include "machines/MudScript.h"

#include <gtest/gtest.h>

#include "EarthworksRig.h"
#include "platform/data/Assets.h"
#include "platform/data/SceneLoader.h"
#include "platform/world/World.h"

using game::MudScript;
using game::testing::EarthworksRig;

namespace {
// A long spreading spot and a machine whose bucket is dragged along it at a set speed.
struct Spreading : EarthworksRig {
    std::shared_ptr<plat::Assets> lib = plat::Assets::create(GB_SOURCE_ASSETS);
    MudScript* mud = nullptr;
    plat::RigidBody* body = nullptr;
    plat::ParticleSystem* spray = nullptr;

    explicit Spreading(float speed) {
        plat::Assets::setCurrent(lib);
        plat::SceneLoader::install(lib);
        spray = &particles("Spray");
        auto& spot = zone("Spot", "Untagged", {0, 0, 0}, {200, 1, 4});
        spot.setActive(false);
        mud = &spot.add<MudScript>();
        mud->trailObj = plat::Template(lib, "prefabs/effects/concrete-trail.json");
        mud->particles = *spray;
        auto& machine = h.object("Machine");
        // The machine starts 80 units left of the spot's centre. At 2 units a second, 40 s of
        // running brings it to x 0, so it is still on the 200-unit spot when the bar fills.
        machine.transform().setPosition({-80, 0.5f, 0});
        body = &machine.add<plat::RigidBody>();
        body->setGravity(false);
        auto& bucket = h.object("Bucket", &machine.transform());
        bucket.setTag("bucket");
        bucket.add<plat::BoxCollider>().setTrigger(true);
        mud->rb = *body;
        spot.setActive(true);
        body->setVelocity({speed, 0, 0});
    }
    float fill() { return gp->Stonefiller->fillAmount(); }
};
}  // namespace

TEST(MudScriptTest, ADraggedBucketFillsTheBarByAFixedStepAndCompletesOnce) {
    Spreading r(2.f);
    r.run(20);
    // 0.0004 per physics step in motion (64 steps a second), give or take the entry step.
    EXPECT_NEAR(r.fill(), 20 * 64 * 0.0004f, 2 * 0.0004f);
    ASSERT_TRUE(r.mud->trail);
    EXPECT_TRUE(r.mud->trail->emitting);
    EXPECT_NEAR(r.mud->trail->transform().position().y, 0.03f, 1e-4f);
    EXPECT_TRUE(r.spray->isPlaying());
    EXPECT_EQ(r.completions(), 0);
    // 2500 steps take about 39 s at 64 steps a second, so the second run passes the full mark with
    // some 60 steps to spare. Those extra steps must neither push the bar over 1 nor complete the
    // level again.
    r.run(20);  // 2500 steps in motion fill the bar
    EXPECT_EQ(r.fill(), 1.f);
    EXPECT_TRUE(r.mud->complete);
    EXPECT_EQ(r.completions(), 1);
}

TEST(MudScriptTest, ASlowMachineSpreadsNothingAndLeavingStopsTheTrail) {
    Spreading r(0.5f);
    r.run(4);
    EXPECT_EQ(r.fill(), 0.f);
    // Contact alone starts the trail; only the filling depends on speed.
    EXPECT_TRUE(r.mud->trail->emitting);
    r.body->transform().setPosition({0, 20, 0});  // lifted off the spot
    r.h.frames(2);
    EXPECT_FALSE(r.mud->trail->emitting);
    EXPECT_FALSE(r.spray->isPlaying());
    // The first trail's address is kept only for comparison. The world holds two trails at the
    // end, so leaving the spot stops the old one without removing it.
    plat::TrailRenderer* first = r.mud->trail.tryGet();
    r.body->transform().setPosition({0, 0.5f, 0});  // back on: a new trail
    r.h.frames(2);
    EXPECT_NE(r.mud->trail.tryGet(), first);
    EXPECT_EQ(r.h.world().findAll<plat::TrailRenderer>().size(), 2u);
}
