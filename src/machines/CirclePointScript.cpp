/*
 * Borrows the marker from GamePlayScript in onStart, sizes and shows it, then sets it on the
 * ground below startpointTrans each frame. The GamePlayScript instance must be live before
 * onStart.
 */
#include "machines/CirclePointScript.h"

#include "platform/physics/Physics.h"
#include "platform/reflect/Reflection.h"
#include "play/GamePlayScript.h"

namespace game {
using namespace plat;

namespace {
constexpr float kProbeLength = 15.f;  // units
constexpr float kMargin = 0.8f;       // units added to the marker size
}  // namespace

void CirclePointScript::onStart() {
    circleObj = (*GamePlayScript::instance)->CirclePointer;
    // A circlesize of 2 gives a scale of 2.8 on all three axes.
    float s = circlesize + kMargin;
    circleObj->transform().setLocalScale({s, s, s});
    circleObj->setActive(true);
}

void CirclePointScript::onUpdate() {
    RaycastHit hit;
    // The hit point has a meaning only when the ray lands, so the marker is moved only then.
    if (Physics::raycast(startpointTrans->position(), Vec3{0, -1, 0}, &hit, kProbeLength,
                         static_cast<LayerMask>(_layer)))
        circleObj->transform().setPosition(hit.point);
}

void CirclePointScript::describe(Schema<CirclePointScript>& s) {
    s.field("circleObj", &CirclePointScript::circleObj);
    s.field("startpointTrans", &CirclePointScript::startpointTrans);
    s.field("_layer", &CirclePointScript::_layer);
    s.field("circlesize", &CirclePointScript::circlesize);
}
GB_COMPONENT(CirclePointScript);

}  // namespace game
