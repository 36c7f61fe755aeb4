#include "camera/CameraRotate.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/math/Mathf.h"
#include "platform/testing/Harness.h"
#include "platform/world/Transform.h"
#include "platform/world/World.h"

using namespace game;
using namespace plat;

namespace {

struct Showroom {
    plat::testing::Harness h;
    CameraRotate* cam = nullptr;

    template <class Configure>
    explicit Showroom(Configure configure) {
        cam = &h.spawn<CameraRotate>("Camera", [&](CameraRotate& c) { configure(c); });
    }
    Showroom() : Showroom([](CameraRotate&) {}) {}
    ScriptedInput& input() { return InputSystem::of(h.world()).scripted(); }
    float yaw() { return M::signedAngle(cam->transform().eulerAngles().y); }
};

// The angle the camera turns in one frame from facing +z towards yaw `wanted`
// when it eases by nlerp with fraction t: the half-angle of the normalised mix.
float nlerpYaw(float wanted, float t) {
    float h = wanted * 0.5f * 3.14159265f / 180.f;
    return 2.f * std::atan2(t * std::sin(h), (1 - t) + t * std::cos(h)) * 180.f / 3.14159265f;
}

}  // namespace

TEST(CameraRotateClampAngle, WrapsOnceByAFullTurnThenClamps) {
    struct Case {
        float angle, min, max, expected;
    };
    for (Case c :
         {Case{-370, -80, 80, -10}, Case{370, -360, 360, 10}, Case{-730, -360, 360, -360}, Case{100, -80, 80, 80},
          Case{-100, -80, 80, -80}, Case{45, -80, 80, 45}, Case{360, -360, 360, 360}}) {
        SCOPED_TRACE(c.angle);
        EXPECT_FLOAT_EQ(CameraRotate::ClampAngle(c.angle, c.min, c.max), c.expected);
    }
}

TEST(CameraRotateSetPos, ReachesTheGoalInTwentyEqualFramesAndNeverPassesIt) {
    Showroom s;
    s.h.frames(1);
    EXPECT_FLOAT_EQ(s.cam->desiredDistance, 5.f);
    s.cam->SetPos(90, 30, 10);
    s.h.frames(9);  // ten of the twenty steps taken
    EXPECT_FLOAT_EQ(s.cam->xDeg, 45.f);
    EXPECT_FLOAT_EQ(s.cam->yDeg, 15.f);
    EXPECT_FLOAT_EQ(s.cam->desiredDistance, 7.5f);
    s.h.frames(11);
    EXPECT_EQ(s.cam->xDeg, 90.f);
    EXPECT_EQ(s.cam->yDeg, 30.f);
    EXPECT_EQ(s.cam->desiredDistance, 10.f);
    s.h.frames(10);
    EXPECT_EQ(s.cam->xDeg, 90.f);

    // Backwards too, from wherever the values are.
    s.cam->SetPos(-30, -40, 2);
    s.h.frames(20);
    EXPECT_FLOAT_EQ(s.cam->xDeg, -30.f);
    EXPECT_FLOAT_EQ(s.cam->yDeg, -40.f);
    EXPECT_FLOAT_EQ(s.cam->desiredDistance, 2.f);
}

TEST(CameraRotateDrag, PointerTurnsTheWantedAnglesOnlyWhileDragging) {
    Showroom s;
    s.h.frames(1);
    s.input().setAxis("Mouse X", 1);
    s.input().setAxis("Mouse Y", -1);
    s.h.frames(3);
    EXPECT_EQ(s.cam->xDeg, 0.f);  // no drag in progress
    s.cam->OnBeginDrag();
    s.h.frames(3);
    // 200 x 0.02 = 4 degrees a frame for a unit of pointer movement.
    EXPECT_FLOAT_EQ(s.cam->xDeg, 12.f);
    EXPECT_FLOAT_EQ(s.cam->yDeg, 12.f);  // pointer down pitches the view down
    s.h.frames(30);
    EXPECT_FLOAT_EQ(s.cam->yDeg, 80.f);  // the pitch limit
    s.cam->OnEndrag();
    s.h.frames(3);
    EXPECT_FLOAT_EQ(s.cam->xDeg, 132.f);
}

TEST(CameraRotateDrag, EasesTwiceAsFastOnceTheDragEnds) {
    for (bool dragging : {true, false}) {
        SCOPED_TRACE(dragging);
        Showroom s;
        s.h.frames(1);
        if (dragging) s.cam->OnBeginDrag();
        s.cam->xDeg = 40;
        s.h.frames(1);
        // zoomDampening 5: a fraction of 0.1 a frame while dragging, 0.2 after.
        EXPECT_NEAR(s.yaw(), nlerpYaw(40, dragging ? 0.1f : 0.2f), 1e-3f);
    }
}

TEST(CameraRotateInit, MakesACentreAheadAndPlacesTheCameraOnItsOrbitWhenAsked) {
    Showroom s([](CameraRotate& c) {
        c.transform().setPosition({0, 1, 0});
        c.placeCamera = true;
        c.averageDistance = 4;
    });
    SceneObject* centre = s.h.world().findObject("Cam Target");
    ASSERT_NE(centre, nullptr);
    EXPECT_LT((centre->transform().position() - Vec3{0, 1, 4}).length(), 1e-5f);
    // Dragged round to face +x, the camera ends up 4 units on the centre's -x side.
    s.cam->xDeg = 90;
    s.h.frames(200);
    Vec3 p = s.cam->transform().position();
    EXPECT_NEAR(p.x, -4.f, 1e-3f);
    EXPECT_NEAR(p.y, 1.f, 1e-3f);
    EXPECT_NEAR(p.z, 4.f, 1e-3f);
}

TEST(CameraRotateInit, ZoomEasesTowardsTheClampedWantedDistance) {
    Showroom s;
    s.h.frames(1);
    s.cam->desiredDistance = 100;  // beyond maxDistance 20
    s.h.frames(1);
    EXPECT_FLOAT_EQ(s.cam->desiredDistance, 20.f);
    EXPECT_FLOAT_EQ(s.cam->currentDistance, 6.5f);  // 5 + (20 - 5) x 0.1
    // Without placeCamera the camera turns in place.
    EXPECT_LT(s.cam->transform().position().length(), 1e-6f);
}
