/*
 * Switches two scene objects by contact with a StratEffect volume. The stay callback sets both
 * again each time, so objectEnable follows the speed inside the volume: at 0.8 km/h it shows, at
 * 1.5 it hides, while particle shows in both cases. The exit callback ignores the speed and sets
 * the outside state.
 */
#include "machines/EnableAndDisableEffect.h"

#include "platform/packages/VehicleController.h"
#include "platform/physics/Collider.h"
#include "play/Tags.h"

namespace game {

namespace {
constexpr float kStandingSpeed = 1.f;  // km/h
}  // namespace

void EnableAndDisableEffect::onTriggerStay(plat::Collider& other) {
    if (!other.object().compareTag(Tags::StratEffect)) return;
    plat::Ref<plat::VehicleController> vehicle = plat::VehicleController::activePlayer();
    objectEnable->setActive(vehicle->speed() <= kStandingSpeed);
    particle->setActive(true);
}

void EnableAndDisableEffect::onTriggerExit(plat::Collider& other) {
    if (!other.object().compareTag(Tags::StratEffect)) return;
    objectEnable->setActive(true);
    particle->setActive(false);
}

void EnableAndDisableEffect::describe(plat::Schema<EnableAndDisableEffect>& s) {
    s.field("objectEnable", &EnableAndDisableEffect::objectEnable);
    s.field("particle", &EnableAndDisableEffect::particle);
}

GB_COMPONENT(EnableAndDisableEffect);

}  // namespace game
