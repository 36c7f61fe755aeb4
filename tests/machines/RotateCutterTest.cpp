/*
 * Checks a stone cutter in two parts: an arm whose timeline position follows the on/off switch,
 * and a head volume that cuts pieces off a rock by touch. Quarry sets up machine and rock
 * inactive, activates them once configured and runs one frame. The tests place the head on a piece
 * for two frames, take it away, and let time pass while the piece comes loose, falls and
 * disappears. Each cut also lowers the rock's health, which in the end breaks it and completes the
 * level.
 */
#include "machines/RotateCutter.h"

#include <gtest/gtest.h>

#include "PropRig.h"
#include "hero/StonesDestroy.h"
#include "platform/physics/PhysicsWorld.h"

using namespace plat;
using namespace game;
using game::testing::PropRig;

namespace {

// The stone cutter: a kinematic machine whose head volume the test moves,
// an arm timeline and a disc; and a rock of three 1 m pieces (Health 3,
// MinHealth 1) 10 m ahead, its lowest piece 3 m up.
struct Quarry : PropRig {
    SceneObject* machine = nullptr;
    SceneObject* head = nullptr;
    SceneObject* disc = nullptr;
    SceneObject* rock = nullptr;
    RotateCutter* cutter = nullptr;
    StonesDestroy* stone = nullptr;

    Quarry() {
        machine = &body("Cutter", "Untagged", {0, 0.5f, -10}, {1, 1, 1});
        machine->setActive(false);
        head = &h.object("Head", &machine->transform());
        auto& hb = head->add<BoxCollider>();
        hb.size = {0.6f, 0.6f, 0.6f};
        hb.setTrigger(true);
        disc = &h.object("Disc", &head->transform());
        auto& blade = disc->add<rotateCutterBlade>();
        blade.speed = 12;
        blade.setEnabled(false);
        auto& arm = h.object("Arm", &machine->transform());
        auto& anim = machine->add<AnimationController>();
        AnimationClip clip;
        clip.name = "down";
        clip.length = 1;
        // The arm goes from height 1 to 0 over a clip of length 1, so its height is 1 - H1Val: at
        // 0.4 it stands at 0.6.
        clip.tracks.push_back({"Arm", "position", {{0, {0, 1, 0}}, {1, {0, 0, 0}}}});
        anim.clips.push_back(clip);
        anim.states.push_back({"Lower", "down", 1, 0});
        (void)arm;
        cutter = &machine->add<RotateCutter>();
        cutter->H1Anim = Ref<AnimationController>(anim);
        cutter->CutterBlade = Ref<rotateCutterBlade>(blade);
        cutter->EffectTrans = Ref<Transform>(head->transform());
        cutter->DestroyParti = dust;
        cutter->MetalicEffect = prefabs.make("Sparks");
        machine->setActive(true);

        rock = &breakable("Rock", 3, {0, 3, 10}, "Untagged");  // in the air: a cut piece has room to fall
        stone = &rock->add<StonesDestroy>();
        stone->Health = 3;
        stone->MinHealth = 1;
        // Equal bounds leave one possible size, so the scale of a loose piece can be compared
        // exactly.
        stone->MinSize = stone->MaxSize = 0.5f;
        rock->setActive(true);
        h.frames(1);
    }
    // Indexes the pieces still attached. A cut piece loses its parent and the rest move up, so
    // piece(0) is a new piece after each cut.
    SceneObject& piece(int i) { return rock->transform().child(i).object(); }
    void touch(SceneObject& p) { head->transform().setPosition(p.transform().position()); }
    // Parks the head over the machine, clear of the rock, so that one touch cuts one piece.
    void away() { head->transform().setPosition({0, 5, -10}); }
};

}  // namespace

