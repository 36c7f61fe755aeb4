/*
 * Exercises how HoodCamera passes its orbit settings to the level's VehicleCameraRig and how it
 * suspends a body's interpolation for one physics step. CheckIfOrbit finds the rig through
 * GamePlayScript::instance and its CarCam reference, so the scene sets up that static pointer as
 * well as the objects. FixShake runs as a routine on the RigidBody beside the component. One test
 * enters the rig's hood view to show that the rig itself calls both.
 */
#include "camera/HoodCamera.h"

#include <gtest/gtest.h>

#include "platform/packages/VehicleCameraRig.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/testing/Harness.h"
#include "play/GamePlayScript.h"

using namespace game;
using namespace plat;

namespace {

// The level's camera object with its rig, a level controller pointing at it,
// and a hood anchor with a body.
struct HoodScene {
    plat::testing::Harness h;
    SceneObject& carCam = h.object("CarCam");
    // Members are initialised in declaration order, so carCam has to stand before rig, whose
    // initialiser adds components to it. A yaw still at 33 later means that CheckIfOrbit did not
    // write it.
    VehicleCameraRig& rig = [this]() -> VehicleCameraRig& {
        carCam.add<Camera>();
        auto& r = carCam.add<VehicleCameraRig>();
        r.orbitYaw = 33.f;
        r.allowOrbitInHood = false;
        return r;
    }();
    HoodCamera& hood = h.spawn<HoodCamera>(
        "HoodAnchor", [](HoodCamera& c) { c.object().add<RigidBody>().setInterpolation(Interpolation::Interpolate); });

    HoodScene() {
        // A level controller that never starts: only its CarCam reference is read.
        auto& level = h.object("Level");
        level.setActive(false);
        auto& gps = level.add<GamePlayScript>();
        gps.CarCam = Ref<SceneObject>(carCam);
        GamePlayScript::instance = Keep<GamePlayScript>(gps);
    }
};

TEST(HoodCameraOrbit, WritesTheFlagAndTheYawOnlyWhenAsked) {
    struct Case {
        bool rotateOrbit, useOrbit;
        float yawAfter;
    };
    // The last case separates the two settings: the yaw is written because RotateOrbit is true,
    // even though useOrbit is false. The flag is copied from useOrbit in all three.
    for (Case c : {Case{false, true, 33.f}, Case{true, true, -120.f}, Case{true, false, -120.f}}) {
        SCOPED_TRACE(c.rotateOrbit);
        HoodScene s;
        s.hood.RotateOrbit = c.rotateOrbit;
        s.hood.useOrbit = c.useOrbit;
        s.hood.OrbitVal = -120.f;
        s.hood.CheckIfOrbit();
        EXPECT_FLOAT_EQ(s.rig.orbitYaw, c.yawAfter);
        EXPECT_EQ(s.rig.allowOrbitInHood, c.useOrbit);
    }
}

TEST(HoodCameraOrbit, QuietWithoutLevelCarCamOrRig) {
    {
        HoodScene s;
        s.hood.RotateOrbit = true;
        (*GamePlayScript::instance)->CarCam = Ref<SceneObject>(s.h.object("BareCam"));
        s.hood.CheckIfOrbit();  // no rig on CarCam
        EXPECT_FLOAT_EQ(s.rig.orbitYaw, 33.f);
    }
    {
        HoodScene s;
        (*GamePlayScript::instance)->CarCam = nullptr;
        s.hood.CheckIfOrbit();
        // useOrbit is true unless a test changes it, so a flag still false shows that nothing was
        // written.
        EXPECT_FALSE(s.rig.allowOrbitInHood);
    }
    {
        HoodScene s;
        GamePlayScript::instance = Keep<GamePlayScript>();
        s.hood.CheckIfOrbit();
        EXPECT_FALSE(s.rig.allowOrbitInHood);
    }
}

TEST(HoodCameraOrbit, TheRigsHoodViewCallsBothInOrder) {
    HoodScene s;
    s.hood.RotateOrbit = true;
    s.hood.OrbitVal = 180.f;
    RigidBody& body = *s.hood.object().get<RigidBody>();
    s.rig.enterHoodView(s.hood.transform());
    EXPECT_TRUE(s.rig.inHoodView());
    EXPECT_FLOAT_EQ(s.rig.orbitYaw, 180.f);
    EXPECT_TRUE(s.rig.allowOrbitInHood);
    EXPECT_EQ(s.carCam.transform().parent(), &s.hood.transform());
    // Entering the view only starts the routine. Interpolation goes off with the first physics
    // step and comes back with the second.
    EXPECT_EQ(body.interpolation(), Interpolation::Interpolate);
    s.h.frames(1);
    EXPECT_EQ(body.interpolation(), Interpolation::None);
    s.h.frames(1);
    EXPECT_EQ(body.interpolation(), Interpolation::Interpolate);
}

TEST(HoodCameraShake, InterpolationOffForOnePhysicsStep) {
    plat::testing::Harness h;
    auto& hood = h.spawn<HoodCamera>(
        "HoodAnchor", [](HoodCamera& c) { c.object().add<RigidBody>().setInterpolation(Interpolation::Interpolate); });
    RigidBody& body = *hood.object().get<RigidBody>();
    hood.FixShake();
    EXPECT_EQ(body.interpolation(), Interpolation::Interpolate);
    h.frames(1);  // one physics step
    EXPECT_EQ(body.interpolation(), Interpolation::None);
    h.frames(1);
    EXPECT_EQ(body.interpolation(), Interpolation::Interpolate);
    EXPECT_EQ(hood.runningRoutines(), 0);
}

TEST(HoodCameraShake, NoBodyNoRoutine) {
    plat::testing::Harness h;
    auto& hood = h.spawn<HoodCamera>("HoodAnchor");
    hood.FixShake();
    EXPECT_EQ(hood.runningRoutines(), 0);
    // Running on would bring out a delayed use of the missing body.
    h.frames(2);
}

}  // namespace
