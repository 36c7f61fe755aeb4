/*
 * Attaches logs to this object when they enter its trigger and lets them go when they leave. A
 * pick-up also enables the hand animator, makes the scene's vehicle dynamic and shows the final
 * position. ChangeRotation and ReverseHand are separate operations that scenes can bind to.
 */
#include "machines/TreePicked.h"

#include "platform/packages/VehicleCameraRig.h"
#include "platform/packages/VehicleController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/reflect/Reflection.h"
#include "platform/world/World.h"
#include "play/Tags.h"

namespace game {
using namespace plat;

void TreePicked::onTriggerEnter(Collider& other) {
    SceneObject& log = other.object();
    if (!log.compareTag(Tags::Object)) return;
    Handanim->setEnabled(true);
    log.transform().setParent(&transform());
    // Zero is this object's own origin, so this has to follow the reparenting.
    if (isSetPosition) log.transform().setLocalPosition({0, 0, 0});
    auto* vehicle = World::current().findFirst<VehicleController>();
    // The log is already attached by now; without a vehicle the pick-up ends here and
    // FinalPosition is not switched on.
    if (!vehicle) throw MissingReference("no vehicle controller in the scene");
    vehicle->object().require<RigidBody>().setKinematic(false);
    FinalPosition->setActive(true);
}

void TreePicked::onTriggerExit(Collider& other) {
    if (!other.object().compareTag(Tags::Object)) return;
    other.transform().setParent(nullptr);
    Handanim->setEnabled(true);
}

void TreePicked::ChangeRotation() {
    auto* rig = World::current().findFirst<VehicleCameraRig>();
    if (!rig) throw MissingReference("no vehicle camera rig in the scene");
    rig->extraYaw = 0;
    // extraYaw belongs to the rig that was found, while rotating is static and so shared by all
    // rigs.
    VehicleCameraRig::rotating = false;
}

void TreePicked::ReverseHand() { Handanim->setBool("reverse", true); }

void TreePicked::describe(Schema<TreePicked>& s) {
    s.field("isSetPosition", &TreePicked::isSetPosition);
    s.field("Handanim", &TreePicked::Handanim);
    s.field("FinalPosition", &TreePicked::FinalPosition);
    s.op("ChangeRotation", &TreePicked::ChangeRotation);
    s.op("ReverseHand", &TreePicked::ReverseHand);
}
GB_COMPONENT(TreePicked);

}  // namespace game
