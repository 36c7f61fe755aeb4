/*
 * Checks two crane types that share one layout of joints but differ in speeds, limits and parking.
 * The sliders are process-wide values: a test writes one, runs the level for a set time and reads
 * the joint's angle. The crane's first frame sets up the controls and, for the standard crane,
 * overwrites its shared settings, so a test's own slider values must come after it. The later
 * tests give the crane a real body and let it meet trigger volumes for parking, planting and the
 * hint.
 */
#include "machines/CraneScript.h"

#include <gtest/gtest.h>

#include "CraneTestLevel.h"
#include "machines/ProCraneScript.h"
#include "machines/SliderHandler.h"
#include "platform/math/Mathf.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"

using namespace game;
using plat::Transform;
using plat::Vec3;

namespace {

// Angles are compared in signed degrees, so that a boom raised by 15 reads as -15 and not as 345.
float signedX(Transform& t) { return plat::M::signedAngle(t.localEulerAngles().x); }
float signedY(Transform& t) { return plat::M::signedAngle(t.localEulerAngles().y); }

// A crane of the given type with its four joints under the root.
template <class C>
struct Crane {
    // Plain pointers into the level: the scene objects belong to lvl, which must outlive this
    // helper.
    C* crane = nullptr;
    Transform *center = nullptr, *arm1 = nullptr, *arm2 = nullptr, *hand = nullptr;

    Crane(game::testing::CraneLevel& lvl, const std::function<void(C&)>& cfg = {}) {
        // Each joint hangs on the one before it, so turning the centre carries both booms and the
        // hand along.
        crane = &lvl.h.spawn<C>("Crane", [&](C& c) {
            center = &lvl.joint("Center", &c.transform());
            arm1 = &lvl.joint("Arm1", center);
            arm2 = &lvl.joint("Arm2", arm1);
            hand = &lvl.joint("Hand", arm2);
            c.CraneCenter = *center;
            c.Arm1 = *arm1;
            c.Arm2 = *arm2;
            c.CraneHand = *hand;
            // Runs last, so a test can override anything set above and add bodies before the crane
            // starts.
            if (cfg) cfg(c);
        });
        // Gets the first-frame setup out of the way; otherwise it could undo what the test sets
        // next.
        lvl.h.frames(1);
    }
};

struct JointCase {
    const char* what;
    // Points at the shared slider itself, so one table can drive every joint.
    plat::ProcessStatic<float>* slider;
    float value;
    float start;  // signed degrees
    double seconds;
    // Also the index into the joints array in runJointCases, so the two orders must agree.
    int joint;       // 0 turret (yaw), 1 first boom, 2 second boom, 3 hand
    float expected;  // signed degrees
};

template <class C>
void runJointCases(const std::vector<JointCase>& cases, const std::function<void(C&)>& cfg = {}) {
    // A new level and crane for each row, so that no pose carries over from the row before.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        game::testing::CraneLevel lvl;
        Crane<C> c(lvl, cfg);
        Transform* joints[] = {c.center, c.arm1, c.arm2, c.hand};
        // The turret turns about y and the other three joints about x, which is why the start pose
        // and the reading below both depend on the index.
        Transform& j = *joints[k.joint];
        j.setLocalEulerAngles(k.joint == 0 ? Vec3{0, k.start, 0} : Vec3{k.start, 0, 0});
        *k.slider = k.value;
        // Runs past the limit in the rows that test a stop, so the joint has time to overrun if
        // nothing holds it.
        lvl.h.runFor(k.seconds);
        EXPECT_NEAR(k.joint == 0 ? signedY(j) : signedX(j), k.expected, 1e-3f);
    }
}

}  // namespace

TEST(CraneScriptTest, FirstFrameShowsTheCraneControlsAndTakesTheParkingBar) {
    for (bool isHand : {true, false}) {
        game::testing::CraneLevel lvl;
        // Set to a value other than 0, so that the check below proves the first frame clears it.
        CraneScript::sliderValue = 0.4f;
        Crane<CraneScript> c(lvl, [&](CraneScript& s) { s.isHand = isHand; });
        EXPECT_TRUE(lvl.active("CraneControls"));
        EXPECT_FALSE(lvl.active("TruckControls"));
        EXPECT_FALSE(lvl.active("DiggerControls"));
        EXPECT_EQ(lvl.active("CraneHandSlider"), isHand);
        EXPECT_EQ(*CraneScript::sliderValue, 0.f);
        // This shared speed is written by the standard crane's first frame and is what the hand
        // turns at.
        EXPECT_EQ(*CraneScript::smoothVal, 30.f);
        EXPECT_EQ(c.crane->filler.tryGet(), lvl.gp->filler.tryGet());
    }
}

