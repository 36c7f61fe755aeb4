/*
 * Sets look and hand goals in the animator's IK pass, sharing placeHand with IKScriptCutter. Each
 * target is handled by itself, so a figure can hold with one hand, or only look. While ikActive is
 * off no goal or weight is written.
 */
#include "machines/IKScript.h"

#include "machines/IKScriptCutter.h"
#include "platform/reflect/Reflection.h"

namespace game {
using namespace plat;

void IKScript::onAnimatorIK(int) {
    if (!animator || !ikActive) return;
    if (headlook) {
        animator->setLookAtWeight(1);
        animator->setLookAtPosition(headlook->position());
    }
    if (rightPoint) placeHand(*animator, AvatarIKGoal::RightHand, *rightPoint);
    if (leftPoint) placeHand(*animator, AvatarIKGoal::LeftHand, *leftPoint);
}

void IKScript::describe(Schema<IKScript>& s) {
    s.field("leftPoint", &IKScript::leftPoint);
    s.field("rightPoint", &IKScript::rightPoint);
    s.field("headlook", &IKScript::headlook);
    s.field("animator", &IKScript::animator);
    s.field("ikActive", &IKScript::ikActive);
}
GB_COMPONENT(IKScript);

}  // namespace game
