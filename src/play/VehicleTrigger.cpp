/*
 * Moves the park bar in onUpdate from the ispark flag that the trigger callbacks keep, while
 * onTriggerStay asks zone_ whether parking is complete.
 */
#include "play/VehicleTrigger.h"

#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/reflect/Reflection.h"
#include "platform/time/Time.h"
#include "play/GamePlayScript.h"
#include "play/Tags.h"

namespace game {
using namespace plat;

void VehicleTrigger::onStart() { filler = (*GamePlayScript::instance)->filler; }

void VehicleTrigger::onUpdate() {
    // Copied each frame because the callbacks write the component's flag, not the zone's.
    zone_.ispark = ispark;
    filler->setFillAmount(zone_.step(filler->fillAmount(), Time::delta()));
}

void VehicleTrigger::onTriggerStay(Collider& other) {
    if (!other.object().compareTag(Tags::park)) return;
    // Raised on each stay, so with two overlapping park volumes, leaving one clears the flag just
    // until the next stay in the other.
    ispark = true;
    if (!zone_.stay(filler->fillAmount())) return;
    object().require<RigidBody>().setKinematic(true);
    other.object().setActive(false);
    setEnabled(false);
    filler->setFillAmount(0);
    (*GamePlayScript::instance)->ShowGameComplete();
}

void VehicleTrigger::onTriggerExit(Collider& other) {
    if (other.object().compareTag(Tags::park)) ispark = false;
}

void VehicleTrigger::describe(Schema<VehicleTrigger>& s) {
    s.field("filler", &VehicleTrigger::filler);
    s.field("ispark", &VehicleTrigger::ispark);
}
GB_COMPONENT(VehicleTrigger);

}  // namespace game
