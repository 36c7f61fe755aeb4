/*
 * Drives a crane through the static slider values and checks the limits of its three joints: a
 * turret that turns freely, a boom that pitches within a range and a hook that slides within a
 * range. Pendulum builds the joints as a parent chain and runs one frame so that the crane has
 * started. Each case then gets a new level, sets one slider, lets time pass and reads the joint's
 * local pose, so no case inherits the pose of the one before.
 */
#include "machines/PendulamCrane.h"

#include <gtest/gtest.h>

#include "CraneTestLevel.h"
#include "machines/SliderHandler.h"
#include "platform/math/Mathf.h"

using namespace game;
using plat::Transform;
using plat::Vec3;

namespace {

// The turret centre carries the boom, which carries the hook. One joint serves as both Arm2 and
// CraneHand.
struct Pendulum {
    PendulamCrane* crane = nullptr;
    Transform *center = nullptr, *boom = nullptr, *hook = nullptr;
    explicit Pendulum(game::testing::CraneLevel& lvl) {
        crane = &lvl.h.spawn<PendulamCrane>("Pendulum", [&](PendulamCrane& c) {
            center = &lvl.joint("Center", &c.transform());
            boom = &lvl.joint("Boom", center);
            hook = &lvl.joint("Hook", boom);
            // The boom starts at 45 degrees, midway between its limits, and the hook at height
            // 0.1, inside its own, so both have room to move either way.
            boom->setLocalEulerAngles({45, 0, 0});
            hook->setLocalPosition({0.4f, 0.1f, -0.3f});
            c.CraneCenter = *center;
            c.Arm1 = *boom;
            c.Arm2 = *hook;
            c.CraneHand = *hook;
        });
        lvl.h.frames(1);
    }
};

}  // namespace

TEST(PendulamCraneTest, FirstFrameShowsItsControlSetOnly) {
    game::testing::CraneLevel lvl;
    Pendulum p(lvl);
    EXPECT_TRUE(lvl.active("PendulamCrane"));
    EXPECT_FALSE(lvl.active("CraneControls"));
    EXPECT_FALSE(lvl.active("TruckControls"));
    EXPECT_EQ(p.crane->filler.tryGet(), lvl.gp->filler.tryGet());
}

TEST(PendulamCraneTest, TurretTurnsOnPastAFullCircleBothWays) {
    // 30 s at 15 degrees per second is 450 degrees: one turn and a quarter.
    struct Case {
        float slider;
        float reading;
    };
    // Slider -1 turns upwards: 450 - 360 reads 90. Slider 1 turns downwards: -450 + 720 reads 270.
    for (auto k : {Case{-1, 90}, Case{1, 270}}) {
        game::testing::CraneLevel lvl;
        Pendulum p(lvl);
        SliderHandler::Slider12Val = k.slider;
        lvl.h.runFor(30);
        // Turning up through 360 the clamp at 360 drops at most one frame's step (15/64 degrees).
        float slack = k.slider < 0 ? 15.f / 64 + 0.01f : 0.05f;
        EXPECT_NEAR(p.center->localEulerAngles().y, k.reading, slack) << k.slider;
        EXPECT_NEAR(plat::M::wrapAngle(p.crane->charAngle), p.center->localEulerAngles().y, 0.01f);
    }
}

TEST(PendulamCraneTest, BoomPitchesBetween30And60) {
    struct Case {
        float slider;
        double seconds;
        float pitch;
    };
    // The boom moves 10 degrees a second from 45, and a positive slider lowers the angle. One
    // second gives 35 or 55; three seconds would give 15 or 75, so the limits hold it at 30 or 60.
    for (auto k : {Case{1, 1, 35}, Case{1, 3, 30}, Case{-1, 1, 55}, Case{-1, 3, 60}}) {
        game::testing::CraneLevel lvl;
        Pendulum p(lvl);
        SliderHandler::Slider10Val = k.slider;
        lvl.h.runFor(k.seconds);
        EXPECT_NEAR(plat::M::signedAngle(p.boom->localEulerAngles().x), k.pitch, 1e-3f);
        EXPECT_NEAR(p.crane->Arm1Val, k.pitch, 1e-3f);
        EXPECT_TRUE(p.crane->isPlaySound);
    }
}

TEST(PendulamCraneTest, HookMovesOnlyOutsideTheBandAndStaysBetweenItsLimits) {
    struct Case {
        float slider;
        double seconds;
        float height;
    };
    // The band includes its edges, so 0.1 does not move the hook. Outside it the rate is 0.1 a
    // second whatever the slider's size: 0.11 for 0.5 s adds 0.05. Full slider for 2 s would reach
    // 0.3 or -0.1 and is held at 0.2 or 0.03.
    for (auto k : {Case{0.1f, 1, 0.1f}, Case{-0.1f, 1, 0.1f}, Case{0.11f, 0.5, 0.15f}, Case{1, 2, 0.2f},
                   Case{-1, 0.5, 0.05f}, Case{-1, 2, 0.03f}}) {
        game::testing::CraneLevel lvl;
        Pendulum p(lvl);
        SliderHandler::Slider11Val = k.slider;
        lvl.h.runFor(k.seconds);
        Vec3 at = p.hook->localPosition();
        EXPECT_NEAR(at.y, k.height, 1e-5f) << k.slider << " for " << k.seconds << " s";
        // Sideways offsets other than zero show that only the height is written.
        EXPECT_FLOAT_EQ(at.x, 0.4f);
        EXPECT_FLOAT_EQ(at.z, -0.3f);
        // The sound follows the slider, not the motion: it stays on in the cases where the hook
        // already rests at a limit.
        EXPECT_EQ(p.crane->isPlaySound, k.slider > 0.1f || k.slider < -0.1f);
    }
}
