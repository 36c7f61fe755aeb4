/*
 * Collects the colliders around the object once per call and pushes the bodies of those tagged as
 * stones. Direction and strength are the same for each push, whatever the distance from the
 * centre.
 */
#include "hero/ForceScript.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/reflect/Reflection.h"
#include "play/Describe.h"

namespace game {
using namespace plat;

void ForceScript::ADD() {
    hitColliders = Physics::overlapSphere(transform().position(), radius);
    for (Collider* c : hitColliders) {
        if (!c->object().compareTag("stones")) continue;
        // Colliders without a body are skipped. A body with two tagged colliders in range is
        // pushed twice, 200 in total at the default force.
        if (RigidBody* b = c->attachedBody()) b->addForce(transform().forward() * forceValue);
    }
    hitColliders.clear();  // colliders may go away before the next push
}

void ForceScript::describe(Schema<ForceScript>& s) {
    GB_FIELD(s, radius);
    GB_FIELD(s, forceValue);
    GB_OP(s, ADD);
}
GB_COMPONENT(ForceScript);

}  // namespace game
