/*
 * Holds a machine in a parking zone and checks that the task bar fills at 0.4 per second, drains
 * at the same rate outside and completes the level once when full. Completion freezes the body and
 * hides the zone, unless the level has already ended.
 */
#include "machines/TransporterTuckScript.h"

#include <gtest/gtest.h>

#include "MachineRig.h"

using game::GamePlayScript;
using game::TransporterTuckScript;
using game::testing::MachineRig;

TEST(TransporterTuckScriptTest, FillsTheTaskBarAtPointFourAndCompletesOnceStayingOn) {
    MachineRig r;
    r.spawn();
    auto& t = r.spawnMachine<TransporterTuckScript>();
    r.h.frames(1);
    EXPECT_TRUE(r.active("TruckControls"));  // leaves the controls as they were
    r.moveIn();
    r.run(1.0);
    // The tolerance is one frame's gain at 64 frames per second plus rounding.
    EXPECT_NEAR(r.fill("Stonefiller"), 0.4f, 0.4f / 64 + 1e-5f);
    EXPECT_EQ(r.fill("filler"), 0.f);
    r.moveOut();
    r.run(0.5);
    // 0.4 less 0.5 s of draining leaves 0.2. Two frames of tolerance cover the entry and the exit.
    EXPECT_NEAR(r.fill("Stonefiller"), 0.2f, 0.4f / 32 + 1e-5f);
    r.moveIn();
    // The missing 0.8 takes 2 s; the other half second would reveal a second completion.
    r.run(2.5);
    EXPECT_EQ(r.completions(), 1);
    EXPECT_TRUE(r.body->kinematic());
    EXPECT_FALSE(r.zone->activeSelf());
    EXPECT_TRUE(t.enabled());
    EXPECT_EQ(r.fill("Stonefiller"), 1.f);  // kept full
}

TEST(TransporterTuckScriptTest, AFullBarAfterTheLevelEndedOtherwiseDoesNothing) {
    MachineRig r;
    r.spawn();
    r.spawnMachine<TransporterTuckScript>();
    r.h.frames(1);
    r.gp->ShowGameComplete();
    ASSERT_TRUE(*GamePlayScript::GameComplete);
    r.moveIn();
    // Longer than the 2.5 s an empty bar needs, so the bar does get full before the checks.
    r.run(4.0);
    EXPECT_EQ(r.completions(), 1);
    EXPECT_FALSE(r.body->kinematic());
    EXPECT_TRUE(r.zone->activeSelf());
}
