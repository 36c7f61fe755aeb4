#include "platform/packages/OrbitCamera.h"

#include <gtest/gtest.h>

#include "platform/math/Mathf.h"
#include "platform/testing/Harness.h"
#include "platform/world/Transform.h"

using namespace plat;

TEST(OrbitCamera, ResetRoutineSetsTheAngleAndClearsTheFlagHalfASecondLater) {
    plat::testing::Harness h;
    auto& hero = h.object("Hero");
    auto& cam = h.spawn<OrbitCamera>("Orbit", [&](OrbitCamera& c) {
        c.target = Ref<Transform>(hero.transform());
        c.camera = Ref<Transform>(c.transform());
        c.distance = 5;
        c.pitch = 0;
    });
    cam.TurnTo(-170);
    h.runFor(1);
    EXPECT_TRUE(cam.turnFlag);
    // Each frame closes 1/64 + 0.1 of the gap: after 64 frames 0.884375^64 = 0.04 % is left.
    EXPECT_NEAR(cam.yaw, -170.f, 0.1f);

    cam.ResetTurn(158);
    EXPECT_FLOAT_EQ(cam.turnAngle, 158.f);
    h.runFor(0.45);
    EXPECT_TRUE(cam.turnFlag);
    h.runFor(0.1);
    EXPECT_FALSE(cam.turnFlag);
    // Along the shorter arc from -170 (= 190) to 158: -32 degrees, 98 % of it done in 32 frames.
    float stopped = cam.yaw;
    EXPECT_NEAR(M::deltaAngle(stopped, 158.f), 0.f, 1.5f);
    EXPECT_LT(stopped, -199.f);  // the short way: down from -170 towards -202, not up through 0
    EXPECT_GT(stopped, -202.f);
    h.runFor(1);
    EXPECT_FLOAT_EQ(cam.yaw, stopped);
    // Behind the hero at that yaw, at its distance.
    EXPECT_NEAR(Vec3::distance(cam.transform().position(), hero.transform().position() + Vec3{0, 1.6f, 0}), 5.f, 1e-3f);
}
