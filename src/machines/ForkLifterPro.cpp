/*
 * Lifts the fork carriage by the slider and passes truckhand contacts to showTruckHand. The
 * carriage's own local height is the lift's state.
 */
#include "machines/ForkLifterPro.h"

#include "platform/math/Mathf.h"
#include "platform/physics/Collider.h"
#include "play/Tags.h"

namespace game {

void ForkLifterPro::moveJoints(float dt) {
    float s7 = sliderNumber(7);
    if (s7 > 0.4f || s7 < -0.4f) {
        // Past the dead zone the speed is constant, the same at 0.5 as at 1. With smoothVal 0.5
        // and dt 0.02 a step is 0.01.
        float step = s7 > 0.4f ? smoothVal * dt : -smoothVal * dt;
        float height = plat::M::clamp(FrontLifter->localPosition().y + step, min, max);
        // Local x and z become 0, so the carriage must belong on its parent's y axis.
        FrontLifter->setLocalPosition({0, height, 0});
    }
}

void ForkLifterPro::onTriggerEnter(plat::Collider& other) {
    if (other.object().compareTag(Tags::truckhand)) showTruckHand(other);
}

void ForkLifterPro::parkAtFull(plat::Collider& park) {
    snapTo(park.transform());
    makeKinematic();
    park.object().setActive(false);
}

void ForkLifterPro::describe(plat::Schema<ForkLifterPro>& s) {
    s.inherit<ParkingMachine>();
    s.field("FrontLifter", &ForkLifterPro::FrontLifter);
    s.field("smoothVal", &ForkLifterPro::smoothVal);
    s.field("min", &ForkLifterPro::min);
    s.field("max", &ForkLifterPro::max);
}

GB_COMPONENT(ForkLifterPro);

}  // namespace game