TEST(RotateCutterTest, TheArmGoesDownAtAFifthPerSecondWhileOnAndBackUpWhenOff) {
    Quarry q;
    EXPECT_TRUE(q.gp->StoneFillerBg->activeSelf());
    Quat discAt = q.disc->transform().localRotation();
    q.cutter->ActiveCutter();
    EXPECT_TRUE(q.cutter->isActive);
    EXPECT_TRUE(q.cutter->CutterBlade->enabled());
    q.h.runFor(2);
    EXPECT_NEAR(q.cutter->H1Val, 0.4f, 1e-4f);
    EXPECT_NEAR(q.machine->transform().find("Arm")->localPosition().y, 0.6f, 1e-3f);  // the arm follows
    // The disc turns 12 degrees per step. Two seconds are 128 steps, or 1536 degrees, which leaves
    // 96 after four full turns.
    EXPECT_NEAR(Quat::angle(discAt, q.disc->transform().localRotation()), std::fmod(12.f * 128, 360.f), 0.1f);
    q.cutter->ActiveCutter();
    EXPECT_FALSE(q.cutter->CutterBlade->enabled());
    q.h.runFor(1);
    EXPECT_NEAR(q.cutter->H1Val, 0.2f, 1e-4f);
    q.h.runFor(1);
    EXPECT_NEAR(q.cutter->H1Val, 0.f, 1e-6f);
    q.h.runFor(1);
    EXPECT_EQ(q.cutter->H1Val, 0.f);  // and stays at the top
}

TEST(RotateCutterTest, APieceComesLooseOneSecondAfterContactFallsAndIsGone3_5sLater) {
    Quarry q;
    // Held so that destroyed() can still be asked once the piece is gone.
    Keep<SceneObject> top(q.piece(0));
    auto* physics = PhysicsWorld::current();
    // The cutter has not been switched on yet: contact alone starts a cut.
    q.touch(*top);
    q.h.frames(2);
    q.away();
    EXPECT_EQ(top->tag(), "Untagged");  // cut once: the tag goes at the touch
    EXPECT_TRUE(q.cutter->mat);         // sparks at the head
    // Switching off within the second does not save the piece.
    q.cutter->ActiveCutter();
    q.cutter->ActiveCutter();
    q.h.runFor(0.9);
    EXPECT_TRUE(top->get<RigidBody>()->kinematic());
    EXPECT_EQ(top->transform().parent(), &q.rock->transform());
    EXPECT_EQ(q.stone->Health, 3);
    // Takes the time since contact just past one second, when the piece is released.
    q.h.runFor(0.15);
    EXPECT_FALSE(top->get<RigidBody>()->kinematic());
    EXPECT_EQ(top->transform().parent(), nullptr);
    EXPECT_EQ(q.stone->Health, 2);
    EXPECT_EQ(top->transform().localScale(), (Vec3{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(q.impacts(), 1);
    EXPECT_GT(q.gp->CamShake->stress(), 0.f);
    EXPECT_TRUE(q.cutter->ParticelEffect);
    // Taken after the release, while the falling piece still has its body, so its removal later
    // lowers the count by exactly one.
    int bodies = physics->bodyCount();
    float y0 = top->transform().position().y;
    q.h.runFor(1.5);
    EXPECT_LT(top->transform().position().y, y0 - 1.f);  // a real body: it falls
    q.h.runFor(1);
    // A 1 m piece at half scale is 0.5 m high, so its centre rests 0.25 above the ground.
    EXPECT_NEAR(top->transform().position().y, 0.25f, 0.1f);  // and lies on the ground
    EXPECT_LT(top->get<RigidBody>()->speed(), 0.5f);
    // About 3.4 s of the 3.5 s have passed after this; the 0.2 s below go beyond them.
    q.h.runFor(0.9);
    EXPECT_FALSE(top->destroyed());
    q.h.runFor(0.2);
    EXPECT_TRUE(top->destroyed());
    q.h.frames(1);
    EXPECT_EQ(physics->bodyCount(), bodies - 1);
    EXPECT_FALSE(q.cutter->ParticelEffect);  // the dust went after 2 s
}

TEST(RotateCutterTest, ARockOfHealthThreeAndFloorOneBreaksAtTheThirdPieceCut) {
    Quarry q;
    // i is the number of pieces left after the cut. Health goes 3, 2, 1, 0, and the rock survives
    // at 1: it breaks on falling below MinHealth, not on reaching it.
    for (int i = 2; i >= 0; --i) {
        q.touch(q.piece(0));
        q.h.frames(2);
        q.away();
        // Waits out the one-second delay, so the piece has left the rock before piece(0) is asked
        // for again.
        q.h.runFor(1.1);
        EXPECT_EQ(q.stone->Broken, i == 0) << "after cut " << 3 - i;
        EXPECT_EQ(q.completions(), i == 0 ? 1 : 0);
    }
}
