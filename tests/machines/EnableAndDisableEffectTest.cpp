// The effect switches of the road route: EnableAndDisableEffect, EnanleDustEffect,
// SandParticleScript and the chute's ConcretePour.
#include "machines/EnableAndDisableEffect.h"

#include <gtest/gtest.h>

#include "EarthworksRig.h"
#include "machines/ConcretePour.h"
#include "machines/EnanleDustEffect.h"
#include "machines/SandParticleScript.h"
#include "platform/packages/VehicleController.h"
#include "terrain/TerrainTool.h"

using namespace game;
using game::testing::EarthworksRig;

namespace {
// A machine body (kinematic, a trigger volume) carrying the effect switches.
struct Route : EarthworksRig {
    plat::SceneObject* machine = nullptr;
    plat::SceneObject *shown = nullptr, *working = nullptr, *dust = nullptr, *pour = nullptr;
    plat::VehicleController* vehicle = nullptr;
    // The machine comes from tool() inactive and is switched on only after its three scripts have
    // their objects, so none of them runs with an unset reference. The last frame lets them start
    // while the machine is still parked 50 units from the zone.
    Route() {
        zone("EffectZone", "StratEffect", {0, 0, 0});
        shown = &h.object("Shown");
        working = &h.object("Working");
        working->setActive(false);
        dust = &h.object("Dust");
        dust->setActive(false);
        pour = &h.object("Pour");
        pour->setActive(false);
        machine = &tool("Machine", "Player");
        vehicle = &machine->add<plat::VehicleController>();
        auto& e = machine->add<EnableAndDisableEffect>();
        e.objectEnable = *shown;
        e.particle = *working;
        machine->add<EnanleDustEffect>().objectEnable = *dust;
        machine->add<ConcretePour>().objectEnable = *pour;
        machine->setActive(true);
        h.frames(1);
    }
    // The body is placed through its transform, so the frames after the move are what let physics
    // find the overlap and the scripts react to it.
    void enter() {
        machine->transform().setPosition({0, 0, 0});
        h.frames(2);
    }
    void leave() {
        machine->transform().setPosition(away());
        h.frames(2);
    }
};
}  // namespace

TEST(EnableAndDisableEffectTest, WorkingEffectsFollowTheZoneAndTheVehicleSpeed) {
    Route r;
    r.enter();
    EXPECT_TRUE(r.working->activeSelf());
    EXPECT_TRUE(r.shown->activeSelf());  // the vehicle stands: at most 1 km/h
    EXPECT_TRUE(r.dust->activeSelf());
    // The test drives the speed through the rigid body, and a kinematic body is not moved by a
    // velocity. Gravity is off so that the machine does not drop out of the zone.
    auto& body = *r.machine->get<plat::RigidBody>();  // rolling through at 0.5 m/s (1.8 km/h)
    body.setKinematic(false);
    body.setGravity(false);
    r.h.frames(1);  // dynamic from the next step
    body.setVelocity({0.5f, 0, 0});
    // At 0.5 m/s three frames carry the machine only a few centimetres, so it is still well inside
    // the 2-unit zone and only its speed has changed.
    r.h.frames(3);
    EXPECT_FALSE(r.shown->activeSelf());
    EXPECT_TRUE(r.working->activeSelf());
    // Kinematic again, so that leave() places the body by hand and no leftover velocity moves it.
    body.setKinematic(true);
    r.leave();
    EXPECT_FALSE(r.working->activeSelf());
    EXPECT_TRUE(r.shown->activeSelf());
    EXPECT_FALSE(r.dust->activeSelf());
    EXPECT_FALSE(r.pour->activeSelf());  // no slot: no pour
}

TEST(EnableAndDisableEffectTest, TheChutePoursOnlyOverAnActiveSlot) {
    Route r;
    // The slot stands 20 units from the effect zone, so the two volumes never act on the machine
    // together.
    auto& slot = r.zone("Slot", "barPos", {20, 0, 0});
    r.machine->transform().setPosition({20, 0, 0});
    r.h.frames(2);
    EXPECT_TRUE(r.pour->activeSelf());
    slot.setActive(false);  // a slot gone ends its callbacks without a leave: the pour stays
    r.h.frames(2);
    EXPECT_TRUE(r.pour->activeSelf());
    // The machine still stands in the slot, so switching it on again renews the overlap, and the
    // following leave() is a real exit that ends the pour.
    slot.setActive(true);
    r.h.frames(2);
    r.leave();
    EXPECT_FALSE(r.pour->activeSelf());
}

TEST(EnableAndDisableEffectTest, SandParticlesPlayOnlyWhileATerrainToolTouchesTheTerrain) {
    EarthworksRig r;
    auto& heap = r.zone("Heap", "Untagged", {0, 0, 0});
    heap.setActive(false);
    auto& ps = heap.add<plat::ParticleSystem>();
    ps.playOnEnable = false;
    heap.add<SandParticleScript>().Checktag = "bucket";
    heap.setActive(true);
    auto& bucket = r.tool("Bucket", "bucket");
    bucket.setActive(true);
    r.h.frames(1);
    bucket.transform().setPosition({0, 0, 0});
    r.h.frames(2);
    EXPECT_FALSE(ps.isPlaying());  // no tool on the terrain
    // The bucket goes out first so that its return is a new contact, now with the terrain flag
    // set.
    bucket.transform().setPosition(r.away());
    r.h.frames(2);
    // The flag belongs to the class, so the test needs no terrain tool in the scene. The check
    // above relies on it still being false.
    TerrainTool::isTerrain = true;
    bucket.transform().setPosition({0, 0, 0});
    r.h.frames(2);
    EXPECT_TRUE(ps.isPlaying());
}
