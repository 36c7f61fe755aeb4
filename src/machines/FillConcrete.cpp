/*
 * Runs the mixer's task from parking to completion on one shared bar. The trigger callbacks tell
 * zone whether the mixer is on its spot, onUpdate writes the fill that zone works out, and a full
 * bar starts the pour routine. The routine then switches zone.ispark itself, so the same onUpdate
 * shows the pour's progress without a second timer.
 */
#include "machines/FillConcrete.h"

#include "platform/packages/VehicleCameraRig.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/time/Time.h"
#include "play/GamePlayScript.h"
#include "play/Tags.h"

namespace game {

namespace {
constexpr float kSettle = 0.5f;  // seconds from the fade to the pour
constexpr float kPourSeconds = 6.f;
constexpr float kChaseDistance = 12.f;  // the camera pulls back to show the pour
constexpr float kChaseHeight = 4.f;
}  // namespace

void FillConcrete::onStart() {
    GamePlayScript& gp = **GamePlayScript::instance;
    gp.HideAllControls();
    // The HUD's bar replaces whatever the scene data put in filler.
    filler = gp.filler;
}

void FillConcrete::onUpdate() { filler->setFillAmount(zone.step(filler->fillAmount(), plat::Time::delta())); }

void FillConcrete::onTriggerStay(plat::Collider& other) {
    if (!other.object().compareTag(Tags::drop) || isfill) return;
    if (!zone.stay(filler->fillAmount())) return;
    // Set before the routine starts: the spot stays active for another half second, and its
    // further stay callbacks must not start a second pour.
    isfill = true;
    GamePlayScript::instance->Fading();
    startRoutine(pour(plat::Ref<plat::SceneObject>(other.object())), "pour");
}

void FillConcrete::onTriggerExit(plat::Collider& other) {
    if (other.object().compareTag(Tags::drop)) zone.leave();
}

plat::Routine<> FillConcrete::pour(plat::Ref<plat::SceneObject> spot) {
    co_await plat::seconds(kSettle);
    GamePlayScript& gp = **GamePlayScript::instance;
    auto& rig = gp.CarCam->require<plat::VehicleCameraRig>();
    rig.chaseDistance = kChaseDistance;
    rig.chaseHeight = kChaseHeight;
    transform().setPosition(spot->transform().position());
    transform().setRotation(spot->transform().rotation());
    auto& body = object().require<plat::RigidBody>();
    body.setKinematic(true);
    // Parking has left the bar full, so it is emptied here for the pour's progress to start from
    // 0.
    zone.ispark = false;
    filler->setFillAmount(0);
    spot->require<plat::BoxCollider>().setEnabled(false);
    spot->setActive(false);
    ConcreteParti->setActive(true);
    zone.ispark = true;  // the bar now fills as the pour's progress
    // At the zone's 0.2 per second the bar is full after 5 s, so it stands full for about the last
    // second of the pour.
    co_await plat::seconds(kPourSeconds);
    zone.ispark = false;
    filler->setFillAmount(0);
    ConcreteParti->setActive(false);
    body.setKinematic(false);
    GamePlayScript::instance->ShowGameComplete();
}

void FillConcrete::describe(plat::Schema<FillConcrete>& s) {
    s.field("filler", &FillConcrete::filler);
    s.property("ispark", &FillConcrete::parked, &FillConcrete::setParked);
    s.field("isfill", &FillConcrete::isfill);
    s.field("ConcreteParti", &FillConcrete::ConcreteParti);
}

GB_COMPONENT(FillConcrete);

}  // namespace game
