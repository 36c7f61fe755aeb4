/*
 * Shows objectEnable on contact with a StratEffect volume and hides it on exit; with two
 * overlapping volumes, leaving one hides it until the other's next stay callback.
 */
#include "machines/EnanleDustEffect.h"

#include "platform/physics/Collider.h"
#include "play/Tags.h"

namespace game {

void EnanleDustEffect::onTriggerStay(plat::Collider& other) {
    if (other.object().compareTag(Tags::StratEffect)) objectEnable->setActive(true);
}

void EnanleDustEffect::onTriggerExit(plat::Collider& other) {
    if (other.object().compareTag(Tags::StratEffect)) objectEnable->setActive(false);
}

void EnanleDustEffect::describe(plat::Schema<EnanleDustEffect>& s) {
    s.field("objectEnable", &EnanleDustEffect::objectEnable);
}

GB_COMPONENT(EnanleDustEffect);

}  // namespace game
