/*
 * Adds to the shared dump truck its fixed gate limits, the truck hand trigger and a choice at the
 * end of parking. SecondObj decides: without it the level completes, with it the truck is placed
 * on the spot and the next stage starts.
 */
#include "machines/TuckScript.h"

#include "platform/packages/VehicleController.h"
#include "platform/physics/Collider.h"
#include "play/GamePlayScript.h"
#include "play/ObjectivePanelScript.h"
#include "play/Tags.h"

namespace game {

void TuckScript::beforeStart() {
    min = -90.f;  // the gate opens down to 90 degrees
    max = 0.f;
}

void TuckScript::onTriggerEnter(plat::Collider& other) {
    if (other.object().compareTag(Tags::truckhand)) showTruckHand(other);
}

void TuckScript::parkAtFull(plat::Collider& park) {
    makeKinematic();
    park.object().setActive(false);
    setEnabled(false);
    filler->setFillAmount(0.f);
    if (!SecondObj) {
        GamePlayScript::instance->ShowGameComplete();
        return;
    }
    // Only the second stage gets here; in the other case the truck stays where it stopped.
    snapTo(park.transform());
    object().require<plat::VehicleController>().setEnabled(false);
    ActiveNext();
    ObjectivePanelScript::instance->ShowObjectiveText(0);
}

// Needs SecondObj to be set; parkAtFull has checked it before calling.
void TuckScript::ActiveNext() { SecondObj->setActive(true); }

void TuckScript::describe(plat::Schema<TuckScript>& s) {
    s.inherit<TuckScriptBase>();
    s.field("SecondObj", &TuckScript::SecondObj);
    s.op("ActiveNext", &TuckScript::ActiveNext);
}

GB_COMPONENT(TuckScript);

}  // namespace game
