/*
 * Switches the hero's arm aiming and mud animation layer together, and reacts to the route's
 * effect volumes. Other scripts reach it through the shared instance, as SandFillerScript does to
 * end the pose when the level completes.
 */
#include "machines/RoadMudScript.h"

#include "platform/physics/Collider.h"
#include "platform/world/SceneObject.h"
#include "play/GamePlayScript.h"
#include "play/Tags.h"

namespace game {

namespace {
constexpr float kPoseWeight = 0.5f;
}  // namespace

void RoadMudScript::onStart() {
    instance = plat::Keep<RoadMudScript>(*this);
    // Shoot weighs whichever layer this finds, so it relies on the start having run first.
    if (*GamePlayScript::instance) layerindex = anim->layerIndex("roadmud");
}

void RoadMudScript::Shoot(bool status) {
    _ikScript->setEnabled(status);
    anim->setLayerWeight(layerindex, status ? kPoseWeight : 0.f);
}

void RoadMudScript::onTriggerEnter(plat::Collider& other) {
    if (!other.object().compareTag(Tags::StratEffect)) return;
    GamePlayScript::instance->ActiveTreeHand();
    // Switching the volume off keeps it from triggering the hint again.
    other.object().setActive(false);
}

void RoadMudScript::describe(plat::Schema<RoadMudScript>& s) {
    s.staticField("instance", &instance);
    s.field("anim", &RoadMudScript::anim);
    s.field("_ikScript", &RoadMudScript::_ikScript);
    s.field("layerindex", &RoadMudScript::layerindex);
    s.op("Shoot", &RoadMudScript::Shoot);
}

GB_COMPONENT(RoadMudScript);

}  // namespace game
