// The texture scrollers of the cranes: ChainHandler and AnimationOffSet.
#include <gtest/gtest.h>

#include "machines/AnimationOffSet.h"
#include "machines/ChainHandler.h"
#include "platform/packages/VehicleController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/testing/Harness.h"
#include "platform/time/Time.h"

using namespace game;

// The expected offset of 1 comes from 2 s at 0.5 per second. Only x scrolls, so y has to stay
// exactly 0.
TEST(CraneScrollerTest, OffsetIsTimeTimesRate) {
    plat::testing::Harness h;
    auto& s = h.spawn<AnimationOffSet>("Belt", [](AnimationOffSet& a) { a.object().add<plat::MeshRenderer>(); });
    h.runFor(2);
    // 2 s since start at 0.5 per second.
    auto off = s.object().get<plat::MeshRenderer>()->material().textureOffset("_MainTex");
    EXPECT_NEAR(off.x, 1.f, 1e-5f);
    EXPECT_EQ(off.y, 0.f);
}

TEST(CraneScrollerTest, ChainScrollsWithTheVehicleSpeed) {
    plat::testing::Harness h;
    auto& car = h.object("Car");
    auto& rb = car.add<plat::RigidBody>();
    // Nothing lies under the car, so with gravity on it would fall and its velocity would no
    // longer be the 5 m/s set below.
    rb.setGravity(false);
    car.add<plat::BoxCollider>();
    auto& vc = car.add<plat::VehicleController>();
    vc.setEnabled(false);  // coasting: nothing drives or brakes the body
    auto& chain = h.spawn<ChainHandler>("Chain", [&](ChainHandler& c) {
        c.object().add<plat::MeshRenderer>();
        c.cantroller = vc;
        c.scrollSpeedmove = 0.25f;
    });
    h.frames(1);
    rb.setVelocity({0, 0, 5});  // 18 km/h
    h.runFor(1);
    float t = plat::Time::sinceStart();
    auto off = chain.meshrenderer->material().textureOffset("_MainTex");
    // The offset is the whole time since start times the present speed, not a sum over frames. At
    // 18 km/h and 0.25 it is 4.5 for each second of t, and t includes the frame in which the car
    // still stood.
    EXPECT_NEAR(off.x, t * vc.speed() * 0.25f, 1e-3f);
    EXPECT_NEAR(vc.speed(), 18.f, 0.05f);
}
