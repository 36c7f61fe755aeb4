/*
 * Pins both hands to their points in the animator's IK pass. The goals are read from the points
 * anew on each pass, so the hands follow a moving tool.
 */
#include "machines/IKScriptCutter.h"

#include "platform/reflect/Reflection.h"

namespace game {
using namespace plat;

void placeHand(AnimationController& a, AvatarIKGoal g, const Transform& point) {
    a.setIKPositionWeight(g, 1);
    a.setIKRotationWeight(g, 1);
    a.setIKPosition(g, point.position());
    a.setIKRotation(g, point.rotation());
}

void IKScriptCutter::onAnimatorIK(int) {
    // Both points must be set in the scene; IKScript is the one that allows for a missing hand.
    if (!animator || !ikActive) return;
    placeHand(*animator, AvatarIKGoal::RightHand, *rightPoint);
    placeHand(*animator, AvatarIKGoal::LeftHand, *leftPoint);
}

void IKScriptCutter::describe(Schema<IKScriptCutter>& s) {
    s.field("leftPoint", &IKScriptCutter::leftPoint);
    s.field("rightPoint", &IKScriptCutter::rightPoint);
    s.field("animator", &IKScriptCutter::animator);
    s.field("ikActive", &IKScriptCutter::ikActive);
}
GB_COMPONENT(IKScriptCutter);

}  // namespace game
