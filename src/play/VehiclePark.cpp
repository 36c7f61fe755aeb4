/*
 * Fills a parking bar while a tagged car stays in the trigger and finishes that car once the bar
 * is full. onTriggerStay picks the branch from the body's tag, finish does the part common to both
 * cars, and onTriggerExit takes fill away. The tag carries state: once finish has changed it,
 * neither callback matches that body.
 */
#include "play/VehiclePark.h"

#include "platform/packages/VehicleController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/reflect/Reflection.h"
#include "platform/world/World.h"
#include "play/GamePlayScript.h"
#include "play/ObjectivePanelScript.h"
#include "play/Tags.h"
#include "play/VehicleManagerScript.h"

namespace game {
using namespace plat;

namespace {
constexpr float kFillPerStep = 0.005f;
constexpr float kLossOnLeave = 0.1f;
constexpr float kSlotLifetime = 1.f;  // seconds after its car
}  // namespace

void VehiclePark::onTriggerStay(Collider& other) {
    SceneObject& body = other.object();
    if (body.compareTag(Tags::car1) && !complete1) {
        filler->setFillAmount(filler->fillAmount() + kFillPerStep);
        // Until the bar reads exactly 1, a step does nothing but add fill.
        if (filler->fillAmount() != 1.f) return;
        // The slot lives on for another second; the flag keeps this branch from running again in
        // that time.
        complete1 = true;
        finish(body);
        SecondCar->setActive(true);
        (*VehicleManagerScript::instance)->ShowText();
        // The car: the object two levels above the collider.
        Transform* car = other.transform().parent() ? other.transform().parent()->parent() : nullptr;
        if (!car) throw MissingReference("VehiclePark: the car1 collider has no object two levels above it");
        // Controller and body are looked up on the grandparent, so the tagged collider must sit
        // exactly two levels below the object that holds both.
        car->object().require<VehicleController>().setEnabled(false);
        car->object().require<RigidBody>().setKinematic(true);
        (*ObjectivePanelScript::instance)->ShowObjectiveTextSecond(0);
    } else if (body.compareTag(Tags::car2) && !complete2) {
        filler->setFillAmount(filler->fillAmount() + kFillPerStep);
        if (filler->fillAmount() != 1.f) return;
        complete2 = true;
        if (isChangePos) {
            // Parented to the slot first so that the local position counts from the slot's origin,
            // then detached so that the pivot is no child of the slot when finish has it
            // destroyed.
            pivotpoint->setParent(&transform());
            pivotpoint->setLocalPosition({0, newYpos, 0});
            pivotpoint->setParent(nullptr);
        }
        finish(body);
        (*GamePlayScript::instance)->ShowGameComplete();
    }
}

void VehiclePark::onTriggerExit(Collider& other) {
    // A finished car has lost its tag, so leaving later costs nothing.
    if (other.object().compareTag(Tags::car1) || other.object().compareTag(Tags::car2))
        filler->setFillAmount(filler->fillAmount() - kLossOnLeave);
}

void VehiclePark::finish(SceneObject& body) {
    body.setTag(Tags::Untagged);
    filler->setFillAmount(0);
    // object() is the slot, not the car passed in.
    destroy(object(), kSlotLifetime);
}

void VehiclePark::describe(Schema<VehiclePark>& s) {
    s.field("filler", &VehiclePark::filler);
    s.field("complete1", &VehiclePark::complete1);
    s.field("complete2", &VehiclePark::complete2);
    s.field("SecondCar", &VehiclePark::SecondCar);
    s.field("isChangePos", &VehiclePark::isChangePos);
    s.field("newYpos", &VehiclePark::newYpos);
    s.field("pivotpoint", &VehiclePark::pivotpoint);
}
GB_COMPONENT(VehiclePark);

}  // namespace game
