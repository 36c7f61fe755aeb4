/*
 * Drives an OrbitalCamera with scripted input and checks its angles, zoom, easing, start-up and
 * shooting. Pointer and wheel input changes the wanted values x, y and distance, and the transform
 * then eases towards the pose they describe around the target. Input results are therefore read
 * from the fields, which show them at once, and the transform is read where the easing itself is
 * tested.
 */
#include "camera/OrbitalCamera.h"

#include <gtest/gtest.h>

#include "platform/input/InputSystem.h"
#include "platform/input/KeyCode.h"
#include "platform/input/ScriptedInput.h"
#include "platform/math/Mathf.h"
#include "platform/physics/RigidBody.h"
#include "platform/testing/Harness.h"
#include "platform/world/SceneObject.h"
#include "platform/world/Transform.h"
#include "platform/world/World.h"

using namespace game;
using namespace plat;

namespace {

// A centre at the origin and the orbit camera 2 units behind it.
struct Orbit {
    plat::testing::Harness h;
    SceneObject& centre = h.object("Centre");
    OrbitalCamera* cam = nullptr;

    template <class Configure>
    explicit Orbit(Configure configure) {
        cam = &h.spawn<OrbitalCamera>("Camera", [&](OrbitalCamera& c) {
            c.transform().setPosition({0, 0, -2});
            c.target = Ref<Transform>(centre.transform());
            // Runs last, so a test can override the position and target set above.
            configure(c);
        });
    }
    Orbit() : Orbit([](OrbitalCamera&) {}) {}
    ScriptedInput& input() { return InputSystem::of(h.world()).scripted(); }
};

}  // namespace

TEST(OrbitalCameraInput, PointerOrbitsOnlyWhileTheMoveButtonIsHeldUnlessInputIsFree) {
    for (bool useInput : {true, false}) {
        SCOPED_TRACE(useInput);
        Orbit o([&](OrbitalCamera& c) { c.UseInput = useInput; });
        o.h.frames(1);
        o.input().setAxis("Mouse X", 1);
        o.h.frames(2);
        // 15 x distance 5 x 0.02 = 1.5 degrees of yaw a frame.
        EXPECT_FLOAT_EQ(o.cam->x, useInput ? 0.f : 3.f);
        o.input().keyDown(KeyCode::Mouse1);
        o.h.frames(2);
        // Two more frames at 1.5 degrees: from 0 to 3 when the button was needed, from 3 to 6 when
        // it was not.
        EXPECT_FLOAT_EQ(o.cam->x, useInput ? 3.f : 6.f);
    }
}

TEST(OrbitalCameraInput, PitchStaysWithinItsLimits) {
    Orbit o([](OrbitalCamera& c) { c.UseInput = false; });
    o.h.frames(1);
    o.input().setAxis("Mouse Y", -1);  // 100 x 0.02 = 2 degrees down a frame
    o.h.frames(50);
    // Fifty frames would add up to 100 degrees, so the limit has cut in. The way back starts from
    // 80, not from 100, and takes 50 of the next 100 frames to reach -20.
    EXPECT_FLOAT_EQ(o.cam->y, 80.f);
    o.input().setAxis("Mouse Y", 1);
    o.h.frames(100);
    EXPECT_FLOAT_EQ(o.cam->y, -20.f);
}

TEST(OrbitalCameraZoom, SmartZoomScalesWithTheCubeOfTheDistanceAndStaysInItsRange) {
    struct Case {
        float start, wheel, expected;
    };
    // The camera is 2 from the centre: 0.1 x 2^3 x 0.2 = 0.16 in.
    for (Case c : {Case{3, 0.1f, 2.84f}, Case{3, -0.1f, 3.16f}, Case{3, 10, 1.1f}, Case{3, -10, 5}, Case{3, 0, 3}}) {
        SCOPED_TRACE(c.wheel);
        Orbit o([&](OrbitalCamera& cam) {
            cam.SmartZoom = true;
            cam.distance = c.start;
        });
        // Set before the first frame, because the step uses the camera's actual distance from the
        // centre, which is 2 only until the pose starts to ease.
        o.input().setAxis("Mouse ScrollWheel", c.wheel);
        o.h.frames(1);
        EXPECT_NEAR(o.cam->distance, c.expected, 1e-5f);
    }
}

