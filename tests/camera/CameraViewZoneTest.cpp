#include "camera/CameraViewZone.h"

#include <gtest/gtest.h>

#include "platform/math/Mathf.h"
#include "platform/packages/VehicleCameraRig.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/testing/Harness.h"
#include "platform/time/Time.h"
#include "platform/world/Transform.h"

using namespace game;
using namespace plat;

namespace {

// The level's vehicle camera (rig and follow camera, the rig in charge), a
// pivot riding on the player's vehicle, and the view's volume ahead of it.
struct ViewZoneScene {
    plat::testing::Harness h;
    SceneObject& car = h.object("Car");
    SceneObject& pivot = h.object("Pivot", &car.transform());
    VehicleCameraRig* rig = nullptr;
    CameraFollow* follow = nullptr;
    CameraViewZone* zone = nullptr;

    explicit ViewZoneScene(CameraViewZone::View view) {
        car.setTag("Player");
        auto& body = car.add<RigidBody>();
        body.setKinematic(true);
        car.add<BoxCollider>();
        auto& cam = h.object("CarCam");
        cam.setActive(false);
        cam.add<Camera>();
        rig = &cam.add<VehicleCameraRig>();
        follow = &cam.add<CameraFollow>();
        follow->mode = CameraFollow::Mode::Fixed;
        cam.setActive(true);
        zone = &h.spawn<CameraViewZone>("Spot", [&](CameraViewZone& z) {
            z.view = view;
            z.pivot = Ref<SceneObject>(pivot);
            auto& box = z.object().add<BoxCollider>();
            box.size = {4, 4, 4};
            box.setTrigger(true);
            z.transform().setPosition({0, 0, 20});
        });
        h.frames(2);
    }
    void driveIn() {
        car.transform().setPosition({0, 0, 20});
        h.frames(2);
    }
    float pivotYaw() { return M::signedAngle(pivot.transform().localEulerAngles().y); }
};

}  // namespace

TEST(CameraViewZoneTest, ParkingViewTakesTheCameraFromTheRigForSevenSecondsThenHandsItBack) {
    ViewZoneScene s(CameraViewZone::View::Parking);
    EXPECT_TRUE(s.rig->enabled());
    s.driveIn();
    EXPECT_FALSE(s.rig->enabled());
    EXPECT_EQ(s.follow->mode, CameraFollow::Mode::SmoothFollow);
    EXPECT_EQ(s.follow->target.tryGet(), &s.pivot);
    EXPECT_NEAR(s.pivotYaw(), 90.f, 1e-3f);  // the side view
    EXPECT_TRUE(s.follow->rotateCamSlomo);

    // The spot goes (as a parked spot does): the view still ends on time.
    s.zone->object().setActive(false);
    s.h.runFor(6.9);
    EXPECT_FALSE(s.rig->enabled());
    s.h.runFor(0.2);
    EXPECT_NEAR(s.pivotYaw(), 0.f, 1e-3f);
    EXPECT_EQ(s.follow->mode, CameraFollow::Mode::Fixed);
    EXPECT_TRUE(s.rig->enabled());
}

TEST(CameraViewZoneTest, SlowMotionViewPlaysOnceAndPutsTheTimeScaleBack) {
    ViewZoneScene s(CameraViewZone::View::SlowMotion);
    s.driveIn();
    EXPECT_FLOAT_EQ(Time::scale(), 0.4f);
    EXPECT_NEAR(std::abs(s.pivotYaw()), 90.f, 1e-3f);
    s.h.runFor(4.0);  // 1.3 s of simulation time: 1 s at 0.4, then 0.3 s
    EXPECT_FLOAT_EQ(Time::scale(), 1.f);
    EXPECT_EQ(s.follow->mode, CameraFollow::Mode::Fixed);
    EXPECT_TRUE(s.rig->enabled());
    // Driving out and in again plays nothing more.
    s.car.transform().setPosition({0, 0, 0});
    s.h.frames(2);
    s.driveIn();
    EXPECT_FLOAT_EQ(Time::scale(), 1.f);
    EXPECT_TRUE(s.rig->enabled());
}
