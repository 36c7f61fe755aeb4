/*
 * Runs the parking task for the driven machines. Physics callbacks tell the zone whether the
 * machine is in a "park" volume, and each frame moves the bar from that state before the joints
 * move. When a physics step finds the task done, the subclass's parkAtFull takes over.
 */
#include "machines/ParkingMachine.h"

#include "machines/SliderHandler.h"

#include <string>

#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/time/Time.h"
#include "play/GamePlayScript.h"
#include "play/Tags.h"

namespace game {

using plat::Collider;

namespace ParkingRows {
// A rate of 0.2 fills an empty bar in 5 s, 0.1 in 10 s and 0.4 in 2.5 s. The bar and controls are
// member pointers, so a row can be built before a GamePlayScript exists.
const ParkingRow TuckScript{0.2f, &GamePlayScript::filler, &GamePlayScript::TruckControls};
const ParkingRow TuckScript1{0.1f, &GamePlayScript::filler, &GamePlayScript::TruckControls};
const ParkingRow TransporterTuckScript{0.4f, &GamePlayScript::Stonefiller, nullptr};
const ParkingRow ForkLifterPro{0.1f, &GamePlayScript::filler, &GamePlayScript::LifterControls};
const ParkingRow DiggerScript{0.1f, &GamePlayScript::filler, &GamePlayScript::DiggerControls};
}  // namespace ParkingRows

float ParkingMachine::sliderNumber(int index) {
    // Sliders 1, 2 truck; 7 fork; 8, 9 digger. Outside the panel's range reads 0.
    return index >= 1 && index <= 13 ? *SliderHandler::number(index) : 0.f;
}

void ParkingMachine::onStart() {
    beforeStart();
    GamePlayScript& gp = **GamePlayScript::instance;
    // A row without controls also skips hiding, so the controls on screen stay as they are.
    if (row_.controls) {
        gp.HideAllControls();
        (gp.*row_.controls)->setActive(true);
    }
    filler = gp.*row_.bar;
}

void ParkingMachine::onUpdate() {
    filler->setFillAmount(zone.step(filler->fillAmount(), plat::Time::delta()));
    moveJoints(plat::Time::delta());
}

void ParkingMachine::onTriggerStay(Collider& other) {
    if (!other.object().compareTag(Tags::park)) return;
    // Only asks whether the bar is full; the filling itself happens in onUpdate, at frame rate.
    if (zone.stay(filler->fillAmount())) parkAtFull(other);
}

void ParkingMachine::onTriggerExit(Collider& other) {
    if (other.object().compareTag(Tags::park)) zone.leave();
}

void ParkingMachine::snapTo(plat::Transform& park) {
    transform().setPosition(park.position());
    transform().setRotation(park.rotation());
}

void ParkingMachine::makeKinematic() { object().require<plat::RigidBody>().setKinematic(true); }

void ParkingMachine::showTruckHand(Collider& hint) {
    startRoutine(GamePlayScript::instance->ActiveTruckHand(), "ActiveTruckHand");
    hint.object().setActive(false);
}

void ParkingMachine::describe(plat::Schema<ParkingMachine>& s) {
    s.field("filler", &ParkingMachine::filler);
    // A property rather than a field, because the flag is kept inside zone.
    s.property("ispark", &ParkingMachine::parked, &ParkingMachine::setParked);
}

}  // namespace game
