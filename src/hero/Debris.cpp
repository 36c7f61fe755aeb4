/*
 * Holds the steps that buildings and temples share when they break apart.
 */
#include "hero/Debris.h"

#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/world/SceneObject.h"

namespace game {
using namespace plat;

void loosenPiece(SceneObject& piece) {
    // Tag checks made for the intact piece no longer match it.
    piece.setTag("Untagged");
    RigidBody* body = piece.get<RigidBody>();
    if (!body) body = &piece.add<RigidBody>();
    body->setKinematic(false);
    body->setConstraints(RigidBody::None);
    // A sleeping body could otherwise hang in the air until something touched it.
    body->wakeUp();
}

void disableOwnColliders(SceneObject& o) {
    for (Collider* c : o.getAll<Collider>()) c->setEnabled(false);
}

}  // namespace game
