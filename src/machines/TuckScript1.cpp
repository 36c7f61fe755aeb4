/*
 * Ends the level at the first full parking: the truck is made kinematic, its driving and this
 * component are switched off and the bar is emptied before completion is reported.
 */
#include "machines/TuckScript1.h"

#include "platform/packages/VehicleController.h"
#include "platform/physics/Collider.h"
#include "play/GamePlayScript.h"

namespace game {

void TuckScript1::parkAtFull(plat::Collider& park) {
    makeKinematic();
    park.object().setActive(false);
    setEnabled(false);
    filler->setFillAmount(0.f);
    object().require<plat::VehicleController>().setEnabled(false);
    GamePlayScript::instance->ShowGameComplete();
}

void TuckScript1::describe(plat::Schema<TuckScript1>& s) { s.inherit<TuckScriptBase>(); }

GB_COMPONENT(TuckScript1);

}  // namespace game
