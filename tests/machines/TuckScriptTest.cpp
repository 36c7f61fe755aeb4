/*
 * Parks a simulated truck in a zone and checks how the progress bar fills, drains and ends the
 * stage, for TuckScript and its variant TuckScript1. It also checks the sliders that tilt the
 * truck bed and the gate. Truck builds the scene and wires either script; the tests then move the
 * machine, run time and read the bar, the panels and the completion count. Both scripts share one
 * builder, but they differ in fill rate, in where the gate limits come from and in what happens to
 * the truck at the end.
 */
#include "machines/TuckScript.h"

#include <gtest/gtest.h>

#include "MachineRig.h"
#include "machines/TuckScript1.h"
#include "platform/core/Log.h"
#include "platform/math/Mathf.h"

using game::TuckScript;
using game::TuckScript1;
using game::testing::MachineRig;
using game::testing::setSlider;

namespace {
// One simulation step, used as tolerance: entering or leaving may cost a step, which at 0.2 per
// second is 0.003125 of the bar.
constexpr float kFrame = 1.f / 64;

// The pointers are filled by truck(), so it has to run before a test reads them.
struct Truck : MachineRig {
    plat::SceneObject* body3d = nullptr;
    plat::SceneObject* gate = nullptr;
    plat::SceneObject* second = nullptr;

    // Builds the scene for either script. The second stage is created inactive in both cases, but
    // it is handed to the script just for TuckScript with withSecondStage set; for TuckScript1 the
    // argument has no effect.
    template <class T>
    T& truck(bool withSecondStage = false) {
        spawn();
        second = &h.object("SecondStage");
        second->setActive(false);
        return spawnMachine<T>([&](T& t) {
            body3d = &h.object("Bed");
            gate = &h.object("Gate", &body3d->transform());
            t.truckBackSide = body3d->transform();
            t.TruckGate = gate->transform();
            // The branch is chosen at compile time, so a field that one of the scripts lacks need
            // not compile for it.
            if constexpr (std::is_same_v<T, TuckScript>) {
                if (withSecondStage) t.SecondObj = *second;
            } else {
                // TuckScript1 keeps the limits it is given, while TuckScript sets its own on the
                // first frame. Using -60 rather than -90 makes the two distinguishable.
                t.min = -60;
                t.max = 0;
            }
        });
    }
};
}  // namespace

TEST(TuckScriptTest, FirstFrameShowsTheTruckControlsAloneAndSetsTheGateLimits) {
    Truck r;
    auto& t = r.truck<TuckScript>();
    r.h.frames(1);
    EXPECT_TRUE(r.active("TruckControls"));
    EXPECT_FALSE(r.active("CraneControls"));
    EXPECT_FALSE(r.active("LifterControls"));
    EXPECT_FALSE(r.active("DiggerControls"));
    EXPECT_EQ(t.min, -90.f);
    EXPECT_EQ(t.max, 0.f);
}

// The bar goes 0.4, 0.2, 0.4 and then to 0. The last drain lasts 5 s, enough to remove 1.0, so it
// proves the floor at 0.
TEST(TuckScriptTest, BarDrainsAfterLeavingAndResumesFromTheDrainedValue) {
    Truck r;
    r.truck<TuckScript>();
    r.h.frames(1);
    r.moveIn();
    r.run(2.0);  // 0.2 per second: 0.4, less the entering frame
    EXPECT_NEAR(r.fill("filler"), 0.4f, 0.2f * kFrame + 1e-5f);
    r.moveOut();
    r.run(1.0);  // drains 0.2
    // The measured value is kept as the base for the next check, so the step error of the first
    // two runs does not add up.
    float drained = r.fill("filler");
    EXPECT_NEAR(drained, 0.2f, 0.2f * kFrame * 2 + 1e-5f);
    r.moveIn();
    r.run(1.0);
    EXPECT_NEAR(r.fill("filler"), drained + 0.2f, 0.2f * kFrame * 2 + 1e-5f);
    r.moveOut();
    r.run(5.0);
    EXPECT_EQ(r.fill("filler"), 0.f);  // never below 0
    EXPECT_EQ(r.completions(), 0);
}

TEST(TuckScriptTest, FullBarWithoutSecondStageStopsTheTruckAndCompletesOnce) {
    Truck r;
    auto& t = r.truck<TuckScript>();
    r.h.frames(1);
    r.moveIn();
    // At 4.9 s the bar stands near 0.98, so completing here would be too early.
    r.run(4.9);
    EXPECT_EQ(r.completions(), 0);
    r.run(0.3);  // 5 s at 0.2 per second fills it; the next step acts
    EXPECT_EQ(r.completions(), 1);
    EXPECT_TRUE(r.body->kinematic());
    EXPECT_FALSE(r.zone->activeSelf());
    EXPECT_FALSE(t.enabled());
    EXPECT_EQ(r.fill("filler"), 0.f);
    EXPECT_TRUE(r.machine->get<plat::VehicleController>()->enabled());  // not needed: the level is over
    r.run(2.0);
    EXPECT_EQ(r.completions(), 1);
    EXPECT_EQ(r.fill("filler"), 0.f);  // disabled: the bar no longer moves
}

