/*
 * Drives a four-wheeled car built in code and checks how its inputs turn into motion and wheel
 * values. The Car fixture lays the ground, builds the body and wheels, adds the controller and
 * lets it settle. The tests then set inputs, step the harness and read the results. Brake and axis
 * sources are static members of the controller that call back into variables of the running test,
 * so those variables must live as long as frames are stepped.
 */
#include "platform/packages/VehicleController.h"

#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/testing/Harness.h"

using namespace plat;

namespace {

struct Car {
    plat::testing::Harness h;
    SceneObject* car = nullptr;
    VehicleController* ctrl = nullptr;
    bool brakeHeld = false;

    Car() {
        auto& g = h.object("Ground");
        g.transform().setPosition({0, -0.5f, 0});
        g.add<BoxCollider>().size = {400, 1, 400};
        car = &h.object("Car");
        car->transform().setPosition({0, 1, 0});
        auto& rb = car->add<RigidBody>();
        rb.setMass(800);
        car->add<BoxCollider>().size = {2, 0.6f, 4};
        for (auto [x, z] : {std::pair{-0.9f, 1.4f}, {0.9f, 1.4f}, {-0.9f, -1.4f}, {0.9f, -1.4f}}) {
            auto& w = h.object("Wheel", &car->transform());
            w.transform().setLocalPosition({x, 0, z});
            w.add<WheelCollider>();
        }
        ctrl = &car->add<VehicleController>();
        // The lambda holds this, so a Car must stay at its address: a copy would still brake on
        // the first one's flag.
        VehicleController::pressureBrake = std::function<bool()>([this] { return brakeHeld; });
        h.runFor(1);  // settle on the suspension
    }
};

}  // namespace

TEST(VehicleController, DrivesForwardOnThrottleAndStopsUnderThePressureBrake) {
    Car c;
    EXPECT_EQ(VehicleController::activePlayer(), c.ctrl);
    for (auto* w : c.ctrl->wheels()) EXPECT_TRUE(w->isGrounded());
    Vec3 start = c.car->transform().position();

    c.ctrl->throttle = 1;
    c.h.runFor(3);
    Vec3 moved = c.car->transform().position() - start;
    EXPECT_GT(moved.z, 10.f);
    EXPECT_LT(std::fabs(moved.x), 0.5f);
    float top = c.ctrl->speed();
    EXPECT_GT(top, 20.f);  // km/h

    // Off the throttle, brake held: each step keeps 1 - 2/64 of the velocity, so
    // 3 s (192 steps) leave (31/32)^192 = 0.2 % of it.
    c.ctrl->throttle = 0;
    c.brakeHeld = true;
    c.h.runFor(3);
    EXPECT_LT(c.ctrl->speed(), top * 0.01f);
    EXPECT_LT(c.ctrl->speed(), 1.f);
}

TEST(VehicleController, InputsFromFieldsHoldsAndAxesAreSummedAndClamped) {
    Car c;
    float vertical = 0.f;
    // An axis other than Vertical reads 0.5, so steer stays at 0.5 in each case and the front
    // wheels end at 0.5 x 30 = 15 degrees.
    VehicleController::axisSource =
        std::function<float(std::string_view)>([&](std::string_view a) { return a == "Vertical" ? vertical : 0.5f; });
    struct Case {
        float throttle;
        bool accelerate, reverse;
        float axis;
        float applied;
    };
    // Field, holds and axis add up before the clamp to -1..1: 0.5 + 1 gives 1.5 and is cut to 1,
    // as is 0.5 + 0.75 = 1.25, while both holds together give 1 - 1 = 0.
    for (auto k : {Case{0, false, false, 0.25f, 0.25f}, Case{0.5f, true, false, 0, 1}, Case{0, false, true, 0, -1},
                   Case{0.5f, false, false, 0.75f, 1}, Case{0, true, true, 0, 0}}) {
        c.ctrl->throttle = k.throttle;
        c.ctrl->setAccelerateHeld(k.accelerate);
        c.ctrl->setReverseHeld(k.reverse);
        vertical = k.axis;
        c.h.frames(1);
        EXPECT_FLOAT_EQ(c.ctrl->appliedThrottle(), k.applied);
        EXPECT_FLOAT_EQ(c.ctrl->appliedSteer(), 0.5f);
    }
    // Rear wheels drive, front wheels steer (30 degrees at full steer).
    for (auto* w : c.ctrl->wheels()) {
        bool front = w->transform().localPosition().z > 0;
        EXPECT_FLOAT_EQ(w->steerAngle, front ? 15.f : 0.f);
        EXPECT_FLOAT_EQ(w->motorTorque, 0.f);  // last case: both holds cancel
    }
    // No frame runs between this and the check, so disabling must straighten the wheels by itself.
    c.ctrl->setEnabled(false);
    for (auto* w : c.ctrl->wheels()) EXPECT_EQ(w->steerAngle, 0.f);
}

// Off the throttle a vehicle rolls on (it held 45 km/h to the end of a road)
// unless it has a coasting brake; the coasting brake never acts on throttle.
TEST(VehicleController, TheCoastingBrakeSlowsAVehicleOnlyWhileNothingIsHeld) {
    struct Case {
        float coastBrake;
        bool slowsDown;
    };
    for (auto k : {Case{0.f, false}, Case{0.2f, true}}) {
        // A new car for each case, so both start from rest and reach their top speed under the
        // same conditions.
        Car c;
        c.ctrl->coastBrake = k.coastBrake;
        c.ctrl->throttle = 1;
        c.h.runFor(3);
        float top = c.ctrl->speed();
        EXPECT_GT(top, 20.f) << "the coasting brake held the car back on throttle";
        c.ctrl->throttle = 0;
        c.h.runFor(2);
        if (k.slowsDown)
            EXPECT_LT(c.ctrl->speed(), top * 0.8f) << k.coastBrake;
        else
            EXPECT_GT(c.ctrl->speed(), top * 0.9f) << k.coastBrake;
    }
}
