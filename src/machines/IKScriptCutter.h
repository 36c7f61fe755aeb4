#pragma once
#include <string>

#include "platform/anim/AnimationController.h"
#include "platform/core/Handle.h"
#include "platform/world/Behaviour.h"
#include "platform/world/Transform.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// Keeps both hands of a figure on the saw's handles: in the animation's IK
// pass each hand's position and rotation goal (weight 1) is its point.
class IKScriptCutter : public plat::Behaviour {
public:
    plat::Ref<plat::Transform> leftPoint, rightPoint;
    plat::Ref<plat::AnimationController> animator;
    bool ikActive = true;

    static void describe(plat::Schema<IKScriptCutter>& s);
    std::string typeName() const override { return "IKScriptCutter"; }

protected:
    void onAnimatorIK(int layer) override;
};

// Places a hand on a goal for every reason that holds the hand.
void placeHand(plat::AnimationController& a, plat::AvatarIKGoal g, const plat::Transform& point);

}  // namespace game
