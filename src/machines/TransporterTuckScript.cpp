/*
 * Supplies the full-bar step of ParkingMachine: it stops the machine, switches off the parking
 * object and completes the level, unless the level is already complete.
 */
#include "machines/TransporterTuckScript.h"

#include "platform/physics/Collider.h"
#include "play/GamePlayScript.h"

namespace game {

void TransporterTuckScript::parkAtFull(plat::Collider& park) {
    if (*GamePlayScript::GameComplete) return;  // the level already ended some other way
    makeKinematic();
    park.object().setActive(false);
    GamePlayScript::instance->ShowGameComplete();
}

void TransporterTuckScript::describe(plat::Schema<TransporterTuckScript>& s) { s.inherit<ParkingMachine>(); }

GB_COMPONENT(TransporterTuckScript);

}  // namespace game