// With a second stage the full bar does not complete the level. It hands over instead: the driving
// controller goes off and the new stage becomes active.
TEST(TuckScriptTest, FullBarWithSecondStageSetsTheTruckOnTheSpotAndBringsInTheStage) {
    Truck r;
    auto& t = r.truck<TuckScript>(true);
    r.h.frames(1);
    // The offset makes the later position check meaningful, since a truck already at the centre
    // would pass without being moved.
    r.machine->transform().setPosition({0.5f, 0, 0.3f});  // inside, off centre
    r.run(5.5);
    EXPECT_EQ(r.completions(), 0);
    EXPECT_TRUE(r.second->activeSelf());
    EXPECT_FALSE(r.machine->get<plat::VehicleController>()->enabled());
    EXPECT_FALSE(t.enabled());
    EXPECT_TRUE(r.body->kinematic());
    EXPECT_LT((r.machine->transform().position() - plat::Vec3{0, 0, 0}).length(), 1e-4f);
    EXPECT_NEAR(r.machine->transform().eulerAngles().y, 90.f, 1e-3f);
    // The level has no objective panel here: the last step is a fault, after the stage is in.
    EXPECT_TRUE(plat::Log::contains("ObjectivePanelScript") || plat::Log::contains("fault"));
}

// The truck is not moved here; the hint volume is placed where the truck already stands. The
// volume goes off at once, while the hand it raised stays for its own three seconds.
TEST(TuckScriptTest, HintVolumeShowsTheHandThreeSecondsAndGoes) {
    Truck r;
    r.truck<TuckScript>();
    auto& hint = r.volume("Hint", "truckhand", {-10, 0, 0});
    r.h.frames(3);
    EXPECT_FALSE(hint.activeSelf());
    EXPECT_TRUE(r.active("TruckHand"));
    r.run(3.0);
    EXPECT_FALSE(r.active("TruckHand"));
}

TEST(TuckScriptTest, BodyAndGateFollowTheirSlidersBeyondPointFour) {
    struct Case {
        int slider;
        float value, seconds;
        float bodyPitch, gatePitch;  // signed degrees after the run
    };
    // Body: positive lowers the pitch, -35..0; gate: positive raises it, min..max (-90..0).
    const Case cases[] = {
        {1, 0.4f, 1.f, 0.f, -30.f},                                   // exactly 0.4 moves nothing
        {1, -0.4f, 1.f, 0.f, -30.f}, {1, 0.41f, 0.5f, -25.f, -30.f},  // 50 per second
        {1, 1.f, 2.f, -35.f, -30.f},                                  // stops at its limit
        {1, -1.f, 1.f, 0.f, -30.f},                                   // already at 0
        {2, 1.f, 0.5f, 0.f, -5.f},                                    // gate up by 25
        {2, 1.f, 2.f, 0.f, 0.f},                                      // up to max
        {2, -1.f, 0.5f, 0.f, -55.f}, {2, -1.f, 3.f, 0.f, -90.f},      // down to min
        {2, 0.4f, 1.f, 0.f, -30.f},
    };
    // Each case gets a new truck, so no angle carries over. The gate starts at -30, and 0.5 s at
    // 50 degrees per second moves it 25, to -5 or -55. Three seconds downward would reach -180, so
    // the result of -90 shows the clamp.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "slider " << c.slider << " = " << c.value << " for " << c.seconds << " s");
        Truck r;
        r.truck<TuckScript>();
        r.h.frames(1);
        r.gate->transform().setLocalEulerAngles({-30, 0, 0});
        // A yaw other than zero would expose a pitch update that overwrites the other angles.
        r.body3d->transform().setEulerAngles({0, 40, 0});
        setSlider(c.slider, c.value);
        r.run(c.seconds);
        // The slider is set without naming a truck, so it is put back to 0 before the next case
        // builds its own.
        setSlider(c.slider, 0);
        // The signed form lets a pitch that reads as 325 compare equal to -35.
        EXPECT_NEAR(plat::M::signedAngle(r.body3d->transform().eulerAngles().x), c.bodyPitch, 1e-2f);
        EXPECT_NEAR(r.body3d->transform().eulerAngles().y, 40.f, 1e-2f);  // world yaw kept
        EXPECT_NEAR(plat::M::signedAngle(r.gate->transform().localEulerAngles().x), c.gatePitch, 1e-2f);
    }
}

// At 0.1 per second the bar is half full after 5 s and full after 10 s, so the run to 10.2 s
// covers the end. Unlike TuckScript without a second stage, this script also turns the driving
// controller off.
TEST(TuckScript1Test, FillsAtPointOnePerSecondStopsWhereItStandsAndCompletes) {
    Truck r;
    auto& t = r.truck<TuckScript1>();
    r.h.frames(1);
    EXPECT_TRUE(r.active("TruckControls"));
    EXPECT_EQ(t.min, -60.f);  // limits from the scene
    r.machine->transform().setPosition({0.5f, 0, 0});
    r.run(5.0);
    EXPECT_NEAR(r.fill("filler"), 0.5f, 0.1f * kFrame + 1e-5f);
    r.run(5.2);
    EXPECT_EQ(r.completions(), 1);
    EXPECT_FALSE(r.machine->get<plat::VehicleController>()->enabled());
    EXPECT_FALSE(t.enabled());
    EXPECT_TRUE(r.body->kinematic());
    EXPECT_FALSE(r.zone->activeSelf());
    EXPECT_EQ(r.fill("filler"), 0.f);
    EXPECT_FLOAT_EQ(r.machine->transform().position().x, 0.5f);  // not moved onto the spot
}
