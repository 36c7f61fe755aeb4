/*
 * Drives a fork lifter in two ways: through slider 7, which raises and lowers the fork, and by
 * placing the machine on the park spot, where a bar must fill before it is snapped into place.
 * Both tests build the machine through lifter(), which must run before the fork or body is used.
 */
#include "machines/ForkLifterPro.h"

#include <gtest/gtest.h>

#include "MachineRig.h"

using game::ForkLifterPro;
using game::testing::MachineRig;
using game::testing::setSlider;

namespace {
struct Lifter : MachineRig {
    plat::SceneObject* fork = nullptr;
    ForkLifterPro& lifter() {
        spawn();
        return spawnMachine<ForkLifterPro>([this](ForkLifterPro& f) {
            fork = &h.object("Fork");
            // The x and z offsets are there to be lost: a move sets them to 0, so x tells whether
            // the fork moved at all.
            fork->transform().setLocalPosition({0.3f, 0.5f, 0.2f});
            f.FrontLifter = fork->transform();
            f.smoothVal = 0.8f;
            f.min = 0.2f;
            f.max = 2.f;
        });
    }
};
}  // namespace

TEST(ForkLifterProTest, ForkMovesAtItsSpeedWithinItsLimitsBeyondPointFour) {
    struct Case {
        float value, seconds, height;
        bool moved;
    };
    // Unlimited, 3 s up would reach 0.5 + 2.4 = 2.9, and 2 s down would reach -1.1. A slider at
    // exactly 0.4 either way is still inside the dead range.
    const Case cases[] = {
        {1.f, 1.f, 1.3f, true},                              // 0.5 + 0.8
        {1.f, 3.f, 2.f, true},                               // capped at max
        {-1.f, 0.25f, 0.3f, true}, {-1.f, 2.f, 0.2f, true},  // floored at min
        {0.4f, 1.f, 0.5f, false},  {-0.4f, 1.f, 0.5f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "slider 7 = " << c.value << " for " << c.seconds << " s");
        Lifter r;
        r.lifter();
        r.h.frames(1);
        setSlider(7, c.value);
        r.run(c.seconds);
        // Slider values are not part of the rig, so the slider is put back to rest for the next
        // case's new machine.
        setSlider(7, 0);
        plat::Vec3 p = r.fork->transform().localPosition();
        EXPECT_NEAR(p.y, c.height, 1e-4f);
        // A move puts the carriage on its own axis (x, z to 0).
        EXPECT_EQ(p.x, c.moved ? 0.f : 0.3f);
    }
}

TEST(ForkLifterProTest, ParkingSnapsOntoTheSpotWithoutCompletingAndTheHintGoes) {
    Lifter r;
    auto& f = r.lifter();
    auto& hint = r.volume("Hint", "truckhand", {-10, 0, 0});
    r.h.frames(2);
    EXPECT_TRUE(r.active("LifterControls"));
    EXPECT_FALSE(r.active("TruckControls"));
    EXPECT_FALSE(hint.activeSelf());
    EXPECT_TRUE(r.active("TruckHand"));
    // Off centre but inside the volume, so the position check below shows the snap. At 0.1 per
    // second the bar is full after 10 s.
    r.machine->transform().setPosition({0.6f, 0, -0.4f});
    r.run(10.3);  // 0.1 per second
    EXPECT_EQ(r.completions(), 0);
    EXPECT_TRUE(r.body->kinematic());
    EXPECT_FALSE(r.zone->activeSelf());
    EXPECT_TRUE(f.enabled());
    EXPECT_LT(r.machine->transform().position().length(), 1e-4f);
    EXPECT_NEAR(r.machine->transform().eulerAngles().y, 90.f, 1e-3f);
}