TEST(OrbitalCameraZoom, PlainZoomStepsFivePerWheelStepWithinItsLimits) {
    Orbit o;
    o.input().setAxis("Mouse ScrollWheel", 0.5f);
    o.h.frames(1);
    EXPECT_FLOAT_EQ(o.cam->distance, 2.5f);
    o.h.frames(1);
    EXPECT_FLOAT_EQ(o.cam->distance, 0.5f);  // distanceMin
    // Each frame now adds 2 x 5 = 10: first 10.5, then 20.5, which is cut to 15.
    o.input().setAxis("Mouse ScrollWheel", -2);
    o.h.frames(2);
    EXPECT_FLOAT_EQ(o.cam->distance, 15.f);  // distanceMax
}

TEST(OrbitalCameraPose, EasesAFifthOfTheWayEachFrameInTheLatePhaseOrThePhysicsStep) {
    for (bool physics : {false, true}) {
        SCOPED_TRACE(physics);
        Orbit o([&](OrbitalCamera& c) {
            c.UsingRigidbody = physics;
            c.SmartZoom = true;  // the physics step always zooms plainly
        });
        o.h.frames(1);
        // From 2 behind to the wanted 5 behind: a fifth of the 3 units.
        EXPECT_NEAR(o.cam->transform().position().z, -2.6f, 1e-4f);
        o.input().setAxis("Mouse ScrollWheel", 0.1f);
        o.h.frames(1);
        // The plain step is 0.1 x 5 = 0.5. The smart step uses the eased distance of 2.6, not the
        // wanted 5: 0.1 x 17.576 x 0.2 = 0.35, leaving about 4.65.
        EXPECT_NEAR(o.cam->distance, physics ? 4.5f : 5.f - 0.1f * 2.6f * 2.6f * 2.6f * 0.2f, 1e-4f);
    }
}

TEST(OrbitalCameraStart, FindsOrMakesItsCentreAndStartsFromTheCamerasAngles) {
    {
        plat::testing::Harness h;
        // No target is set, so the camera looks for an object of this name, which has to exist
        // before the camera starts.
        auto& named = h.object("Center_Camera");
        auto& cam = h.spawn<OrbitalCamera>("Camera", [](OrbitalCamera& c) {
            c.transform().setEulerAngles({-10, 30, 0});  // tilted up: reads 350
        });
        h.frames(1);
        EXPECT_EQ(cam.target.tryGet(), &named.transform());
        EXPECT_NEAR(cam.x, 30.f, 1e-3f);
        EXPECT_NEAR(cam.y, -10.f, 1e-3f);  // not clamped from 350 to 80
    }
    {
        plat::testing::Harness h;
        // With neither a target nor a Center_Camera in the world, the camera has to make a centre
        // of its own.
        auto& cam = h.spawn<OrbitalCamera>("Camera");
        h.frames(1);
        SceneObject* made = h.world().findObject("CamCenter");
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(cam.target.tryGet(), &made->transform());
    }
}

TEST(OrbitalCameraShooting, SpaceFiresASphereThatGoesAfterFiveSeconds) {
    for (bool allowed : {true, false}) {
        SCOPED_TRACE(allowed);
        Orbit o([&](OrbitalCamera& c) { c.AllowShooting = allowed; });
        o.h.frames(1);
        o.input().tap(KeyCode::Space);
        o.h.frames(2);
        SceneObject* ball = o.h.world().findObject("Sphere");
        // The ball must exist exactly when shooting is allowed. The other pass ends below, since
        // there is no ball to look at.
        ASSERT_EQ(ball != nullptr, allowed);
        if (!allowed) continue;
        EXPECT_NEAR(ball->transform().localScale().x, 1.f / 6.f, 1e-6f);
        ASSERT_NE(ball->get<RigidBody>(), nullptr);
        EXPECT_GT(ball->get<RigidBody>()->velocity().z, 1.f);  // pushed along the view (+z)
        o.h.runFor(5.1);
        EXPECT_EQ(o.h.world().findObject("Sphere"), nullptr);
    }
}
