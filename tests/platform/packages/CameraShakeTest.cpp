/*
 * Checks that added stress moves a CameraShake off its rest pose, drains away over time and then
 * leaves the camera back where it was placed.
 */
#include "platform/packages/CameraShake.h"

#include <gtest/gtest.h>

#include "platform/testing/Harness.h"
#include "platform/world/Transform.h"

using namespace plat;

TEST(CameraShake, StressShakesThenDecaysToZeroAndTheCameraComesBackToRest) {
    plat::testing::Harness h;
    auto& shake = h.spawn<CameraShake>("Cam");
    shake.transform().setLocalPosition({1, 2, 3});
    h.frames(1);
    EXPECT_EQ(shake.transform().localPosition(), (Vec3{1, 2, 3}));

    shake.addStress(0.15f);
    shake.addStress(2.f);  // clamped to 1
    // The two amounts sum to 2.15; without the cap, stress would need over two seconds to drain.
    EXPECT_FLOAT_EQ(shake.stress(), 1.f);
    h.frames(3);
    EXPECT_GT((shake.transform().localPosition() - Vec3{1, 2, 3}).length(), 1e-3f);

    // 1 per second: gone after a second.
    h.runFor(1);
    EXPECT_FLOAT_EQ(shake.stress(), 0.f);
    h.frames(1);
    Vec3 p = shake.transform().localPosition();
    EXPECT_NEAR(p.x, 1, 1e-5f);
    EXPECT_NEAR(p.y, 2, 1e-5f);
    EXPECT_NEAR(p.z, 3, 1e-5f);
    EXPECT_LT(Quat::angle(shake.transform().localRotation(), Quat::identity()), 1e-2f);
}
