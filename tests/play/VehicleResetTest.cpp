/*
 * Moves a vehicle away from its start and checks that ResetVehicle returns it there at rest,
 * unless its body has been made kinematic, in which case it keeps its place.
 */
#include "play/VehicleReset.h"

#include <gtest/gtest.h>

#include "platform/packages/VehicleController.h"
#include "platform/physics/RigidBody.h"
#include "platform/testing/Harness.h"

using namespace game;
using namespace plat;
using plat::testing::Harness;

namespace {
struct Rig {
    Harness h;
    VehicleController* car = nullptr;
    RigidBody* body = nullptr;
    VehicleReset* reset = nullptr;

    Rig() {
        auto& o = h.object("Car");
        o.transform().setPosition({3, 1, -20});
        body = &o.add<RigidBody>();
        car = &o.add<VehicleController>();
        reset = &h.object("ResetBtn").add<VehicleReset>();
        // The start position is the one the car has in this frame, so the car must be placed
        // before it runs and moved only afterwards.
        h.frames(1);
    }
};
}  // namespace

TEST(VehicleResetTest, AStuckVehicleGoesBackToWhereTheLevelStartedIt) {
    Rig r;
    r.body->setPosition({40, 3, 12});  // wedged somewhere off the road
    r.body->setVelocity({0, 0, 5});
    r.reset->ResetVehicle();
    EXPECT_LT((r.body->position() - Vec3{3, 1, -20}).length(), 0.01f);  // as it stood in its first frame
    // The speed of 5 has to go too, or the car would roll off again from its start.
    EXPECT_LT(r.body->velocity().length(), 1e-4f);
}

TEST(VehicleResetTest, AVehicleSetDownByItsTaskStaysPut) {
    Rig r;
    r.body->setPosition({10, 0, 10});
    r.body->setKinematic(true);  // parked on its spot
    r.reset->ResetVehicle();
    EXPECT_LT((r.body->position() - Vec3{10, 0, 10}).length(), 1e-4f);
}
