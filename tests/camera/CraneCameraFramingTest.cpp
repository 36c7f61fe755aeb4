/*
 * Checks how a CraneCameraFraming overrides the chase view of a VehicleCameraRig, gives it back,
 * and reports whether chosen points can be seen. Each test puts a rig on a CarCam object and
 * spawns the framing with its fields set in the configure callback. The framing's values then land
 * in the rig's own public fields, where the tests read them back.
 */
#include "camera/CraneCameraFraming.h"

#include <gtest/gtest.h>

#include "machines/CraneJoint.h"
#include "platform/packages/VehicleCameraRig.h"
#include "platform/render/Camera.h"
#include "platform/testing/Harness.h"
#include "platform/world/Transform.h"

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

// A rig shared by several machines (the free mode's yard) gets its own view back.
TEST(CraneCameraFramingTest, SwitchedOffItGivesTheRigItsOwnViewBack) {
    Harness h;
    auto& rig = h.object("CarCam").add<VehicleCameraRig>();
    // Read before the framing is spawned, so these are the rig's own values and not ones the
    // framing has written.
    const float distance = rig.chaseDistance, height = rig.chaseHeight, yaw = rig.extraYaw;
    const bool useYaw = rig.useExtraYaw;
    auto& framing = h.spawn<CraneCameraFraming>("Crane", [&](CraneCameraFraming& f) {
        f.rig = Ref<VehicleCameraRig>(rig);
        f.chaseDistance = distance + 10;
        f.hold = true;
    });
    // The second visit matters: a framing that took its own values for the rig's would hand back
    // distance + 10 here.
    for (int visit = 0; visit < 2; ++visit) {
        framing.object().setActive(true);
        h.frames(1);
        EXPECT_EQ(rig.chaseDistance, distance + 10) << visit;
        framing.object().setActive(false);
        // No frame runs between switching off and these checks, so the restore has to happen
        // within setActive(false).
        EXPECT_EQ(rig.chaseDistance, distance) << visit;
        EXPECT_EQ(rig.chaseHeight, height) << visit;
        EXPECT_EQ(rig.extraYaw, yaw) << visit;
        EXPECT_EQ(rig.useExtraYaw, useYaw) << visit;
    }
}

TEST(CraneCameraFramingTest, HoldKeepsTheFramingThroughAMachinesOwnTurn) {
    Harness h;
    auto& rig = h.object("CarCam").add<VehicleCameraRig>();
    auto& framing = h.spawn<CraneCameraFraming>("Level", [&](CraneCameraFraming& f) {
        f.rig = Ref<VehicleCameraRig>(rig);
        f.extraYaw = 0;
        f.hold = true;
    });
    h.frames(1);
    // The mobile crane's set-down on its pad turns the view a quarter.
    CraneJoint::turnCameraRig(90.f);
    h.frames(1);
    // The turn wrote to the rig directly, and the held framing puts its yaw of 0 back on the next
    // frame.
    EXPECT_EQ(rig.extraYaw, 0.f) << "held";
    framing.hold = false;
    CraneJoint::turnCameraRig(90.f);
    h.frames(1);
    EXPECT_EQ(rig.extraYaw, 90.f) << "a framing set once leaves later turns alone";
}

TEST(CraneCameraFramingTest, InViewMeansOnScreenClearOfTheControls) {
    Harness h;
    auto& cam = h.object("Camera");
    cam.add<Camera>();  // at the origin looking along +z, 60 degrees high, 16:9
    auto& rig = h.object("CarCam").add<VehicleCameraRig>();
    rig.camera = Ref<Transform>(cam.transform());
    auto& point = h.object("Hook");
    auto& hidden = h.object("OtherHook");
    // Behind the camera on purpose: if inactive points counted, inView would be false even in the
    // cases that expect true.
    hidden.transform().setPosition({0, 0, -10});
    hidden.setActive(false);
    auto& framing = h.spawn<CraneCameraFraming>("Level", [&](CraneCameraFraming& f) {
        f.rig = Ref<VehicleCameraRig>(rig);
        f.keepInView.push_back(Ref<Transform>(point.transform()));
        f.keepInView.push_back(Ref<Transform>(hidden.transform()));
    });
    struct Case {
        Vec3 at;
        bool shown;
        const char* where;
    };
    // At depth 10 a 60 degree view reaches 10 x tan 30 = 5.77 up and down, and 5.77 x 16/9 = 10.26
    // to each side. So x = 8 and y = -5 are on the screen and fail only because of the controls
    // there, while y = 7 is really outside.
    const Case cases[] = {
        {{0, 0, 10}, true, "straight ahead"},
        {{-5, 4, 10}, true, "up and left"},
        {{0, 0, -10}, false, "behind the camera"},
        {{8, 0, 10}, false, "under the slider column"},
        {{0, -5, 10}, false, "under the drive buttons"},
        {{0, 7, 10}, false, "above the screen"},
    };
    for (const auto& c : cases) {
        point.transform().setPosition(c.at);
        h.frames(1);
        EXPECT_EQ(framing.shows(c.at), c.shown) << c.where;
        EXPECT_EQ(framing.inView, c.shown) << c.where << " (the inactive hook does not count)";
    }
}
