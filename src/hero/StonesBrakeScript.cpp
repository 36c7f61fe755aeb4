/*
 * Answers the touch of a body tagged "hand" by starting the fade, hiding the first child and the
 * hand, and running place, which moves this object to the hand in timed stages.
 */
#include "hero/StonesBrakeScript.h"

#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/reflect/Reflection.h"
#include "play/Describe.h"
#include "play/GamePlayScript.h"

namespace game {
using namespace plat;

void StonesBrakeScript::onStart() { instance = Keep<StonesBrakeScript>(*this); }

void StonesBrakeScript::Shoot(bool status) { anim->setBool("shoot", status); }

void StonesBrakeScript::onTriggerEnter(Collider& other) {
    SceneObject& hand = other.object();
    if (!hand.compareTag("hand")) return;
    GamePlayScript& gp = **GamePlayScript::instance;
    gp.Fading();
    startRoutine(place(Ref<SceneObject>(hand)), "place");
    transform().child(0).object().setActive(false);
    gp.Sprint(false);
    hand.setActive(false);
}

// The hand is already inactive when its pose is read, so it must still exist 0.4 s after the
// touch. Counted from the touch, the body is moved and made kinematic at 0.4 s, ActiveTreeHand
// runs at 0.6 s and physics takes over again at 1.6 s.
Routine<> StonesBrakeScript::place(Ref<SceneObject> hand) {
    co_await seconds(0.4f);
    transform().setPosition(hand->transform().position());
    transform().setRotation(hand->transform().rotation());
    object().require<RigidBody>().setKinematic(true);
    co_await seconds(0.2f);
    (*GamePlayScript::instance)->ActiveTreeHand();
    co_await seconds(1.f);
    object().require<RigidBody>().setKinematic(false);
}

void StonesBrakeScript::describe(Schema<StonesBrakeScript>& s) {
    GB_STATIC(s, instance);
    GB_FIELD(s, anim);
    GB_OP(s, Shoot);
}
GB_COMPONENT(StonesBrakeScript);

}  // namespace game
