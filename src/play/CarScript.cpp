/*
 * Fills a parking bar while the car is in a tagged zone and acts when the zone reports it full.
 * The trigger callbacks set and clear ispark, onUpdate hands that flag to zone_ and writes the new
 * fill to the level controller's bar, and onTriggerStay asks zone_ whether the fill is complete. A
 * full meeting point leads to the next stage, a full park ends the level.
 */
#include "play/CarScript.h"

#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/reflect/Reflection.h"
#include "platform/time/Time.h"
#include "play/Forward.h"
#include "play/GamePlayScript.h"
#include "play/Tags.h"

namespace game {
using namespace plat;

void CarScript::onStart() {
    GamePlayScript& gp = **GamePlayScript::instance;
    gp.HideAllControls();
    filler = gp.filler;
}

void CarScript::onUpdate() {
    zone_.ispark = ispark;
    filler->setFillAmount(zone_.step(filler->fillAmount(), Time::delta()));
}

void CarScript::onTriggerStay(Collider& other) {
    SceneObject& zone = other.object();
    bool meet = zone.compareTag(Tags::meetPoint);
    if (!meet && !zone.compareTag(Tags::park)) return;
    ispark = true;
    if (!zone_.stay(filler->fillAmount())) return;

    GamePlayScript& gp = **GamePlayScript::instance;
    object().require<RigidBody>().setKinematic(true);
    zone.setActive(false);
    if (meet) {
        // Cleared here and not left to onTriggerExit, since the zone has just been switched off;
        // otherwise the next update would still pass the car to zone_ as parked.
        ispark = false;
        filler->setFillAmount(0);
        WorkerData->setActive(true);
        gp.CarControls->setActive(false);
        forwardToInstance("RadarScript", "ChangeTrackedObjects");
        FinalPosition->setActive(true);
        return;
    }
    setEnabled(false);
    filler->setFillAmount(0);
    WorkerData->setActive(true);
    gp.ShowGameComplete();
}

void CarScript::onTriggerExit(Collider& other) {
    if (other.object().compareTag(Tags::meetPoint) || other.object().compareTag(Tags::park)) ispark = false;
}

void CarScript::describe(Schema<CarScript>& s) {
    s.field("filler", &CarScript::filler);
    s.field("ispark", &CarScript::ispark);
    s.field("WorkerData", &CarScript::WorkerData);
    s.field("FinalPosition", &CarScript::FinalPosition);
}
GB_COMPONENT(CarScript);

}  // namespace game
