#include "camera/HoodCamera.h"

#include <gtest/gtest.h>

#include "platform/physics/RigidBody.h"
#include "platform/testing/Harness.h"
#include "play/GamePlayScript.h"

using namespace game;
using namespace plat;

namespace {

// Stands in for the vehicle camera rig's two hood-view values.
struct FakeRig : Component {
    float orbitYaw = 33.f;
    bool allowOrbitInHood = false;
    std::string typeName() const override { return "FakeRig"; }
};

struct HoodScene {
    plat::testing::Harness h;
    SceneObject& carCam = h.object("CarCam");
    FakeRig& rig = carCam.add<FakeRig>();
    HoodCamera& hood = h.spawn<HoodCamera>("HoodAnchor");

    HoodScene() {
        // A level controller that never starts: only its CarCam reference is read.
        auto& level = h.object("Level");
        level.setActive(false);
        auto& gps = level.add<GamePlayScript>();
        gps.CarCam = Ref<SceneObject>(carCam);
        GamePlayScript::instance = Keep<GamePlayScript>(gps);
        HoodCamera::findRig = [](SceneObject& o) {
            FakeRig* r = o.get<FakeRig>();
            return r ? HoodCamera::RigValues{&r->orbitYaw, &r->allowOrbitInHood} : HoodCamera::RigValues{};
        };
    }
};

TEST(HoodCameraOrbit, WritesTheFlagAndTheYawOnlyWhenAsked) {
    struct Case {
        bool rotateOrbit, useOrbit;
        float yawAfter;
    };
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
        EXPECT_FALSE(s.rig.allowOrbitInHood);
    }
    {
        HoodScene s;
        GamePlayScript::instance = Keep<GamePlayScript>();
        s.hood.CheckIfOrbit();
        EXPECT_FALSE(s.rig.allowOrbitInHood);
    }
}

TEST(HoodCameraShake, InterpolationOffForOnePhysicsStep) {
    plat::testing::Harness h;
    auto& hood = h.spawn<HoodCamera>("HoodAnchor", [](HoodCamera& c) {
        c.object().add<RigidBody>().setInterpolation(Interpolation::Interpolate);
    });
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
    h.frames(2);
}

}  // namespace
