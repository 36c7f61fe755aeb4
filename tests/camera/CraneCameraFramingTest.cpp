#include "camera/CraneCameraFraming.h"

#include <gtest/gtest.h>

#include "platform/packages/VehicleCameraRig.h"
#include "platform/testing/Harness.h"

using namespace game;
using namespace plat;
using plat::testing::Harness;

TEST(CraneCameraFramingTest, TheLevelsFramingReplacesTheLowChaseView) {
    Harness h;
    auto& rig = h.object("CarCam").add<VehicleCameraRig>();
    h.spawn<CraneCameraFraming>("Level", [&](CraneCameraFraming& f) {
        f.rig = Ref<VehicleCameraRig>(rig);
        f.chaseDistance = 16;
        f.chaseHeight = 9;
        f.lookHeight = 4;
        f.extraYaw = -35;
    });
    h.frames(1);
    EXPECT_EQ(rig.chaseDistance, 16.f);
    EXPECT_EQ(rig.chaseHeight, 9.f);
    EXPECT_EQ(rig.lookHeight, 4.f);
    EXPECT_EQ(rig.extraYaw, -35.f);
    EXPECT_TRUE(rig.useExtraYaw);
}