TEST(CraneScriptTest, JointsTurnAtTheirSpeedsAndStopAtTheirLimits) {
    using S = SliderHandler;
    // The slider's sign picks the direction and its size doesn't matter: 0.001 and 1 both move the
    // boom. Booms and turret turn 15 degrees per second, so 1 s from 0 gives -15 and -55 is
    // reached after about 3.7 s of the 5. The hand turns at 30, so half a second gives 15. A joint
    // that starts outside its range is put on the limit within one frame, as the two 1/64 s rows
    // show.
    runJointCases<CraneScript>(
        {
            {"dead band 0 is strict: 0.001 raises the boom", &S::Slider3Val, 0.001f, 0, 1, 1, -15},
            {"first boom lowers back", &S::Slider3Val, -1, -30, 1, 1, -15},
            {"first boom stops at -55", &S::Slider3Val, 1, 0, 5, 1, -55},
            {"first boom stops at 0", &S::Slider3Val, -1, -10, 2, 1, 0},
            {"second boom stops at -60", &S::Slider4Val, 1, 0, 5, 2, -60},
            {"second boom stops at 20", &S::Slider4Val, -1, 0, 2, 2, 20},
            {"turret right turns left, stops at -90", &S::Slider6Val, 1, 0, 7, 0, -90},
            {"turret left stops at 90", &S::Slider6Val, -1, 0, 7, 0, 90},
            {"turret 1 s", &S::Slider6Val, -0.2f, 10, 1, 0, 25},
            {"hand turns against the booms", &S::Slider5Val, 1, 0, 0.5, 3, 15},
            {"hand stops at HandMax", &S::Slider5Val, 1, 0, 2, 3, 20},
            {"hand stops at HandMin", &S::Slider5Val, -1, 0, 2, 3, -25},
            {"boom beyond its limit snaps to it", &S::Slider3Val, -1, 30, 1.0 / 64, 1, 0},
            {"second boom beyond its limit snaps", &S::Slider4Val, 1, -80, 1.0 / 64, 2, -60},
        },
        std::function<void(CraneScript&)>([](CraneScript& c) {
            // The hand's limits are settings of the crane, unlike the booms' and the turret's,
            // which the rows meet without setting them.
            c.HandMin = -25;
            c.HandMax = 20;
        }));
}

TEST(CraneScriptTest, NothingMovesAtRestAndTheDeadBandIsStrict) {
    game::testing::CraneLevel lvl;
    Crane<CraneScript> c(lvl);
    // A scene pose with every Euler component set stays as it is while no slider condition holds.
    c.arm1->setLocalEulerAngles({-20, 5, 3});
    Vec3 before = c.arm1->localEulerAngles();
    // Here sliderValue is the width of the dead band: a slider must be beyond 0.5 or below -0.5 to
    // move a joint.
    CraneScript::sliderValue = 0.5f;
    SliderHandler::Slider3Val = 0.5f;  // equal to the band: not beyond it
    SliderHandler::Slider4Val = -0.5f;
    lvl.h.runFor(1);
    EXPECT_NEAR(c.arm1->localEulerAngles().x, before.x, 1e-3f);
    EXPECT_NEAR(c.arm1->localEulerAngles().y, before.y, 1e-3f);
    EXPECT_NEAR(signedX(*c.arm2), 0, 1e-6f);
    // The first move writes the other two components as 0.
    SliderHandler::Slider3Val = 0.6f;
    lvl.h.frames(1);
    // One frame at 15 degrees per second is 15/64, about 0.23, so the boom stands at -20.23.
    EXPECT_NEAR(signedX(*c.arm1), -20 - 15.f / 64, 1e-3f);
    EXPECT_NEAR(c.arm1->localEulerAngles().y, 0, 1e-3f);
    EXPECT_NEAR(c.arm1->localEulerAngles().z, 0, 1e-3f);
}

