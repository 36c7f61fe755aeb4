/*
 * Checks that a figure's hands are pulled to given points in the scene and its head is turned to a
 * target. The scripts under test hand goals and weights to the figure's AnimationController, and
 * the tests read them back from it after one frame. A weight of 1 means the goal is applied in
 * full, 0 that the animation is left alone.
 */
#include "machines/IKScript.h"

#include <gtest/gtest.h>

#include "PropRig.h"
#include "machines/IKScriptCutter.h"

using namespace plat;
using namespace game;
using game::testing::PropRig;

namespace {
struct Holder : PropRig {
    SceneObject* figure = nullptr;
    AnimationController* anim = nullptr;
    Transform *left = nullptr, *right = nullptr, *look = nullptr;
    Holder() {
        figure = &h.object("Figure");
        // Inactive until a test has added a script and set its points, so the first frame already
        // runs with the full setup.
        figure->setActive(false);
        anim = &figure->add<AnimationController>();
        left = &h.object("GripL").transform();
        // The two grips differ in place, and only the right one is turned, so swapped hands or an
        // ignored rotation would fail the checks.
        left->setPosition({-0.3f, 1, 0.5f});
        right = &h.object("GripR").transform();
        right->setPosition({0.3f, 1.1f, 0.6f});
        right->setEulerAngles({0, 30, 0});
        look = &h.object("Target").transform();
        look->setPosition({0, 1.7f, 5});
    }
    const IKGoal& goal(AvatarIKGoal g) { return anim->ikGoal(g); }
};
}  // namespace

TEST(IKScriptTest, HandsGoOnTheirPointsOnlyWhereSetAndTheHeadLooksWhenTold) {
    struct Case {
        bool cutter, leftSet, headSet;
    };
    // The cutter script has no head target here and gets both hands. The plain script runs once
    // with everything set and once with the right hand alone.
    for (Case c : {Case{true, true, false}, Case{false, true, true}, Case{false, false, false}}) {
        Holder r;
        if (c.cutter) {
            auto& s = r.figure->add<IKScriptCutter>();
            s.animator = Ref<AnimationController>(*r.anim);
            s.leftPoint = Ref<Transform>(*r.left);
            s.rightPoint = Ref<Transform>(*r.right);
        } else {
            auto& s = r.figure->add<IKScript>();
            s.animator = Ref<AnimationController>(*r.anim);
            s.rightPoint = Ref<Transform>(*r.right);
            // Left unset, the point must give a weight of 0 and not a hand pulled to some default
            // place.
            if (c.leftSet) s.leftPoint = Ref<Transform>(*r.left);
            if (c.headSet) s.headlook = Ref<Transform>(*r.look);
        }
        r.figure->setActive(true);
        r.h.frames(1);
        const IKGoal& rg = r.goal(AvatarIKGoal::RightHand);
        EXPECT_EQ(rg.positionWeight, 1.f);
        EXPECT_EQ(rg.rotationWeight, 1.f);
        EXPECT_EQ(rg.position, r.right->position());
        EXPECT_TRUE(rg.rotation == r.right->rotation());
        const IKGoal& lg = r.goal(AvatarIKGoal::LeftHand);
        EXPECT_EQ(lg.positionWeight, c.leftSet ? 1.f : 0.f);
        if (c.leftSet) {
            EXPECT_EQ(lg.position, r.left->position());
        }
        EXPECT_EQ(r.anim->lookAtWeight(), c.headSet ? 1.f : 0.f);
        if (c.headSet) {
            EXPECT_EQ(r.anim->lookAtPosition(), r.look->position());
        }
    }
}

TEST(IKScriptTest, SwitchedOffTheHandsAreLeftAsTheyWere) {
    Holder r;
    auto& s = r.figure->add<IKScriptCutter>();
    s.animator = Ref<AnimationController>(*r.anim);
    s.leftPoint = Ref<Transform>(*r.left);
    s.rightPoint = Ref<Transform>(*r.right);
    // Set before activation, so no frame has applied a goal yet and the weight of 0 is the
    // untouched state.
    s.ikActive = false;
    r.figure->setActive(true);
    r.h.frames(1);
    EXPECT_EQ(r.goal(AvatarIKGoal::RightHand).positionWeight, 0.f);
    // The switch is read while running: one more frame is enough, without activating the figure
    // again.
    s.ikActive = true;
    r.h.frames(1);
    EXPECT_EQ(r.goal(AvatarIKGoal::RightHand).positionWeight, 1.f);
}
