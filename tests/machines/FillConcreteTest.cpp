/*
 * Parks a mixer on a drop spot and follows the task by the clock: the bar fills while the body
 * stays in the volume, a fade follows, then a timed pour reuses the same bar and the level
 * completes. Mixer builds the scene, and the tests move the body by hand and run the level for set
 * times between checks.
 */
#include "machines/FillConcrete.h"

#include <gtest/gtest.h>

#include "EarthworksRig.h"
#include "platform/packages/VehicleCameraRig.h"

using game::FillConcrete;
using game::testing::EarthworksRig;

namespace {
struct Mixer : EarthworksRig {
    FillConcrete* mixer = nullptr;
    plat::SceneObject *spot = nullptr, *body = nullptr, *pour = nullptr;
    plat::VehicleCameraRig* rig = nullptr;
    Mixer() {
        rig = &gp->CarCam->add<plat::VehicleCameraRig>();
        spot = &zone("DropSpot", "drop", {0, 0, 0});
        // The quarter turn differs from the mixer's own heading, so the yaw check can tell that
        // the body was aligned to the spot.
        spot->transform().setEulerAngles({0, 90, 0});
        pour = &h.object("Pour");
        pour->setActive(false);
        body = &tool("Mixer", "Player");
        mixer = &body->add<FillConcrete>();
        mixer->ConcreteParti = *pour;
        body->setActive(true);
        h.frames(1);
    }
    // Inside the 2-unit volume but off its centre, so a later x of 0 proves the snap.
    void driveIn() { body->transform().setPosition({0.5f, 0, 0.3f}); }
    float bar() { return gp->filler->fillAmount(); }
};
}  // namespace

TEST(FillConcreteTest, TheFullBarPoursOnTheSpotForSixSecondsThenCompletes) {
    Mixer r;
    EXPECT_FALSE(r.active("TruckControls"));
    r.driveIn();
    r.run(4.9);
    EXPECT_FALSE(r.mixer->isfill);
    r.run(0.3);  // 0.2 per second: full after 5 s
    EXPECT_TRUE(r.mixer->isfill);
    EXPECT_TRUE(r.active("FadePanel"));
    r.run(0.6);  // the pour starts 0.5 s after the fade
    EXPECT_FALSE(r.spot->activeSelf());
    EXPECT_FALSE(r.spot->get<plat::BoxCollider>()->enabled());
    EXPECT_TRUE(r.pour->activeSelf());
    EXPECT_TRUE(r.body->get<plat::RigidBody>()->kinematic());
    EXPECT_NEAR(r.body->transform().position().x, 0.f, 1e-5f);
    EXPECT_NEAR(r.body->transform().eulerAngles().y, 90.f, 1e-3f);
    EXPECT_EQ(r.rig->chaseDistance, 12.f);
    EXPECT_EQ(r.rig->chaseHeight, 4.f);
    EXPECT_LT(r.bar(), 0.2f);  // restarted as the pour's progress
    // About 5.3 s into the pour, which began near 5.5 s; the next 1.1 s passes its end.
    r.run(5);
    EXPECT_EQ(r.completions(), 0);
    EXPECT_TRUE(r.pour->activeSelf());  // restored only at the end of the 6 s
    r.run(1.1);
    EXPECT_EQ(r.completions(), 1);
    EXPECT_FALSE(r.pour->activeSelf());
    EXPECT_FALSE(r.body->get<plat::RigidBody>()->kinematic());
    EXPECT_EQ(r.bar(), 0.f);
}

TEST(FillConcreteTest, LeavingTheSpotDrainsTheBarAtTheSameRate) {
    Mixer r;
    r.driveIn();
    r.run(3);
    float high = r.bar();
    EXPECT_NEAR(high, 0.6f, 0.01f);
    r.body->transform().setPosition(r.away());
    r.run(1);
    // Three seconds in give 0.6, and one second out takes 0.2 back, leaving 0.4.
    EXPECT_NEAR(r.bar(), high - 0.2f, 0.01f);
    EXPECT_FALSE(r.mixer->isfill);
}
