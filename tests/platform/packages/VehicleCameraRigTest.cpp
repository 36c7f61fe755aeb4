#include "platform/packages/VehicleCameraRig.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/packages/HoodViewListener.h"
#include "platform/render/Camera.h"
#include "platform/testing/Harness.h"
#include "platform/world/Transform.h"

using namespace plat;

namespace {

// Records the hood-view calls and what the camera looked like at the first one.
class HoodProbe : public Behaviour, public HoodViewListener {
public:
    std::string* calls = nullptr;
    Transform* cam = nullptr;
    Vec3 camLocalAtFix{9, 9, 9};
    void fixShake() override {
        *calls += "fix ";
        camLocalAtFix = cam->localPosition();
    }
    void checkIfOrbit() override { *calls += "orbit "; }
};

struct Rig {
    plat::testing::Harness h;
    SceneObject& car = h.object("Car");
    SceneObject& cam = h.object("Cam");
    VehicleCameraRig* rig = nullptr;
    Rig() {
        cam.setTag("MainCamera");
        cam.add<Camera>();
        rig = &h.spawn<VehicleCameraRig>("CarCam", [this](VehicleCameraRig& r) {
            r.target = Ref<Transform>(car.transform());
            r.chaseDistance = 6;
            r.chaseHeight = 2;
        });
    }
};

}  // namespace

TEST(VehicleCameraRig, FollowsAtItsChaseDistanceAndCirclesWhileRotating) {
    Rig r;
    r.car.transform().setPosition({10, 0, 20});
    r.h.runFor(3);
    // Behind a car facing +z: 6 m towards -z, 2 m up.
    Vec3 p = r.cam.transform().position();
    EXPECT_NEAR(p.x, 10, 0.01f);
    EXPECT_NEAR(p.y, 2, 0.01f);
    EXPECT_NEAR(p.z, 14, 0.01f);

    // Extra yaw 90 switched on: the view turns to the car's left side (behind a car turned to +x is -x).
    r.rig->extraYaw = 90;
    r.rig->useExtraYaw = true;
    r.h.runFor(3);
    p = r.cam.transform().position();
    EXPECT_NEAR(p.x, 4, 0.05f);
    EXPECT_NEAR(p.z, 20, 0.05f);

    // Rotating at 20 degrees per second: 4.5 s turn the view by another 90 degrees, to the car's front.
    r.rig->useExtraYaw = false;
    VehicleCameraRig::rotating = true;
    r.h.runFor(4.5);
    EXPECT_NEAR(r.rig->orbitYaw, 90.f, 1e-3f);
    p = r.cam.transform().position();
    EXPECT_NEAR(Vec3::distance({p.x, 0, p.z}, {10, 0, 20}), 6.f, 0.1f);
    EXPECT_NEAR(p.x, 4, 0.6f);  // eases behind its place by a few degrees
}

TEST(VehicleCameraRig, HoodViewParentsTheCameraThenCallsFixShakeBeforeCheckIfOrbit) {
    Rig r;
    std::string calls;
    auto& anchor = r.h.object("Hood", &r.car.transform());
    anchor.transform().setLocalPosition({0, 1.2f, 1.5f});
    auto& probe = anchor.add<HoodProbe>();
    probe.calls = &calls;
    probe.cam = &r.cam.transform();
    r.rig->hoodAnchor = Ref<Transform>(anchor.transform());
    r.h.frames(2);

    r.rig->ChangeView();
    EXPECT_EQ(calls, "fix orbit ");
    EXPECT_EQ(probe.camLocalAtFix, Vec3::zero());
    EXPECT_EQ(r.cam.transform().parent(), &anchor.transform());
    EXPECT_FLOAT_EQ(r.cam.get<Camera>()->fieldOfView, 70.f);
    r.car.transform().setPosition({0, 0, 5});
    r.h.frames(1);
    EXPECT_NEAR(r.cam.transform().position().z, 6.5f, 1e-4f);

    r.rig->ChangeView();
    EXPECT_FALSE(r.rig->inHoodView());
    EXPECT_EQ(r.cam.transform().parent(), nullptr);
    EXPECT_FLOAT_EQ(r.cam.get<Camera>()->fieldOfView, 60.f);
}
