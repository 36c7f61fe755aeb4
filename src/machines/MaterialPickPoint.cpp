/*
 * Turns the touched load into a child of the bucket and makes its body kinematic, so the parent
 * transform places it.
 */
#include "machines/MaterialPickPoint.h"

#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/world/SceneObject.h"
#include "platform/world/World.h"
#include "play/Tags.h"

namespace game {

void MaterialPickPoint::onTriggerEnter(plat::Collider& other) {
    if (!other.object().compareTag(Tags::bucket)) return;
    transform().setParent(&other.transform());
    object().require<plat::RigidBody>().setKinematic(true);
    transform().setLocalPosition({0, 0, 0});
    // With its collider gone, a second bucket cannot take the load over.
    plat::destroy(object().require<plat::Collider>());
}

GB_COMPONENT(MaterialPickPoint);

}  // namespace game
