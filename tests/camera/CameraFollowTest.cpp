#include "camera/CameraFollow.h"

#include <gtest/gtest.h>

#include <cmath>

#include "CameraTestScene.h"
#include "platform/math/Mathf.h"
#include "platform/time/Time.h"

using namespace game;
using namespace plat;
using game::testing::CameraScene;
using game::testing::kDt;
using Mode = CameraFollow::Mode;

namespace {

using Scene = CameraScene<CameraFollow>;

// --- chase view ---

TEST(CameraFollowChase, SettlesBehindAndAboveTheTarget) {
    Scene s;
    // Height eases at 2 per second: 5 * (1 - (1 - 2/64)^64) after one second.
    s.h.frames(64);
    EXPECT_NEAR(s.camera().position().y, 4.3446f, 1e-3f);
    s.h.frames(640);
    Vec3 p = s.camera().position();
    EXPECT_NEAR(p.x, 0.f, 1e-4f);
    EXPECT_NEAR(p.y, 5.f, 1e-3f);
    EXPECT_NEAR(p.z, -10.f, 1e-4f);
    // Looks at the target raised by height x 0.5: down 2.5 over 10, 14.04 degrees.
    EXPECT_NEAR(M::signedAngle(s.camera().eulerAngles().x), 14.036f, 1e-2f);
    EXPECT_NEAR(s.cam->wantedHeight, 5.f, 1e-6f);
}

TEST(CameraFollowChase, YawEasesTowardsTheTargetsOwnYaw) {
    Scene s([](CameraFollow& c) { c.smoothFollowSettings.followVelocity = false; });
    s.target.transform().setLocalEulerAngles({0, 90, 0});
    // Angle lerp at 3 per second: 90 * 3/64 after one frame, 90 * (1 - (1 - 3/64)^32) after 32.
    s.h.frames(1);
    EXPECT_NEAR(s.cam->currentRotationAngle, 4.21875f, 1e-3f);
    s.h.frames(31);
    EXPECT_NEAR(s.cam->currentRotationAngle, 70.634f, 2e-2f);
    s.h.frames(640);
    // Behind a target facing +x means on its -x side.
    EXPECT_NEAR(s.camera().position().x, -10.f, 1e-2f);
    EXPECT_NEAR(s.camera().position().z, 0.f, 1e-2f);
}

TEST(CameraFollowChase, TravelSpeedThresholdIsOneUnitPerSecond) {
    struct Case {
        float speed;       // units per second along +x
        float angleAfter;  // m_smoothTargetAngle after one frame of travel
    };
    // 1.1: smoothed velocity lerp((0,0,2), (1.1,0,0), 5/64) = (0.0859, 0, 1.8438) -> 2.669 degrees.
    for (Case c : {Case{0.9f, 0.f}, Case{1.1f, 2.6686f}}) {
        SCOPED_TRACE(c.speed);
        Scene s;
        s.drive({c.speed * kDt, 0, 0}, 1);
        EXPECT_NEAR(s.cam->m_smoothTargetAngle, c.angleAfter, 1e-3f);
        s.drive({c.speed * kDt, 0, 0}, 200);
        if (c.speed < 1.f)
            EXPECT_NEAR(s.cam->m_smoothTargetAngle, 0.f, 1e-6f);
        else
            EXPECT_NEAR(s.cam->m_smoothTargetAngle, 90.f, 0.5f);
    }
}

TEST(CameraFollowChase, StaysBehindADrivingTarget) {
    Scene s;
    s.drive({0, 0, 8 * kDt}, 320);  // 8 units per second along +z for 5 s
    Vec3 t = s.target.transform().position();
    Vec3 p = s.camera().position();
    EXPECT_NEAR(p.x, t.x, 1e-3f);
    EXPECT_NEAR(t.z - p.z, 10.f, 1e-3f);
    EXPECT_NEAR(p.y, 5.f, 1e-2f);
}

TEST(CameraFollowChase, ZeroFrameTimeKeepsVelocityAndAngle) {
    Scene s;
    s.drive({3 * kDt, 0, 0}, 30);
    Vec3 velocity = s.cam->m_smoothVelocity;
    float angle = s.cam->m_smoothTargetAngle;
    ASSERT_GT(angle, 1.f);

    Time::setScale(0.f);
    s.drive({5, 0, 5}, 3);  // moved while paused: 0/0 would give inf and NaN
    EXPECT_EQ(s.cam->m_smoothVelocity, velocity);
    EXPECT_EQ(s.cam->m_smoothTargetAngle, angle);
    EXPECT_TRUE(game::testing::finite(s.camera().position()));
    EXPECT_EQ(s.cam->m_smoothLastPos, s.target.transform().position());

    // Unpaused and standing: the jump made while paused is not read as speed.
    Time::setScale(1.f);
    s.h.frames(1);
    EXPECT_EQ(s.cam->m_smoothVelocity, velocity);
    EXPECT_EQ(s.cam->m_smoothTargetAngle, angle);
}

TEST(CameraFollowChase, WithoutATargetNothingMoves) {
    Scene s([](CameraFollow& c) { c.target = nullptr; });
    s.h.frames(10);
    EXPECT_EQ(s.camera().position(), Vec3(0, 0, -10));
    s.cam->mode = Mode::MouseOrbit;
    s.h.frames(10);
    EXPECT_EQ(s.camera().position(), Vec3(0, 0, -10));
}

// --- modes ---

TEST(CameraFollowModes, CameraButtonCyclesFromFixed) {
    Scene s([](CameraFollow& c) { c.mode = Mode::Fixed; });
    Mode seen[3];
    for (Mode& m : seen) {
        s.cam->CameraButtonClicked();
        m = s.cam->mode;
    }
    EXPECT_EQ(seen[0], Mode::SmoothFollow);
    EXPECT_EQ(seen[1], Mode::MouseOrbit);
    EXPECT_EQ(seen[2], Mode::SmoothFollow);
}

TEST(CameraFollowModes, ToggleKey) {
    struct Case {
        Mode from, to;
    };
    for (Case c : {Case{Mode::Fixed, Mode::Fixed}, Case{Mode::SmoothFollow, Mode::MouseOrbit},
                   Case{Mode::MouseOrbit, Mode::SmoothFollow}}) {
        SCOPED_TRACE(static_cast<int>(c.from));
        Scene s([&](CameraFollow& cf) { cf.mode = c.from; });
        s.h.frames(1);
        s.input().tap(KeyCode::C);
        s.h.frames(1);
        EXPECT_EQ(s.cam->mode, c.to);
        EXPECT_EQ(s.cam->m_prevMode, c.to);
    }
}

TEST(CameraFollowModes, FixedLeavesTheCameraAlone) {
    Scene s([](CameraFollow& c) { c.mode = Mode::Fixed; });
    s.drive({0, 0, 0.5f}, 20);
    EXPECT_EQ(s.camera().position(), Vec3(0, 0, -10));
}

TEST(CameraFollowModes, ModeChangeReseedsTheChase) {
    Scene s([](CameraFollow& c) { c.mode = Mode::Fixed; });
    s.h.frames(1);  // the previous mode becomes Fixed
    s.target.transform().setPosition({4, 0, 2});
    s.target.transform().setLocalEulerAngles({0, 90, 0});
    s.cam->CameraButtonClicked();  // SmoothFollow
    s.h.frames(1);
    // Re-seeded to the target's forward x 2 and its yaw, then one standing frame.
    EXPECT_NEAR(s.cam->m_smoothVelocity.x, 2.f, 1e-5f);
    EXPECT_NEAR(s.cam->m_smoothTargetAngle, 90.f, 1e-3f);
    EXPECT_EQ(s.cam->m_smoothLastPos, Vec3(4, 0, 2));
}

// --- orbit view ---

TEST(CameraFollowOrbit, PitchClampsAndYawIsPerFrame) {
    struct Case {
        float vertical;
        float pitch;  // after 40 frames
    };
    for (Case c : {Case{1.f, -20.f}, Case{-1.f, 80.f}}) {
        SCOPED_TRACE(c.vertical);
        Scene s([](CameraFollow& cf) { cf.mode = Mode::MouseOrbit; });
        s.cam->orbitCamPosition = Ref<SceneObject>(s.target);
        s.input().setAxis("Vertical", c.vertical);
        s.input().setAxis("Horizontal", 1.f);
        s.h.frames(40);
        EXPECT_FLOAT_EQ(s.cam->m_orbitY, c.pitch);
        EXPECT_FLOAT_EQ(s.cam->m_orbitX, 200.f);  // 40 frames x 5 degrees, not scaled by frame time
    }
}

TEST(CameraFollowOrbit, DistanceIsClampedAndWrittenBackThenEased) {
    Scene s([](CameraFollow& c) { c.orbitSettings.distance = 100.f; });
    auto& pivot = s.h.object("Pivot");
    pivot.transform().setPosition({0, 2, 0});
    s.cam->orbitCamPosition = Ref<SceneObject>(pivot);
    s.camera().setRotation(Quat::identity());
    s.cam->CameraButtonClicked();  // MouseOrbit, orbit distance 100
    EXPECT_FLOAT_EQ(s.cam->m_orbitDistance, 100.f);
    s.h.frames(1);
    EXPECT_FLOAT_EQ(s.cam->orbitSettings.distance, 50.f);
    // lerp(100, 50, 4/64) = 96.875, straight back from the pivot at yaw 0, pitch 0.
    EXPECT_FLOAT_EQ(s.cam->m_orbitDistance, 96.875f);
    Vec3 p = s.camera().position();
    EXPECT_NEAR(p.x, 0.f, 1e-4f);
    EXPECT_NEAR(p.y, 2.f, 1e-4f);
    EXPECT_NEAR(p.z, -96.875f, 1e-3f);
    s.h.frames(640);
    EXPECT_NEAR(s.cam->m_orbitDistance, 50.f, 1e-3f);
}

TEST(CameraFollowOrbit, SwingsTowardsTheOrbitRotation) {
    Scene s([](CameraFollow& c) { c.mode = Mode::MouseOrbit; });
    s.cam->orbitCamPosition = Ref<SceneObject>(s.target);
    s.cam->m_orbitX = 90.f;
    s.camera().setRotation(Quat::identity());
    s.h.frames(1);
    // slerp over 90 degrees with t = 4/64: 5.625 degrees.
    EXPECT_NEAR(s.camera().eulerAngles().y, 5.625f, 1e-2f);
    s.h.frames(640);
    // Yaw 90: the camera sits on the pivot's -x side, orbit distance 10 away.
    EXPECT_NEAR(s.camera().position().x, -10.f, 1e-2f);
}

// --- cinematic views ---

TEST(CameraFollowSlomo, SideAlternates) {
    Scene s;
    s.h.frames(1);
    EXPECT_EQ(s.cam->Rotationangel, 90);
    s.cam->SlomoEffect();
    EXPECT_EQ(s.cam->Rotationangel, -90);
    EXPECT_NEAR(s.targetYaw(), -90.f, 1e-3f);
    s.h.runFor(4);
    s.cam->SlomoEffect();
    EXPECT_EQ(s.cam->Rotationangel, 90);
    EXPECT_NEAR(s.targetYaw(), 90.f, 1e-3f);
    s.h.runFor(4);
}

TEST(CameraFollowSlomo, OneSecondAtScaleFourTenthsThenBack) {
    Scene s([](CameraFollow& c) { c.mode = Mode::Fixed; });
    s.h.frames(1);
    s.cam->SlomoEffect();
    EXPECT_EQ(s.cam->mode, Mode::SmoothFollow);
    EXPECT_FLOAT_EQ(Time::scale(), 0.4f);
    EXPECT_FLOAT_EQ(s.cam->preSmoothDistance, 10.f);
    // 1 s of simulation time at 0.4 is 160 frames of 1/64 s; the distance grows
    // 5 per simulated second, 5 x 0.4/64 = 0.03125 a frame.
    s.h.frames(150);
    EXPECT_NEAR(s.cam->smoothFollowSettings.distance, 10.f + 150 * 0.03125f, 1e-3f);
    EXPECT_NEAR(s.targetYaw(), -90.f, 1e-3f);
    s.h.frames(12);
    // Turned back after 1 s (frame 160, or 161 as the sum of frame times rounds):
    // 159 or 160 frames out, the rest back in.
    EXPECT_GE(s.cam->smoothFollowSettings.distance, 10.f + (159 - 3) * 0.03125f - 1e-3f);
    EXPECT_LE(s.cam->smoothFollowSettings.distance, 10.f + (160 - 2) * 0.03125f + 1e-3f);
    EXPECT_NEAR(s.cam->smoothDistance, -5.f, 1e-6f);
    EXPECT_NEAR(s.targetYaw(), 0.f, 1e-3f);
    EXPECT_FLOAT_EQ(Time::scale(), 0.4f);
    // 0.3 s more of simulation time (48 frames) and the scale is back.
    s.h.frames(48);
    EXPECT_FLOAT_EQ(Time::scale(), 1.f);
    EXPECT_EQ(s.cam->runningRoutines(), 0);
    // The distance shrinks at 5/64 a frame until it is at or just under 10.
    for (int i = 0; i < 200 && s.cam->rotateCamSlomo; ++i) s.h.frames(1);
    EXPECT_FALSE(s.cam->rotateCamSlomo);
    EXPECT_LE(s.cam->smoothFollowSettings.distance, 10.f);
    EXPECT_GT(s.cam->smoothFollowSettings.distance, 10.f - 5 * kDt);
    EXPECT_FLOAT_EQ(s.cam->smoothDistance, 0.f);
}

TEST(CameraFollowSlomo, DeactivatedMidwayLeavesTheScaleAndStopRestoresIt) {
    Scene s;
    s.h.frames(1);
    s.cam->SlomoEffect();
    s.h.frames(20);
    s.cam->object().setActive(false);
    s.h.frames(400);
    EXPECT_FLOAT_EQ(Time::scale(), 0.4f);

    s.cam->object().setActive(true);
    s.cam->SlomoEffect();
    s.h.frames(20);
    s.cam->StopSlomoEffect();
    EXPECT_FLOAT_EQ(Time::scale(), 1.f);
    EXPECT_NEAR(s.targetYaw(), 0.f, 1e-3f);
    s.h.frames(200);
    EXPECT_FALSE(s.cam->rotateCamSlomo);
    EXPECT_NEAR(s.cam->smoothFollowSettings.distance, s.cam->preSmoothDistance, 5 * kDt);
}

TEST(CameraFollowParking, SideViewForSevenSeconds) {
    Scene s;
    s.h.frames(1);
    s.cam->changeCamfor_Parking(45);
    EXPECT_TRUE(s.cam->rotateCamSlomo);
    EXPECT_NEAR(s.targetYaw(), 45.f, 1e-3f);
    s.h.runFor(6.9);
    EXPECT_NEAR(s.targetYaw(), 45.f, 1e-3f);
    EXPECT_FLOAT_EQ(s.cam->smoothFollowSettings.distance, 10.f);  // the rate was left at 0
    s.h.runFor(0.15);
    EXPECT_NEAR(s.targetYaw(), 0.f, 1e-3f);
    EXPECT_FLOAT_EQ(Time::scale(), 1.f);
}

TEST(CameraFollowControls, ChangeYAngleTurnsTheTargetAndInstanceIsSet) {
    Scene s;
    EXPECT_EQ((*CameraFollow::instance).get(), s.cam);
    s.target.transform().setLocalEulerAngles({10, 20, 30});
    s.cam->ChangeYAngle(-30.f);
    Vec3 e = s.target.transform().localEulerAngles();
    EXPECT_NEAR(e.x, 0.f, 1e-3f);
    EXPECT_NEAR(e.y, 330.f, 1e-3f);
    EXPECT_NEAR(e.z, 0.f, 1e-3f);
}

}  // namespace
