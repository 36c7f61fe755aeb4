/*
 * Drives VehicleCameraController through a small scene and checks its mode switches, the two
 * anchored views, the chase view and the drag orbit. Each test sets the controller up in the
 * scene's callback, then moves the target or scripts the input and runs frames before it reads the
 * camera's transform. The expected numbers rest on a frame of 1/64 s.
 */
#include "camera/VehicleCameraController.h"

#include <gtest/gtest.h>

#include "CameraTestScene.h"
#include "platform/math/Mathf.h"
#include "platform/time/Time.h"

using namespace game;
using namespace plat;
using game::testing::CameraScene;
using game::testing::kDt;
using Mode = VehicleCameraController::Mode;

namespace {

using Scene = CameraScene<VehicleCameraController>;

TEST(VehicleCameraControllerModes, KeyCyclesThroughAllThree) {
    Scene s([](VehicleCameraController& c) { c.mode = Mode::Fixed; });
    s.h.frames(1);
    Mode seen[3];
    for (Mode& m : seen) {
        // Each tap must move exactly one mode on, so starting from Fixed the third tap comes back
        // to Fixed.
        s.input().tap(KeyCode::C);
        s.h.frames(2);
        m = s.cam->mode;
    }
    EXPECT_EQ(seen[0], Mode::SmoothFollow);
    EXPECT_EQ(seen[1], Mode::TopView);
    EXPECT_EQ(seen[2], Mode::Fixed);
}

TEST(VehicleCameraControllerModes, CameraButton) {
    struct Case {
        Mode from, to;
    };
    // Unlike the key, the button swaps SmoothFollow and TopView; it leads out of Fixed but not
    // back into it. The mode changes within the call, so no frame is run.
    for (Case c : {Case{Mode::SmoothFollow, Mode::TopView}, Case{Mode::TopView, Mode::SmoothFollow},
                   Case{Mode::Fixed, Mode::SmoothFollow}}) {
        SCOPED_TRACE(static_cast<int>(c.from));
        Scene s([&](VehicleCameraController& v) { v.mode = c.from; });
        s.cam->ChangeCameraView();
        EXPECT_EQ(s.cam->mode, c.to);
    }
}

TEST(VehicleCameraControllerAnchor, FixedAndTopViewSitOnTheAnchor) {
    for (Mode m : {Mode::Fixed, Mode::TopView}) {
        SCOPED_TRACE(static_cast<int>(m));
        Scene s([&](VehicleCameraController& v) { v.mode = m; });
        s.target.transform().setPosition({1, 2, 3});
        s.h.frames(1);
        EXPECT_EQ(s.camera().position(), Vec3(1, 2, 3));  // no fixed anchor: the target

        auto& top = s.h.object("Top");
        top.transform().setPosition({0, 30, 0});
        top.transform().setLocalEulerAngles({90, 0, 0});
        // Once this reference is set, the camera takes the position and the rotation of that
        // object instead of the target's position.
        s.cam->targetFixedPosition = Ref<SceneObject>(top);
        s.h.frames(1);
        EXPECT_EQ(s.camera().position(), Vec3(0, 30, 0));
        EXPECT_EQ(s.camera().rotation(), Quat::euler(90, 0, 0));
    }
}

TEST(VehicleCameraControllerChase, SettlesBehindLikeTheFollowCamera) {
    Scene s;
    s.h.frames(64);
    // Each frame closes 2/64 of the remaining height, so after 64 frames about 13% of the 5 units
    // is still missing.
    EXPECT_NEAR(s.camera().position().y, 4.3446f, 1e-3f);  // 5 * (1 - (1 - 2/64)^64)
    s.drive({0, 0, 8 * kDt}, 640);
    Vec3 t = s.target.transform().position();
    Vec3 p = s.camera().position();
    EXPECT_NEAR(p.x, t.x, 1e-3f);
    EXPECT_NEAR(t.z - p.z, 10.f, 1e-3f);
    EXPECT_NEAR(p.y, 5.f, 1e-3f);
}

TEST(VehicleCameraControllerChase, ZeroFrameTimeKeepsVelocityAndAngle) {
    Scene s;
    s.drive({3 * kDt, 0, 0}, 30);
    Vec3 velocity = s.cam->m_smoothVelocity;
    float angle = s.cam->m_smoothTargetAngle;
    // With a time scale of 0 the frame time is 0, and smoothing that divides by it would give NaN
    // or infinity. The target still jumps 5 units per frame here, and the stored velocity and
    // angle must come out unchanged.
    Time::setScale(0.f);
    s.drive({5, 0, 5}, 2);
    Time::setScale(1.f);
    s.h.frames(1);
    EXPECT_EQ(s.cam->m_smoothVelocity, velocity);
    EXPECT_EQ(s.cam->m_smoothTargetAngle, angle);
    EXPECT_TRUE(game::testing::finite(s.camera().position()));
}

TEST(VehicleCameraControllerDrag, OrbitsTheTargetWhileDragging) {
    Scene s;
    s.h.frames(1);
    // Turned to identity before the drag begins, the camera adds no angle of its own, so the orbit
    // angles below come from the mouse alone.
    s.camera().setRotation(Quat::identity());
    s.cam->OnBeginDrag();
    EXPECT_TRUE(s.cam->isDragging);
    s.input().setAxis("Mouse X", 2.f);
    s.input().setAxis("Mouse Y", -4.f);
    s.input().setAxis("Mouse ScrollWheel", 1.f);
    s.h.frames(1);
    EXPECT_FLOAT_EQ(s.cam->m_orbitX, 10.f);  // 2 x 5
    EXPECT_FLOAT_EQ(s.cam->m_orbitY, 10.f);  // -(-4 x 2.5)
    // Zoomed in by one wheel step of 10: from 10 to 0, clamped to 5, then eased: lerp(10, 5, 4/64).
    EXPECT_FLOAT_EQ(s.cam->orbitSettings.distance, 5.f);
    EXPECT_FLOAT_EQ(s.cam->m_orbitDistance, 9.6875f);

    // A scripted axis holds its value until it is set again, so it is zeroed here; otherwise the
    // orbit would go on turning while the distance eases to 5.
    s.input().setAxis("Mouse X", 0.f);
    s.input().setAxis("Mouse Y", 0.f);
    s.input().setAxis("Mouse ScrollWheel", 0.f);
    s.h.frames(640);
    // Pitch 10, yaw 10 at distance 5 from the target at the origin.
    Vec3 expected = Quat::euler(10, 10, 0) * Vec3(0, 0, -5);
    Vec3 p = s.camera().position();
    EXPECT_NEAR(p.x, expected.x, 1e-3f);
    EXPECT_NEAR(p.y, expected.y, 1e-3f);
    EXPECT_NEAR(p.z, expected.z, 1e-3f);

    s.cam->OnEndrag();
    EXPECT_FALSE(s.cam->isDragging);
    s.h.frames(640);
    EXPECT_NEAR(s.camera().position().y, 5.f, 1e-2f);  // back in the chase view
}

}  // namespace
