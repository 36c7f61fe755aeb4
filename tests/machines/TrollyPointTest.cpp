#include "machines/TrollyPoint.h"

#include <gtest/gtest.h>

#include "MachineRig.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/math/Mathf.h"
#include "platform/packages/OrbitCamera.h"

using game::TrollyPoint;
using game::testing::MachineRig;

namespace {
class Stand : public plat::Behaviour {
public:
    std::string typeName() const override { return "Stand"; }
};
}  // namespace

// The loading spot turns the hero's camera to 100 degrees while the barrow
// fills, then hands it back at 158 and goes inactive in the same step. The
// camera's reset must still run to its end: the turn flag goes off and the
// player can look round again.
TEST(TrollyPointTest, TheCameraIsFreeAgainAfterTheLoadingSpotGoes) {
    MachineRig r;
    r.startPlaying();
    r.ui("Controls").setActive(true);
    auto& finalPoint = r.h.object("FinalPoint");
    finalPoint.setActive(false);
    auto& sand = r.h.object("Sand");
    sand.setActive(false);
    auto& anim = r.h.object("CraneAnim").add<Stand>();
    anim.setEnabled(false);
    auto& spot = r.volume("LoadSpot", "Untagged", {20, 0, 0});
    r.h.object("Marker", &spot.transform());
    auto& point = spot.add<TrollyPoint>();
    point.FinalPoint = finalPoint;
    point.SandObj = sand;
    point.CraneAnimator = anim;
    r.spawnMachine<Stand>();
    r.machine->setTag("Player");
    auto& cam = r.h.spawn<plat::OrbitCamera>(
        "HeroCamera", [&](plat::OrbitCamera& c) { c.target = plat::Ref<plat::Transform>(r.machine->transform()); });
    r.h.frames(1);
    r.machine->transform().setPosition({20.5f, 0, 0});
    r.run(3.0);
    EXPECT_TRUE(cam.turnFlag);
    EXPECT_NEAR(plat::M::deltaAngle(cam.yaw, 100.f), 0.f, 0.5f);

    r.run(3.4);  // 6.4 s: the loading is over and the spot is gone
    ASSERT_FALSE(spot.activeSelf());
    EXPECT_FLOAT_EQ(cam.turnAngle, 158.f);
    r.run(0.5);  // the reset's half second
    EXPECT_FALSE(cam.turnFlag);

    // Not locked: the pointer turns the view away from 158 and it stays there.
    auto& in = plat::InputSystem::of(r.h.world()).scripted();
    in.setAxis("Mouse X", 10);
    r.h.frames(2);
    in.setAxis("Mouse X", 0);
    float turned = cam.yaw;
    r.run(1.0);
    EXPECT_GT(std::abs(plat::M::deltaAngle(turned, 158.f)), 30.f);
    EXPECT_FLOAT_EQ(cam.yaw, turned);
}
