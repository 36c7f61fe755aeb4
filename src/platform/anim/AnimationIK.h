#pragma once
#include <string>

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

namespace plat {

template <class T>
class Schema;
class Transform;

enum class AvatarIKGoal { LeftHand, RightHand };

// One arm of a figure as child paths under the animated object: the shoulder
// joint, the elbow joint and the hand. Each joint's object turns its part and
// everything below it. An empty path means the figure has no such arm.
struct IKArm {
    std::string upper, lower, hand;
    bool isSet() const { return !upper.empty() && !lower.empty() && !hand.empty(); }
    static void describe(Schema<IKArm>& s);
};

// Where a hand should be, set in the IK pass; weight 0 leaves the pose alone.
struct IKGoal {
    Vec3 position{};
    Quat rotation{};
    float positionWeight = 0;
    float rotationWeight = 0;
};

// Turns the shoulder, then the elbow, so that the hand reaches `target`
// moved `weight` of the way from where the hand is (a target out of reach
// stretches the arm towards it). The elbow keeps the side it bends to.
void solveTwoBone(Transform& upper, Transform& lower, Transform& hand, Vec3 target, float weight);

// Turns `head` so that its forward axis points `weight` of the way at `point`.
void lookAt(Transform& head, Vec3 point, float weight);

}  // namespace plat
