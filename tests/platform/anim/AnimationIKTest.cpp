/*
 * Poses a small figure through the inverse kinematics of an AnimationController and checks where
 * its hand and head are after a frame. Goals are positions and rotations with weights; they are
 * set from outside before the frame or by a component's onAnimatorIK during it, and the arm is
 * then bent to meet them. Figure has no clips, so the bones move by IK alone.
 */
#include "platform/anim/AnimationIK.h"

#include <gtest/gtest.h>

#include "platform/anim/AnimationController.h"
#include "platform/reflect/Reflection.h"
#include "platform/testing/Harness.h"

using namespace plat;

namespace {

// Puts the right hand on `point` in every IK pass, as a saw's handle holder does.
class HandOnPoint : public Behaviour {
public:
    Transform* point = nullptr;
    AnimationController* animator = nullptr;
    int passes = 0;
    static void describe(Schema<HandOnPoint>&) {}
    std::string typeName() const override { return "HandOnPoint"; }

protected:
    // Both pointers have to be set before the first frame, since they are used here unchecked.
    // Setting the goals anew in each pass lets the hand follow a point that moves.
    void onAnimatorIK(int) override {
        ++passes;
        animator->setIKPositionWeight(AvatarIKGoal::RightHand, 1);
        animator->setIKRotationWeight(AvatarIKGoal::RightHand, 1);
        animator->setIKPosition(AvatarIKGoal::RightHand, point->position());
        animator->setIKRotation(AvatarIKGoal::RightHand, point->rotation());
    }
};
GB_COMPONENT(HandOnPoint);

// A greybox figure: a right arm of two 0.5 m bones hanging down from the
// shoulder at (0.4, 1.5, 0), and a head at (0, 1.9, 0) facing +z.
struct Figure {
    plat::testing::Harness h;
    SceneObject* root = nullptr;
    AnimationController* a = nullptr;
    Transform *shoulder = nullptr, *elbow = nullptr, *hand = nullptr, *head = nullptr;

    Figure() {
        root = &h.object("Figure");
        // The root stays inactive until the bones and arm paths are in place, so the controller
        // does not become active on a half-built figure.
        root->setActive(false);
        shoulder = &h.object("ShoulderR", &root->transform()).transform();
        shoulder->setLocalPosition({0.4f, 1.5f, 0});
        elbow = &h.object("ElbowR", shoulder).transform();
        elbow->setLocalPosition({0, -0.5f, 0.02f});  // a slight forward bend
        hand = &h.object("HandR", elbow).transform();
        hand->setLocalPosition({0, -0.5f, 0});
        head = &h.object("Head", &root->transform()).transform();
        head->setLocalPosition({0, 1.9f, 0});
        a = &root->add<AnimationController>();
        a->rightArm = {"ShoulderR", "ShoulderR/ElbowR", "ShoulderR/ElbowR/HandR"};
        a->head = "Head";
        root->setActive(true);
    }
    float upper() const { return (elbow->position() - shoulder->position()).length(); }
    float lower() const { return (hand->position() - elbow->position()).length(); }
};

}  // namespace

TEST(AnimationIK, HandReachesGoalSetInTheIKPassAndBonesKeepTheirLength) {
    Figure f;
    auto& point = f.h.object("Handle").transform();
    // This point is about 0.67 m from the shoulder and the arm is about 1 m long, so the goal is
    // within reach only with a bent elbow.
    point.setPosition({0.4f, 1.2f, 0.6f});
    point.setEulerAngles({0, 90, 0});
    float upper = f.upper(), lower = f.lower();
    auto& holder = f.root->add<HandOnPoint>();
    holder.point = &point;
    holder.animator = f.a;
    f.h.frames(1);
    EXPECT_EQ(holder.passes, 1);
    EXPECT_LT((f.hand->position() - point.position()).length(), 1e-3f);
    EXPECT_NEAR(f.upper(), upper, 1e-4f);
    EXPECT_NEAR(f.lower(), lower, 1e-4f);
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped before it is compared with 1.
    EXPECT_GT(std::abs(Quat::dot(f.hand->rotation(), point.rotation())), 0.9999f);
    // The elbow keeps bending forwards, not backwards.
    EXPECT_GT(f.elbow->position().z, 0.f);

    // Out of reach: the arm stretches straight towards it.
    point.setPosition({0.4f, 1.5f, 3.f});
    f.h.frames(1);
    Vec3 along = (f.hand->position() - f.shoulder->position()).normalized();
    EXPECT_NEAR(Vec3::dot(along, Vec3{0, 0, 1}), 1.f, 1e-3f);
    EXPECT_NEAR((f.hand->position() - f.shoulder->position()).length(), upper + lower, 1e-3f);
}

TEST(AnimationIK, WeightsBlendAndZeroLeavesThePose) {
    Figure f;
    Vec3 rest = f.hand->position();
    f.a->setIKPosition(AvatarIKGoal::RightHand, {0.4f, 1.5f, 0.9f});
    f.h.frames(1);
    EXPECT_EQ(f.hand->position(), rest);  // weight 0

    // The goal set before the first frame still holds, so raising the weight is enough. Halfway
    // from (0.4, 0.5, 0.02) to (0.4, 1.5, 0.9) is (0.4, 1, 0.46): the weight moves the hand along
    // that straight line, not by half of each joint's angle.
    f.a->setIKPositionWeight(AvatarIKGoal::RightHand, 0.5f);
    f.h.frames(1);
    Vec3 half = rest + (Vec3{0.4f, 1.5f, 0.9f} - rest) * 0.5f;
    EXPECT_LT((f.hand->position() - half).length(), 1e-3f);
    EXPECT_FLOAT_EQ(f.a->ikGoal(AvatarIKGoal::RightHand).positionWeight, 0.5f);

    // Look-at: the head turns to face the point.
    f.a->setLookAtPosition({5, 1.9f, 0});
    f.a->setLookAtWeight(1);
    f.h.frames(1);
    EXPECT_NEAR(Vec3::dot(f.head->forward(), Vec3{1, 0, 0}), 1.f, 1e-4f);
}

TEST(AnimationIK, ArmPathThatNamesNoChildIsAFault) {
    Figure f;
    f.a->leftArm = {"ShoulderL", "ShoulderL/ElbowL", "ShoulderL/ElbowL/HandL"};
    f.a->setIKPositionWeight(AvatarIKGoal::LeftHand, 1);
    // The error has to be announced before the frame that raises it. The paths were set with the
    // figure already active, so the fault comes in this frame.
    f.h.expectErrors(1);
    f.h.frames(1);
}
