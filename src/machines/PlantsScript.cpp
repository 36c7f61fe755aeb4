#include "machines/PlantsScript.h"

#include "platform/physics/Collider.h"
#include "platform/reflect/Reflection.h"
#include "platform/world/World.h"
#include "play/GamePlayScript.h"
#include "play/Tags.h"

namespace game {
using namespace plat;

void PlantsScript::onTriggerEnter(Collider& other) {
    // The seedling goes at the end of the step; a second touch in it is the same pick.
    if (collected_ || !other.object().compareTag(Tags::bucket)) return;
    collected_ = true;
    (*GamePlayScript::instance)->PlantsFun();
    destroy(object());
}

void PlantsScript::describe(Schema<PlantsScript>&) {}
GB_COMPONENT(PlantsScript);

}  // namespace game