TEST(ProCraneScriptTest, ItsTableDiffersFromTheStandardCrane) {
    using S = SliderHandler;
    // Both booms turn at 18 degrees per second and the hand at smoothVal, here 24, the opposite
    // way to the standard crane's. From 0 the first boom spends one frame snapping to -2, which
    // leaves 63 of 64 frames to turn: -2 - 18 x 63/64 = -19.72.
    runJointCases<ProCraneScript>(
        {
            {"first boom at 18 per second", &S::Slider3Val, 1, -2, 1, 1, -20},
            {"first boom from 0 snaps to -2 first", &S::Slider3Val, 1, 0, 1, 1, -2 - 18 + 18.f / 64},
            {"first boom stops at -2", &S::Slider3Val, -1, -10, 1, 1, -2},
            {"second boom at 18, stops at 20", &S::Slider4Val, -1, 0, 1, 2, 18},
            {"hand reversed at the scene speed", &S::Slider5Val, 1, 0, 1, 3, -24},
            {"hand stops at -40", &S::Slider5Val, 1, 0, 3, 3, -40},
            {"hand stops at 90", &S::Slider5Val, -1, 60, 2, 3, 89.999f},
        },
        std::function<void(ProCraneScript&)>([](ProCraneScript& c) { c.smoothVal = 24; }));
}

TEST(ProCraneScriptTest, FirstFrameLeavesTheHandSliderAndTheSceneSpeed) {
    game::testing::CraneLevel lvl;
    // The two cranes keep separate speeds: the shared one must still be 7 after this crane's first
    // frame, and its own must still be 12.
    CraneScript::smoothVal = 7;
    Crane<ProCraneScript> c(lvl, [](ProCraneScript& p) { p.smoothVal = 12; });
    EXPECT_TRUE(lvl.active("CraneControls"));
    EXPECT_FALSE(lvl.active("CraneHandSlider"));
    EXPECT_EQ(c.crane->smoothVal, 12);
    EXPECT_EQ(*CraneScript::smoothVal, 7);
}

// --- parking with real bodies and volumes ---

namespace {

struct ParkedCrane {
    plat::RigidBody* body = nullptr;
    plat::SceneObject* zone = nullptr;
};

// Builds a parking zone turned by 30 degrees with a crane inside it but half a unit off centre, so
// that the final snap to the zone shows in both position and heading. The crane helper comes back
// through out and belongs to the caller.
template <class C>
ParkedCrane buildPark(game::testing::CraneLevel& lvl, Crane<C>*& out, Vec3 zonePos, float craneY) {
    auto& zone = lvl.h.object("ParkZone");
    zone.setTag("park");
    zone.transform().setPosition(zonePos);
    zone.transform().setEulerAngles({0, 30, 0});
    auto& box = zone.add<plat::BoxCollider>();
    box.size = {4, 4, 4};
    box.setTrigger(true);
    out = new Crane<C>(lvl, [&](C& c) {
        c.transform().setPosition({zonePos.x + 0.5f, craneY, zonePos.z});
        // The template keyword is needed because c's type depends on C; without it the compiler
        // reads the < as a comparison.
        auto& rb = c.object().template add<plat::RigidBody>();
        // There is no ground here, so with gravity the crane would fall out of the zone before the
        // bar fills.
        rb.setGravity(false);
        c.object().template add<plat::BoxCollider>();
    });
    return {out->crane->object().template get<plat::RigidBody>(), &zone};
}

}  // namespace

TEST(CraneScriptTest, ParkBarFillsDrainsAwayAndResumesThenParksAndCompletes) {
    game::testing::CraneLevel lvl;
    Crane<CraneScript>* c = nullptr;
    auto p = buildPark<CraneScript>(lvl, c, {10, 0, 5}, 0.f);
    // Frees the helper only; the crane's scene objects stay with the level.
    std::unique_ptr<Crane<CraneScript>> own(c);
    lvl.h.runFor(4);
    float filled = lvl.fill("filler");
    EXPECT_NEAR(filled, 0.4f, 0.01f);  // 0.1 per second
    EXPECT_TRUE(c->crane->ispark);

    p.body->setPosition({40, 0, 5});  // out of the volume
    lvl.h.runFor(2);
    EXPECT_FALSE(c->crane->ispark);
    // The bar drains at the rate it fills, 0.1 per second, so 2 s outside take it from 0.4 to 0.2.
    EXPECT_NEAR(lvl.fill("filler"), filled - 0.2f, 0.01f);

    p.body->setPosition({10.5f, 0, 5});  // back in: resumes from the drained value
    // 0.2 + 5 x 0.1 = 0.7, so the bar went on from where it was. The 3.2 s that follow would bring
    // it to 1.02, just past full.
    lvl.h.runFor(5);
    EXPECT_NEAR(lvl.fill("filler"), 0.7f, 0.02f);
    EXPECT_FALSE(GamePlayScript::GameComplete);
    lvl.h.runFor(3.2);
    EXPECT_TRUE(GamePlayScript::GameComplete);
    EXPECT_FALSE(p.zone->activeSelf());
    // Once parked, the crane's script is off and its body kinematic, so neither sliders nor
    // physics move it again.
    EXPECT_FALSE(c->crane->enabled());
    EXPECT_TRUE(p.body->kinematic());
    EXPECT_EQ(lvl.fill("filler"), 0.f);
    // The crane has lost its half-unit offset and taken the zone's place and heading.
    EXPECT_LT((c->crane->transform().position() - Vec3{10, 0, 5}).length(), 1e-4f);
    EXPECT_NEAR(c->crane->transform().eulerAngles().y, 30, 1e-3f);
}

