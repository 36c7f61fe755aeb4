#include "machines/TrollyPoint.h"

#include "machines/TrollyScript.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/time/Tween.h"
#include "platform/world/ScaleTween.h"
#include "play/GamePlayScript.h"
#include "play/Tags.h"

namespace game {

namespace {
// The body that carries the player's volume (the volume may sit on a child).
plat::Transform& playerRoot(plat::Collider& c) {
    if (auto* rb = c.attachedBody()) return rb->transform();
    return c.transform();
}
}  // namespace

void TrollyPoint::onTriggerEnter(plat::Collider& other) {
    if (!other.object().compareTag(Tags::Player)) return;
    GamePlayScript& gp = **GamePlayScript::instance;
    gp.Fading();
    startRoutine(load(plat::Ref<plat::Transform>(playerRoot(other))), "load");
    transform().child(0).object().setActive(false);
    gp.Controls->setActive(false);
    gp.Sprint(false);
}

plat::Routine<> TrollyPoint::load(plat::Ref<plat::Transform> player) {
    co_await plat::seconds(0.4f);
    player->setPosition(transform().position());
    player->setRotation(transform().rotation());
    player->object().require<plat::RigidBody>().setKinematic(true);
    co_await plat::seconds(0.2f);
    CraneAnimator->setEnabled(true);
    TrollyScript::turnCamera(100.f);
    co_await plat::seconds(4.7f);
    SandObj->setActive(true);
    plat::tweenScale(SandObj->transform(), {1, 1, 1}, 2.f);
    co_await plat::seconds(1.f);
    // The spot goes inactive below, in this same step: the camera's reset runs
    // on the camera, or the turn flag would never go off and the view would
    // stay locked at this yaw.
    TrollyScript::resetCamera(158.f);
    player->object().require<plat::RigidBody>().setKinematic(false);
    object().setActive(false);
    FinalPoint->setActive(true);
    GamePlayScript::instance->Controls->setActive(true);
}

void TrollyPoint::describe(plat::Schema<TrollyPoint>& s) {
    s.field("CraneAnimator", &TrollyPoint::CraneAnimator);
    s.field("SandObj", &TrollyPoint::SandObj);
    s.field("ti", &TrollyPoint::ti);
    s.field("FinalPoint", &TrollyPoint::FinalPoint);
}

GB_COMPONENT(TrollyPoint);

}  // namespace game
