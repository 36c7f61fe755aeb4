/*
 * Checks that the turntable's yaw follows scaled game time: at 30 degrees a second it reaches 60
 * after two seconds, holds through five seconds at scale 0, and wraps past 360 once the scale is 1
 * again.
 */
#include "frontend/GarageTurntable.h"

#include <gtest/gtest.h>

#include "platform/testing/Harness.h"
#include "platform/time/Time.h"
#include "platform/world/Transform.h"

using namespace game;
using namespace plat;
using plat::testing::Harness;

TEST(GarageTurntableTest, TurnsAtItsRateAndStandsStillWhilePaused) {
    Harness h;
    auto& t = h.spawn<GarageTurntable>("Turntable", [](GarageTurntable& g) { g.degreesPerSecond = 30; });
    h.runFor(2);  // 60 degrees
    EXPECT_NEAR(t.transform().eulerAngles().y, 60.f, 0.5f);
    Time::setScale(0);
    h.runFor(5);
    EXPECT_NEAR(t.transform().eulerAngles().y, 60.f, 0.5f);
    Time::setScale(1);
    h.runFor(11);  // 330 more: 390, read as 30
    EXPECT_NEAR(t.transform().eulerAngles().y, 30.f, 0.5f);
}
