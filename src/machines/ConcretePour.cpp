/*
 * The stay callback switches the pour on and the exit callback switches it off, with no state kept
 * between them; the exit does not check whether the slot is active.
 */
#include "machines/ConcretePour.h"

#include "platform/physics/Collider.h"
#include "play/Tags.h"

namespace game {

void ConcretePour::onTriggerStay(plat::Collider& other) {
    if (other.object().compareTag(Tags::barPos) && other.object().activeInHierarchy()) objectEnable->setActive(true);
}

void ConcretePour::onTriggerExit(plat::Collider& other) {
    if (other.object().compareTag(Tags::barPos)) objectEnable->setActive(false);
}

void ConcretePour::describe(plat::Schema<ConcretePour>& s) { s.field("objectEnable", &ConcretePour::objectEnable); }

GB_COMPONENT(ConcretePour);

}  // namespace game