TEST(ProCraneScriptTest, ParksTwiceAsFastKeepingItsOwnHeight) {
    game::testing::CraneLevel lvl;
    Crane<ProCraneScript>* c = nullptr;
    // Placed 0.75 above the zone's centre, so that a copied height would show.
    buildPark<ProCraneScript>(lvl, c, {0, 0, 0}, 0.75f);
    std::unique_ptr<Crane<ProCraneScript>> own(c);
    // At 0.2 per second the bar stands at 0.98 after 4.9 s and is full by 5.1 s.
    lvl.h.runFor(4.9);
    EXPECT_FALSE(GamePlayScript::GameComplete);
    lvl.h.runFor(0.2);
    EXPECT_TRUE(GamePlayScript::GameComplete);
    Vec3 at = c->crane->transform().position();
    EXPECT_NEAR(at.x, 0, 1e-4f);
    EXPECT_NEAR(at.z, 0, 1e-4f);
    // Only x and z come from the zone; the standard crane, parked at the zone's own height, can't
    // show this difference.
    EXPECT_NEAR(at.y, 0.75f, 1e-4f);
}

TEST(CraneScriptTest, PlantSpotFadesThenSetsTheCraneDownHalfASecondLater) {
    game::testing::CraneLevel lvl;
    auto& spot = lvl.h.object("PlantSpot");
    spot.setTag("plant");
    spot.transform().setPosition({3, 0, 0});
    spot.transform().setEulerAngles({0, 45, 0});
    auto& box = spot.add<plat::BoxCollider>();
    box.size = {4, 4, 4};
    box.setTrigger(true);
    Crane<CraneScript> c(lvl, [](CraneScript& s) {
        // One unit from the spot's centre and within its 2-unit reach, so contact begins at once
        // and the later move can be measured.
        s.transform().setPosition({4, 0, 0});
        s.object().add<plat::RigidBody>().setGravity(false);
        s.object().add<plat::BoxCollider>();
    });
    lvl.h.frames(2);
    EXPECT_FALSE(spot.activeSelf());
    EXPECT_TRUE(lvl.active("FadePanel"));
    // The fade is up but the crane is still free: it is set down later, when the screen has had
    // time to cover the jump.
    EXPECT_FALSE(c.crane->object().get<plat::RigidBody>()->kinematic());
    lvl.h.runFor(0.5);
    EXPECT_TRUE(c.crane->object().get<plat::RigidBody>()->kinematic());
    // The spot is hidden by now, yet its place and heading are still the ones the crane takes.
    EXPECT_LT((c.crane->transform().position() - Vec3{3, 0, 0}).length(), 1e-4f);
    EXPECT_NEAR(c.crane->transform().eulerAngles().y, 45, 1e-3f);
}

TEST(ProCraneScriptTest, TruckHandVolumeShowsTheHintOnceAndGoesAway) {
    game::testing::CraneLevel lvl;
    auto& hint = lvl.h.object("Hint");
    hint.setTag("truckhand");
    auto& box = hint.add<plat::BoxCollider>();
    box.size = {4, 4, 4};
    box.setTrigger(true);
    // Crane and hint both sit at the origin, so the volumes overlap from the first step.
    Crane<ProCraneScript> c(lvl, [](ProCraneScript& s) {
        s.object().add<plat::RigidBody>().setGravity(false);
        s.object().add<plat::BoxCollider>();
    });
    lvl.h.frames(2);
    // The volume goes away on contact, so it can't raise the hint a second time.
    EXPECT_FALSE(hint.activeSelf());
    EXPECT_TRUE(lvl.active("TruckHand"));
    // The hint hides by itself; by 3 s it is gone without further input.
    lvl.h.runFor(3);
    EXPECT_FALSE(lvl.active("TruckHand"));
}
